// What a mail form's "Elküld" button does: send with the busy cursor showing, then tell the user.
#pragma once

#include "mail/smtp_client.h"

class QWidget;

namespace Mail {

// The texts the user sees after a send.
QString sentMessage(const QString &recipients); // "Az email elküldve:  \"...\"  részére"
QString notConnectedMessage();                  // "FIGYELEM!!!!   Hiba történt az email küldése során!!!"

// Sends message through account with the busy cursor showing. Sent: shows "Az email elküldve:  " with
// the recipient field's text in double quotes and "  részére", and returns true. Not connected (server
// unreachable, TLS or certificate failure, login refused): shows the "FIGYELEM!!!!" message and returns
// false; nothing was sent. Any other failure throws AppError, with no message of its own: the form's
// guarded handler shows it in the standard error dialog, and the rest of the handler does not run.
bool sendAndConfirm(QWidget *form, const MailAccount &account, const MailMessage &message);

} // namespace Mail
