/*
 * Detects a blocked event loop by how late a repeating timer's ticks arrive.
 */
#include "support/stall_meter.h"

#include <algorithm>

StallMeter::StallMeter()
{
    m_clock.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_lastTick);
        m_lastTick = now;
    });
    m_timer.start(10);
}

// The open interval counts too: with 12 ms noted and 900 ms since the last tick, the result is
// 900.
qint64 StallMeter::longest() const { return std::max(m_longest, m_clock.elapsed() - m_lastTick); }
