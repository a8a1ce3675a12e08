/*
 * Delivers one message over SMTP inside TLS and sorts failures by how far the exchange got. send
 * checks the addresses, the CA file and the message text before it touches the network, then
 * configures a libcurl handle and runs it once. During the run libcurl calls back into Upload for
 * the message bytes and into Exchange for the protocol trace. Afterwards Exchange decides whether
 * a failure is reported as NotConnected or thrown as AppError with the server's last reply.
 */
#include "mail/smtp_client.h"

#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/settings.h"
#include "core/text_values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

#include <mutex>

namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kAnswerTimeoutSeconds = 30;
constexpr long kStalledSeconds = 30;

QString setting(const char *key) { return Settings::value(QStringLiteral("mail"), QLatin1String(key)); }

// What the SMTP exchange has reached, read from libcurl's protocol trace. Commands are only looked at,
// never kept: the login line carries the password.
struct Exchange
{
    // Also set when no user is configured: MAIL then goes out without a login before it.
    bool loggedIn = false; // the MAIL command went out, so the server accepted the login
    QByteArray lastAnswer; // the server's last reply line

    static int trace(CURL *, curl_infotype type, char *data, size_t size, void *user)
    {
        auto *self = static_cast<Exchange *>(user);
        // The data has no terminating zero, so its size is tested before four characters are
        // compared.
        if (type == CURLINFO_HEADER_OUT && size >= 4 && qstrnicmp(data, "MAIL", 4) == 0)
            self->loggedIn = true;
        else if (type == CURLINFO_HEADER_IN)
            self->lastAnswer = QByteArray(data, qsizetype(size)).trimmed();
        return 0;
    }
};

struct Upload
{
    // Only a reference, so the byte array must outlive the transfer.
    const QByteArray &data;
    qsizetype sent = 0;

    static size_t read(char *buffer, size_t size, size_t count, void *user)
    {
        auto *self = static_cast<Upload *>(user);
        // Copies what fits and remembers the position: 100000 bytes through a 65536-byte buffer go
        // as 65536 and 34464. A return of 0 tells libcurl the message is complete.
        const size_t n = std::min(size * count, size_t(self->data.size() - self->sent));
        memcpy(buffer, self->data.constData() + self->sent, n);
        self->sent += qsizetype(n);
        return n;
    }
};

// libcurl handle and recipient list, released (and the connection closed) on every path.
struct Session
{
    CURL *curl = curl_easy_init();
    curl_slist *recipients = nullptr;
    ~Session()
    {
        curl_slist_free_all(recipients);
        if (curl)
            curl_easy_cleanup(curl);
    }
};

QString url(const MailAccount &account)
{
    QString host = MailText::headerSafe(account.host).trimmed();
    // A colon marks an IPv6 address, which a URL needs in brackets: ::1 becomes [::1], or its
    // colons would run into the port.
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("smtps://%1:%2").arg(host).arg(account.port);
}

QString caFile(const MailAccount &account)
{
    if (account.caFile.isEmpty())
        return QString();
    // An absolute path stays as it is; a relative one is resolved against baseDir, whatever the
    // current directory is.
    const QString path = QDir(AppPaths::baseDir()).absoluteFilePath(account.caFile);
    if (!QFileInfo(path).isFile())
        throw AppError(QStringLiteral("A levelezőszerver tanúsítványának ellenőrzéséhez megadott fájl nem "
                                      "található (config.ini, [mail] ca_file)."),
                       QDir::toNativeSeparators(path));
    return path;
}

} // namespace

MailAccount MailAccount::fromSettings()
{
    MailAccount a;
    a.host = setting("smtp_host");
    const QString port = setting("smtp_port");
    // An empty setting keeps the default port of the struct. Otherwise 0, 65536 and text that is
    // no number are refused.
    if (!port.isEmpty()) {
        bool ok = false;
        a.port = int(TextValues::toWholeNumber(port, &ok));
        if (!ok || a.port < 1 || a.port > 65535)
            throw AppError(QStringLiteral("A levelezőszerver portja (config.ini, [mail] smtp_port) nem érvényes "
                                          "szám."),
                           port);
    }
    a.user = setting("smtp_user");
    a.password = setting("smtp_password");
    a.sender = setting("sender");
    a.caFile = setting("ca_file");
    return a;
}

