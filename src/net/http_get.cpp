/*
 * Fetches a URL while the caller waits, as text, into a file or as raw bytes. HttpGet() accepts
 * only good statuses and answers a failure with an empty string.
 */
#include "net/http_get.h"

#include <QSaveFile>

#include <algorithm>

namespace {

bool good(long status) { return status >= 100 && status <= 299; }

qint64 timeLimitMs(const QDeadlineTimer &deadline)
{
    // The shorter limit wins: a deadline with 3000 ms left cuts a longer own limit to 3000.
    const qint64 own = Http::kDeadlineSeconds * 1000;
    return deadline.isForever() ? own : std::min(own, deadline.remainingTime());
}

} // namespace

namespace Http {

QString HttpGet(const QString &url, bool toFile, const QString &fileName, qint64 maxBytes, QDeadlineTimer deadline)
{
    const qint64 limit = timeLimitMs(deadline);
    if (limit <= 0)
        return QString();
    if (!toFile) {
        Transfer get(url, maxBytes, {}, limit);
        return good(get.perform()) ? QString::fromUtf8(get.body()) : QString();
    }
    // QSaveFile replaces the target only in commit(), so a failed download leaves an existing file
    // as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    Transfer get(
        url, maxBytes, [&](const char *d, size_t n) { return file.write(d, qint64(n)) == qint64(n); }, limit);
    if (!good(get.perform())) {
        file.cancelWriting();
        return QString();
    }
    return file.commit() ? fileName : QString();
}

QByteArray fetch(const QString &url, qint64 maxBytes)
{
    Transfer get(url, maxBytes);
    // Unlike HttpGet(), any status but 0 counts, so the body of a 404 is returned.
    return get.perform() ? get.body() : QByteArray();
}

} // namespace Http
