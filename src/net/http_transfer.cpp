#include "net/http_transfer.h"

#include <QThread>

#include <algorithm>
#include <mutex>

namespace Http {

void Transfer::initLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Transfer::Transfer(const QString &url, qint64 maxBytes, Sink sink, qint64 timeLimitMs)
    : m_url(url.toUtf8()), m_maxBytes(maxBytes), m_sink(std::move(sink))
{
    initLibrary();
    m_curl = curl_easy_init();
    if (!m_curl)
        return;
    curl_easy_setopt(m_curl, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, long(std::max<qint64>(1, timeLimitMs)));
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    // An announced length over the limit ends the request before the body; a body without one is
    // counted as it comes (write).
    curl_easy_setopt(m_curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes));
    // Each request on a connection of its own, closed when it ends: a request given up on (a body over the
    // limit, the deadline) never leaves a connection behind that the server keeps writing into.
    curl_easy_setopt(m_curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &Transfer::write);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, this);
}

Transfer::~Transfer()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

long Transfer::perform() { return m_curl ? status(curl_easy_perform(m_curl)) : 0; }

long Transfer::status(CURLcode result) const
{
    long status = 0;
    if (result == CURLE_OK)
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

// libcurl calls this at least once a second while a request runs; non-zero aborts it.
int Transfer::progress(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return QThread::currentThread()->isInterruptionRequested() ? 1 : 0;
}

size_t Transfer::write(char *data, size_t size, size_t count, void *self)
{
    auto *t = static_cast<Transfer *>(self);
    const size_t n = size * count;
    t->m_received += qint64(n);
    if (t->m_received > t->m_maxBytes)
        return 0;
    if (t->m_sink)
        return t->m_sink(data, n) ? n : 0;
    t->m_body.append(data, qsizetype(n));
    return n;
}

} // namespace Http
