// An e-mail as a form fills it, and the message text (RFC 5322 with MIME) that goes to the server.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

// The addresses of an address field, exactly as typed: "a@x.hu, Kiss Béla <b@y.hu>; \"Nagy, Ödön\" <c@z.hu>".
// Commas and semicolons separate them (not inside quotes or angle brackets); blanks around an item and empty
// items are left out. Nothing when the text is anything else: a control character anywhere (a line break, a
// tab), an item that is neither "local@domain" nor "Name <local@domain>", a name holding "@", ":" or an angle
// bracket outside quotes, an address that is not plain ASCII. So what is sent to is always what was typed.
std::optional<QList<MailAddress>> parseAddressList(const QString &text);

// Whether the text is one bare address ("local@domain", blanks around it allowed): the sender fields.
bool isSingleAddress(const QString &text);

// The addresses as the user reads them, "Kiss Béla <b@y.hu>, c@z.hu".
QString addressesText(const QList<MailAddress> &addresses);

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
// Throws AppError when the recipients are not an address list or an attachment cannot be read.
QByteArray compose(const MailMessage &message, const QDateTime &date = QDateTime::currentDateTime());

} // namespace MailText
