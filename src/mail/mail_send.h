// What a mail form's "Elküld" button does: check the addresses, send with the busy cursor showing, then tell
// the user.
#pragma once

#include "mail/smtp_client.h"

class QWidget;

namespace Mail {

// The captions of a form's address fields as the user reads them ("Címzett:"), for the message that names
// a field whose text is not an address.
struct AddressFields
{
    QString sender;
    QString recipients;
};

// The texts the user sees after a send.
QString sentMessage(const QString &recipients); // "Az email elküldve:  \"...\"  részére"
QString notConnectedMessage();                  // "FIGYELEM!!!!   Hiba történt az email küldése során!!!"
// A field whose text is not exactly the address (sender) or the addresses (recipients) it should hold.
QString wrongFieldMessage(const QString &caption, const QString &typed);

// Sends message through account with the busy cursor showing. A sender that is not one address, or
// recipients that are not exactly an address list (a line break, a control character, text that is no
// address): says which field, by its caption in fields, and returns false; nothing was sent. Sent: shows
// "Az email elküldve:  " with the addresses the server took in double quotes and "  részére", and returns
// true. Not connected (server unreachable, TLS or certificate failure, login refused): shows the
// "FIGYELEM!!!!" message and returns false; nothing was sent. Any other failure throws AppError, with no
// message of its own: the form's guarded handler shows it in the standard error dialog, and the rest of the
// handler does not run.
bool sendAndConfirm(QWidget *form, const MailAccount &account, const MailMessage &message, const AddressFields &fields);

} // namespace Mail
