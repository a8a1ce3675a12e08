// An e-mail as a form fills it, and the message text (RFC 5322 with MIME) that goes to the server.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct MailMessage
{
    QString fromAddress; // the sender mailbox
    QString fromName;    // its display name ("Veltamar Kft. Traces")
    QString to;          // the recipient field as typed: addresses separated by commas or semicolons
    QString subject;
    QString body;               // plain text, any line ends
    QStringList pdfAttachments; // files attached as application/pdf, in this order
};

struct MailAddress
{
    QString name; // display name, may be empty
    QString address;
};

namespace MailText {

// The addresses of a recipient field: "a@x.hu, Kiss Béla <b@y.hu>; \"Nagy, Ödön\" <c@z.hu>". Commas and
// semicolons inside quotes or angle brackets do not separate; empty items are left out.
QList<MailAddress> parseAddressList(const QString &text);

// CR and LF removed, so a typed value cannot start a header of its own.
QString headerSafe(const QString &text);

// A header value as RFC 2047 encoded words (UTF-8, base64), folded so no line grows past 78 characters;
// plain ASCII that needs no encoding is returned as it is.
QByteArray encodeHeaderText(const QString &text);

// "Name <address>", the name quoted or encoded as it needs.
QByteArray formatAddress(const MailAddress &address);

// The message as sent: Date, From, To, Subject, Message-ID, X-Priority (normal) and MIME headers, then
// the body as UTF-8 text in base64 ("text/plain"), or "multipart/mixed" with the text and one
// "application/pdf" part per attachment. Header values have CR and LF removed first.
// Throws AppError when an attachment cannot be read.
QByteArray compose(const MailMessage &message, const QDateTime &date = QDateTime::currentDateTime());

} // namespace MailText
