/*
 * Measures the gaps between timer ticks; a tick needs the event loop, so work that blocks the
 * thread shows up as a long gap.
 */
#include "support/heartbeat.h"

#include <algorithm>

Heartbeat::Heartbeat()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start(10);
    reset();
}

void Heartbeat::reset()
{
    m_clock.start();
    m_longest = 0;
}

qint64 Heartbeat::longestMs() const { return std::max(m_longest, m_clock.elapsed()); }

void Heartbeat::tick()
{
    m_longest = std::max(m_longest, m_clock.elapsed());
    m_clock.restart();
}
