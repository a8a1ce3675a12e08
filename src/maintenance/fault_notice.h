// The notice mail of a new fault: what goes to the maintenance mailbox when a fault is recorded.
#pragma once

#include "mail/mail_message.h"

namespace FaultNotice {

struct Fault
{
    QString stationName; // the plain name, without the place of "Egyéb->"
    QString reportDay;   // the report day as the form shows it (short date)
    QString description;
};

// The nine lines of the body, a single blank as each spacer.
QStringList bodyLines(const Fault &fault);

// The message from the program's sender ("Veltamar Kft. Vezérlőpult") to the recipients as typed, subject
// "Új eszköz hibajegy kiállítva - " and the report day, the lines joined by CR LF.
MailMessage message(const Fault &fault, const QString &sender, const QString &recipients);

} // namespace FaultNotice
