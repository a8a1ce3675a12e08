// Sending one e-mail over SMTP with implicit TLS (smtps://, port 465) through libcurl.
#pragma once

#include "mail/mail_message.h"

#include <QString>

// The mail server and the account the program sends with.
struct MailAccount
{
    QString host;
    int port = 465;
    QString user;     // empty: the server takes mail without a login
    QString password; // never logged, never shown
    QString caFile;   // certificates of the authorities to trust (PEM); empty: the system's own
    QString sender;   // the sender mailbox the forms start with

    // [mail] of config.ini: smtp_host, smtp_port (465 when empty), smtp_user, smtp_password, sender,
    // ca_file (relative to the program's folder). Throws AppError when smtp_port is not a whole number.
    static MailAccount fromSettings();
};

namespace Smtp {

enum class Outcome {
    Sent,
    // Nothing was sent: the server could not be reached, the TLS handshake or the certificate check
    // failed, or the login was refused.
    NotConnected,
};

// Sends message: connects with TLS from the first byte, verifies the server's certificate, logs in, and
// hands the message to the server for each recipient. Whatever fails before the server accepted the
// login is NotConnected; a failure after it (a recipient or the message refused, the connection lost)
// throws AppError with the server's answer. Input errors (no recipient, an attachment that cannot be
// read, a missing CA file) throw AppError before anything is sent. The connection is closed on every
// path. Blocks until the exchange ends (at most about a minute when the server stops answering).
Outcome send(const MailAccount &account, const MailMessage &message);

} // namespace Smtp
