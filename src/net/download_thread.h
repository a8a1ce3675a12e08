// The thread on which background downloads run, side by side in one libcurl multi handle. It starts with
// the first request and stops when the application ends; requests still running then are dropped and
// deliver nothing.
#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Http {

struct DownloadJob
{
    QString url;
    qint64 maxBytes = 0;
    // Called once on the download thread with what fetch() would return, unless the job was cancelled.
    std::function<void(const QByteArray &body)> done;
    std::atomic_bool cancelled = false;
};

namespace DownloadThread {

void post(std::shared_ptr<DownloadJob> job);
// The job's request is dropped at once and done() is not called (unless it is running already).
void cancel(const std::shared_ptr<DownloadJob> &job);

} // namespace DownloadThread

} // namespace Http
