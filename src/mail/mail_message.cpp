/*
 * Turns a filled-in mail form into the bytes of an Internet message and reads typed address
 * fields. parseAddressList splits a field into items and parseItem judges each one; a single bad
 * item rejects the whole field. compose parses the recipients, formats the headers through the
 * encoding helpers, and then appends the body, alone or as the first part of a multipart message
 * with the attachments after it. An unusable recipient field or attachment leaves compose as
 * AppError before it returns any text.
 */
#include "mail/mail_message.h"

#include "core/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace MailText {

namespace {

constexpr int kLineLimit = 76;
constexpr int kEncodedChunkBytes = 45; // 60 base64 characters: an encoded word of at most 72

bool isPlainAscii(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// Characters a display name may hold without quotes (RFC 5322 atext and blanks).
bool isAtom(const QString &text)
{
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    for (const QChar c : text)
        if (specials.contains(c))
            return false;
    return true;
}

// A display name between double quotes, its quotes and backslashes escaped.
QString quotedName(QString name)
{
    // Backslashes go first; done second, this step would double the ones just added before the
    // quotes. The name a"b becomes "a\"b".
    name.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / kLineLimit * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += kLineLimit)
        out += encoded.mid(i, kLineLimit) + "\r\n";
    return out;
}

QByteArray withCrlf(const QString &text)
{
    QString t = text;
    // All line ends are brought to LF before the last step widens them. Without this first
    // replacement the CR and the LF of one CRLF would each become a break of their own.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toUtf8();
}

QByteArray randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    // Filled in 32-bit words, so bytes has to be a multiple of 4, or the last ones stay
    // uninitialized. The callers pass 16 and 12, giving 32 and 24 hex digits.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(raw.data()), bytes / 4);
    return raw.toHex();
}

QByteArray rfc5322Date(const QDateTime &date)
{
    // Fixed English names, since the header format does not follow the user's locale. The date
    // must be valid: an invalid one has weekday and month 0, which would index before the tables.
    static const char *days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Minutes east of UTC. The sign is written apart from the size, so -210 comes out as -0330.
    const int offset = date.offsetFromUtc() / 60;
    return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
        .arg(QLatin1String(days[date.date().dayOfWeek() - 1]))
        .arg(date.date().day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[date.date().month() - 1]))
        .arg(date.date().year())
        .arg(date.time().toString(QStringLiteral("HH:mm:ss")))
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
        .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

