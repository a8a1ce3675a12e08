// The longest time the interface thread kept a 10 ms timer waiting: how long the window was frozen.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

class Heartbeat
{
public:
    Heartbeat();
    void reset(); // starts a new measurement
    // The longest interval between two ticks since the last reset, the one still running included.
    qint64 longestMs() const;

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};
