/*
 * Polls done() every 5 ms from a nested event loop, so signals the background work queues are
 * still delivered while the caller waits.
 */
#include "forms/busy_wait.h"

#include "forms/busy_cursor.h"

#include <QEventLoop>
#include <QTimer>

namespace BusyWait {

void until(const std::function<bool()> &done)
{
    if (done())
        return;
    BusyCursor busy;
    QEventLoop wait;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &wait, [&] {
        if (done())
            wait.quit();
    });
    check.start(5);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace BusyWait
