// Running slaughter serial numbers: each batch or list line takes the next range of numbers.
#pragma once

#include <QString>

class SerialNumbers
{
public:
    // The range the next count of animals gets, "first - last" (1 - 25 for a first batch of 25).
    QString rangeFor(qint64 count) const;
    // The range was used: the next one starts after it.
    void advance(qint64 count) { m_first += count; }
    void restart() { m_first = 1; }

    qint64 first() const { return m_first; }

private:
    qint64 m_first = 1;
};
