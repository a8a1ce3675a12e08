/*
 * Turns a fault into its notice mail: bodyLines() gives the text, and message() adds sender,
 * recipients and subject.
 */
#include "maintenance/fault_notice.h"

namespace FaultNotice {

QStringList bodyLines(const Fault &fault)
{
    const QString spacer = QStringLiteral(" ");
    return {QStringLiteral("Eszköz megnevezése: ") + fault.stationName,
            spacer,
            QStringLiteral("Bejelentés dátuma: ") + fault.reportDay,
            spacer,
            QStringLiteral("Hiba leírása: ") + fault.description,
            spacer,
            spacer,
            spacer,
            QStringLiteral("Küldte: Veltamar Kft. Vezérlőpult alkalmazás")};
}

MailMessage message(const Fault &fault, const QString &sender, const QString &recipients)
{
    MailMessage m;
    m.fromAddress = sender;
    m.fromName = QStringLiteral("Veltamar Kft. Vezérlőpult");
    m.to = recipients;
    m.subject = QStringLiteral("Új eszköz hibajegy kiállítva - ") + fault.reportDay;
    // CR LF is the line end of Internet mail; the entry form joins the same lines with a plain LF
    // for its memo.
    m.body = bodyLines(fault).join(QStringLiteral("\r\n"));
    return m;
}

} // namespace FaultNotice