namespace Smtp {

Outcome send(const MailAccount &account, const MailMessage &message)
{
    const std::optional<QList<MailAddress>> recipients = MailText::parseAddressList(message.to);
    if (!recipients)
        throw AppError(QStringLiteral("A címzett mezőben nem csak email címek állnak, az email nem ment el."),
                       message.to);
    if (recipients->isEmpty())
        throw AppError(QStringLiteral("Az emailnek nincs címzettje: adjon meg legalább egy email címet."));
    if (!MailText::isSingleAddress(message.fromAddress))
        throw AppError(QStringLiteral("A feladó nem egyetlen email cím, az email nem ment el."), message.fromAddress);
    // Done before libcurl is set up, so a missing CA file or unreadable attachment ends the send
    // with no connection opened.
    const QString trustedCertificates = caFile(account);
    const QByteArray text = MailText::compose(message);

    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Session s;
    if (!s.curl)
        throw AppError(QStringLiteral("Az email küldése nem indítható el."));
    // Only the bare addresses go into the envelope; display names appear in the To header. libcurl
    // copies each string, so the temporary may go.
    for (const MailAddress &r : *recipients)
        s.recipients = curl_slist_append(s.recipients, ("<" + r.address.toUtf8() + ">").constData());

    const QByteArray address = url(account).toUtf8();
    const QByteArray user = account.user.trimmed().toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray from = "<" + message.fromAddress.trimmed().toUtf8() + ">";
    const QByteArray ca = QFile::encodeName(trustedCertificates);
    Exchange exchange;
    // libcurl keeps pointers to upload, exchange, error and the recipient list, so they have to
    // stay alive until the transfer is over.
    Upload upload{text};
    char error[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(s.curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(s.curl, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(s.curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(s.curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host; VERIFYPEER alone checks only who
    // issued it.
    curl_easy_setopt(s.curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(s.curl, CURLOPT_CAINFO, ca.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(s.curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(s.curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(s.curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(s.curl, CURLOPT_MAIL_RCPT, s.recipients);
    curl_easy_setopt(s.curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(s.curl, CURLOPT_READFUNCTION, &Upload::read);
    curl_easy_setopt(s.curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(s.curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(text.size()));
    curl_easy_setopt(s.curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(s.curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(s.curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kAnswerTimeoutSeconds);
    // Works together with the next option: under 1 byte per second for 30 seconds ends the
    // transfer.
    curl_easy_setopt(s.curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(s.curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(s.curl, CURLOPT_ERRORBUFFER, error);
    // The trace tells how far the exchange got; libcurl calls it only in verbose mode, and prints
    // nothing itself while it is set.
    curl_easy_setopt(s.curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(s.curl, CURLOPT_DEBUGFUNCTION, &Exchange::trace);
    curl_easy_setopt(s.curl, CURLOPT_DEBUGDATA, &exchange);

    const CURLcode result = curl_easy_perform(s.curl);
    if (result == CURLE_OK)
        return Outcome::Sent;
    // Without a MAIL command no message data went out, so the caller may report a plain connection
    // failure.
    if (!exchange.loggedIn)
        return Outcome::NotConnected;
    // The buffer starts zeroed and may stay empty, in which case libcurl's general text for the
    // code is used.
    QString detail = QString::fromUtf8(error[0] ? error : curl_easy_strerror(result));
    if (!exchange.lastAnswer.isEmpty())
        detail = QStringLiteral("%1\n(%2)").arg(QString::fromUtf8(exchange.lastAnswer), detail);
    throw AppError(QStringLiteral("Az email küldése nem sikerült."), detail);
}

} // namespace Smtp
