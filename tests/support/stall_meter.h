// How long the interface thread went without serving its event loop: a 10 ms timer notes the largest
// interval between its ticks, from the meter's making on.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

class StallMeter
{
public:
    // A stall this long means the thread waited for a peer that does not answer: such a wait lasts until the
    // peer's timeout, seconds. A busy machine's scheduling alone stays well below it; how short the stalls
    // are is a matter for the benchmarks.
    static constexpr qint64 kWaitedForAPeerMs = 1000;

    StallMeter();
    // The longest interval between two ticks so far, in milliseconds, the one still open included.
    qint64 longest() const;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTick = 0;
    qint64 m_longest = 0;
};
