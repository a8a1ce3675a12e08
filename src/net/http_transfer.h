// One GET as every download of the program makes it (libcurl): http and https only, no redirects, bounded
// waits and a bounded body.
#pragma once

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <functional>

namespace Http {

// The whole request, from connecting to the last byte, ends within this, whatever the server does.
constexpr long kDeadlineSeconds = 10;
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kStalledSeconds = 30; // a server that sends nothing for this long has failed

// The most a picture or another small file may weigh; a larger body fails the request.
constexpr qint64 kPictureBytes = 8 * 1024 * 1024;

class Transfer
{
public:
    // Receives the body piece by piece; false fails the transfer.
    using Sink = std::function<bool(const char *data, size_t size)>;

    // A body larger than maxBytes fails the transfer as soon as it is announced or received. Without a
    // sink the body is kept (body()). The whole request ends within timeLimitMs. Run on a QThread that is
    // asked to stop (requestInterruption), perform() gives up within a second.
    Transfer(const QString &url, qint64 maxBytes, Sink sink = {}, qint64 timeLimitMs = kDeadlineSeconds * 1000);
    ~Transfer();
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

    // Runs the request on this thread; returns status(result).
    long perform();
    // The response status of the request that ended with result, or 0 when it failed (refused, past the
    // deadline, past the size limit, refused by the sink).
    long status(CURLcode result) const;
    // For running the request elsewhere (a multi handle); null when libcurl could not make one.
    CURL *handle() const { return m_curl; }
    const QByteArray &body() const { return m_body; }

    // Initialises libcurl once per process, before the first handle.
    static void initLibrary();

private:
    static size_t write(char *data, size_t size, size_t count, void *self);
    static int progress(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    CURL *m_curl = nullptr;
    QByteArray m_url;
    qint64 m_maxBytes;
    qint64 m_received = 0;
    Sink m_sink;
    QByteArray m_body;
};

} // namespace Http