QByteArray messageId(const QString &fromAddress)
{
    static const QRegularExpression hostName(QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*$"));
    const QString domain = fromAddress.section(QLatin1Char('@'), -1).trimmed();
    const bool usable = fromAddress.contains(QLatin1Char('@')) && hostName.match(domain).hasMatch();
    return "<" + randomHex(16) + "@" + (usable ? domain.toLatin1() : QByteArray("vezerlopult.local")) + ">";
}

// A parameter value of a MIME header: quoted ASCII, or RFC 2231 UTF-8 for other file names.
QByteArray fileNameParameter(const QString &parameter, const QString &name)
{
    // Names with a quote or backslash take the encoded form too, so the quoted form never needs
    // escapes. The name számla.pdf becomes filename*=UTF-8''sz%C3%A1mla.pdf.
    if (isPlainAscii(name) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\\')))
        return parameter.toLatin1() + "=\"" + name.toLatin1() + "\"";
    return parameter.toLatin1() + "*=UTF-8''" + QUrl::toPercentEncoding(name);
}

// Characters a typed address may never hold: controls (line breaks, tabs), invisible format characters and
// line or paragraph separators.
bool isHidden(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// "local@domain": dot-atoms of plain ASCII, the domain a host name.
bool isAddress(const QString &text)
{
    // Each domain label has 1 to 63 characters (1 + 61 + 1) and neither starts nor ends with a
    // hyphen. A domain without a dot is accepted.
    static const QRegularExpression address(QStringLiteral(
        "^[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
        "@[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return address.match(text).hasMatch();
}

// One item of an address list: "local@domain" or "Name <local@domain>", the name quoted or free of the
// characters that mean something in an address.
std::optional<MailAddress> parseItem(const QString &item)
{
    if (!item.endsWith(QLatin1Char('>')))
        return isAddress(item) ? std::optional<MailAddress>(MailAddress{QString(), item}) : std::nullopt;
    const qsizetype open = item.lastIndexOf(QLatin1Char('<'));
    if (open < 0)
        return std::nullopt;
    const QString address = item.mid(open + 1, item.size() - open - 2).trimmed();
    QString name = item.left(open).trimmed();
    if (!isAddress(address))
        return std::nullopt;
    static const QRegularExpression quoted(QStringLiteral("^\"((?:[^\"\\\\]|\\\\.)*)\"$"));
    if (const auto m = quoted.match(name); m.hasMatch()) {
        static const QRegularExpression escape(QStringLiteral("\\\\(.)"));
        name = m.captured(1).replace(escape, QStringLiteral("\\1"));
    } else if (std::any_of(name.begin(), name.end(),
                           [](QChar c) { return QStringLiteral("()<>[]:;@\\,\"").contains(c); })) {
        return std::nullopt;
    }
    return MailAddress{name, address};
}

QByteArray attachmentPart(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("A melléklet nem olvasható, az email nem ment el."),
                       QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray content = file.readAll();
    // readAll reports no failure of its own, so a read that broke off halfway shows only here.
    // Without the check a truncated file would be attached.
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("A melléklet nem olvasható, az email nem ment el."),
                       QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    const QString name = headerSafe(QFileInfo(path).fileName());
    QByteArray part = "Content-Type: application/pdf; " + fileNameParameter(QStringLiteral("name"), name) + "\r\n";
    part += "Content-Transfer-Encoding: base64\r\n";
    part += "Content-Disposition: attachment; " + fileNameParameter(QStringLiteral("filename"), name) + "\r\n\r\n";
    part += base64Lines(content);
    return part;
}

} // namespace

QString headerSafe(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

std::optional<QList<MailAddress>> parseAddressList(const QString &text)
{
    for (const QChar c : text)
        if (isHidden(c))
            return std::nullopt;
    QStringList items;
    QString current;
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // An escaped character is copied without being interpreted, so \" does not end the quotes.
        // The backslash stays in the item for parseItem to resolve.
        if (quoted && c == QLatin1Char('\\') && i + 1 < text.size()) {
            current += c;
            current += text.at(++i);
            continue;
        }
        if (c == QLatin1Char('"') && !bracket)
            quoted = !quoted;
        else if (c == QLatin1Char('<') && !quoted)
            bracket = true;
        else if (c == QLatin1Char('>') && !quoted)
            bracket = false;
        if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && !quoted && !bracket) {
            items << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (quoted || bracket)
        return std::nullopt;
    items << current;

    QList<MailAddress> addresses;
    for (const QString &raw : std::as_const(items)) {
        const QString item = raw.trimmed();
        // Skipping blanks means an empty field yields an empty list and not a failure; callers
        // that need a recipient must test for that.
        if (item.isEmpty())
            continue;
        const std::optional<MailAddress> address = parseItem(item);
        if (!address)
            return std::nullopt;
        addresses.append(*address);
    }
    return addresses;
}

bool isSingleAddress(const QString &text)
{
    const std::optional<QList<MailAddress>> addresses = parseAddressList(text);
    return addresses && addresses->size() == 1 && addresses->first().name.isEmpty() &&
           !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char(';'));
}

QString addressesText(const QList<MailAddress> &addresses)
{
    QStringList items;
    for (const MailAddress &a : addresses) {
        const QString name = isAtom(a.name) ? a.name : quotedName(a.name);
        // Both values go in with one arg call, so a %2 within a name is not replaced by the
        // address.
        items << (name.isEmpty() ? a.address : QStringLiteral("%1 <%2>").arg(name, a.address));
    }
    return items.join(QStringLiteral(", "));
}

QByteArray encodeHeaderText(const QString &text)
{
    // Text holding =? is encoded even when plain, as a reader could take it for an encoded word.
    if (isPlainAscii(text) && !text.contains(QStringLiteral("=?")) && text.size() <= 60)
        return text.toLatin1();
    // Chunks end on whole characters: never inside a UTF-8 sequence or a surrogate pair.
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        i += length - 1;
        // Tested before adding, so a word stays within 45 bytes. Thirty letters á are 60 bytes:
        // the 23rd would bring 46, so the first word holds 22 of them (44 bytes) and the second 8.
        if (chunk.size() + character.size() > kEncodedChunkBytes) {
            words << chunk;
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty() || words.isEmpty())
        words << chunk;
    QByteArray out;
    for (const QByteArray &word : std::as_const(words)) {
        // The line break and blank between two encoded words vanish when they are decoded, so the
        // chunks join without a gap.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return out;
}

QByteArray formatAddress(const MailAddress &address)
{
    const QString name = headerSafe(address.name).trimmed();
    const QByteArray mailbox = "<" + headerSafe(address.address).trimmed().toUtf8() + ">";
    if (name.isEmpty())
        return mailbox;
    // Three forms, simplest first: Office stays as it is, Office, Pest is quoted, and Béla becomes
    // =?UTF-8?B?QsOpbGE=?=.
    if (isPlainAscii(name) && isAtom(name) && !name.contains(QStringLiteral("=?")))
        return name.toLatin1() + " " + mailbox;
    if (isPlainAscii(name) && !name.contains(QStringLiteral("=?")))
        return quotedName(name).toLatin1() + " " + mailbox;
    return encodeHeaderText(name) + " " + mailbox;
}

QByteArray compose(const MailMessage &message, const QDateTime &date)
{
    QByteArray to;
    qsizetype lineLength = 4;
    const std::optional<QList<MailAddress>> recipients = parseAddressList(message.to);
    if (!recipients)
        throw AppError(QStringLiteral("A címzett mezőben nem csak email címek állnak, az email nem ment el."),
                       message.to);
    for (const MailAddress &a : *recipients) {
        const QByteArray formatted = formatAddress(a);
        if (!to.isEmpty()) {
            to += ",";
            // The 2 is for the comma and blank. With three mailboxes of 30 characters the line
            // grows to 34 and 66; the third would make 98, so it moves to a new line that begins
            // with one blank.
            const bool fold = lineLength + 2 + formatted.size() > kLineLimit;
            to += fold ? "\r\n " : " ";
            lineLength = fold ? 1 : lineLength + 2;
        }
        to += formatted;
        // An encoded name can bring line breaks of its own, so only what follows the last one
        // counts towards the current line.
        const qsizetype lastBreak = formatted.lastIndexOf('\n');
        lineLength = lastBreak < 0 ? lineLength + formatted.size() : formatted.size() - lastBreak;
    }

    QByteArray out;
    out += "Date: " + rfc5322Date(date) + "\r\n";
    out += "From: " + formatAddress({message.fromName, message.fromAddress}) + "\r\n";
    out += "To: " + to + "\r\n";
    out += "Subject: " + encodeHeaderText(headerSafe(message.subject)) + "\r\n";
    out += "Message-ID: " + messageId(headerSafe(message.fromAddress)) + "\r\n";
    out += "X-Priority: 3\r\n";
    out += "MIME-Version: 1.0\r\n";
    // Carries its own content headers, so the same bytes either finish the message headers or
    // serve as the first part.
    const QByteArray text = "Content-Type: text/plain; charset=UTF-8\r\n"
                            "Content-Transfer-Encoding: base64\r\n\r\n" +
                            base64Lines(withCrlf(message.body));
    if (message.pdfAttachments.isEmpty())
        return out + text;

    // The underscores are not base64 characters, so no line of an encoded body can look like the
    // boundary.
    const QByteArray boundary = "=_vezerlopult_" + randomHex(12);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + text;
    for (const QString &path : message.pdfAttachments)
        out += "--" + boundary + "\r\n" + attachmentPart(path);
    out += "--" + boundary + "--\r\n";
    return out;
}

} // namespace MailText
