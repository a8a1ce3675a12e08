// A GET in the background, for what a window shows (pictures): the request runs on the download thread and
// its body comes back on the thread this object lives on, so the window never waits for the server.
#pragma once

#include "net/http_transfer.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace Http {

struct DownloadJob;

class Download : public QObject
{
    Q_OBJECT
public:
    explicit Download(QObject *parent = nullptr);
    ~Download() override;

    // Asks for url; finished() brings what fetch() returns: the body of a request that completed, whatever
    // its status, or an empty one when it failed, ran past the deadline or was over maxBytes. A request still
    // running is dropped first: nothing more arrives from it.
    void start(const QString &url, qint64 maxBytes = kPictureBytes);
    // Drops the request in progress (the object's end does too).
    void cancel();
    bool isRunning() const { return m_job != nullptr; }

signals:
    void finished(const QByteArray &body);

private:
    struct Receiver;
    void deliver(const std::shared_ptr<Receiver> &receiver, const QByteArray &body);

    std::shared_ptr<DownloadJob> m_job;
    std::shared_ptr<Receiver> m_receiver;
};

} // namespace Http
