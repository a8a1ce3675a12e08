#include "net/http_get.h"

#include <QSaveFile>

#include <curl/curl.h>

#include <functional>
#include <mutex>

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kStalledSeconds = 30; // a server that sends nothing for this long has failed

using Sink = std::function<bool(const char *, size_t)>;

size_t writeToSink(char *data, size_t size, size_t count, void *user)
{
    const size_t n = size * count;
    return (*static_cast<Sink *>(user))(data, n) ? n : 0;
}

// Runs one GET; returns the response status, or 0 when the request failed.
long get(const QString &url, Sink sink)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    CURL *curl = curl_easy_init();
    if (!curl)
        return 0;
    const QByteArray u = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, u.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToSink);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK)
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return status;
}

bool good(long status) { return status >= 100 && status <= 299; }

} // namespace

namespace Http {

QString HttpGet(const QString &url, bool toFile, const QString &fileName)
{
    if (!toFile) {
        QByteArray body;
        const long status = get(url, [&](const char *d, size_t n) {
            body.append(d, qsizetype(n));
            return true;
        });
        return good(status) ? QString::fromUtf8(body) : QString();
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const long status = get(url, [&](const char *d, size_t n) { return file.write(d, qint64(n)) == qint64(n); });
    if (!good(status)) {
        file.cancelWriting();
        return QString();
    }
    return file.commit() ? fileName : QString();
}

QByteArray fetch(const QString &url)
{
    QByteArray body;
    const long status = get(url, [&](const char *d, size_t n) {
        body.append(d, qsizetype(n));
        return true;
    });
    return status ? body : QByteArray();
}

} // namespace Http
