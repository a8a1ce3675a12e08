#include "net/download.h"

#include "net/download_thread.h"

#include <mutex>

namespace Http {

// Who gets the request's body. The download thread posts to it under the lock, and cancel() clears it
// under the lock, so after cancel() nothing is posted to the object any more; what was posted before is
// recognised as stale in deliver(), or goes away with the object.
struct Download::Receiver
{
    std::mutex mutex;
    Download *download;
};

Download::Download(QObject *parent) : QObject(parent) {}

Download::~Download() { cancel(); }

void Download::start(const QString &url, qint64 maxBytes)
{
    cancel();
    auto receiver = std::make_shared<Receiver>();
    receiver->download = this;
    auto job = std::make_shared<DownloadJob>();
    job->url = url;
    job->maxBytes = maxBytes;
    job->done = [receiver](const QByteArray &body) {
        const std::lock_guard lock(receiver->mutex);
        if (Download *d = receiver->download)
            QMetaObject::invokeMethod(
                d, [d, receiver, body] { d->deliver(receiver, body); }, Qt::QueuedConnection);
    };
    m_receiver = receiver;
    m_job = job;
    DownloadThread::post(std::move(job));
}

void Download::cancel()
{
    if (!m_job)
        return;
    {
        const std::lock_guard lock(m_receiver->mutex);
        m_receiver->download = nullptr;
    }
    DownloadThread::cancel(m_job);
    m_job.reset();
    m_receiver.reset();
}

void Download::deliver(const std::shared_ptr<Receiver> &receiver, const QByteArray &body)
{
    if (receiver != m_receiver)
        return;
    m_job.reset();
    m_receiver.reset();
    emit finished(body);
}

} // namespace Http
