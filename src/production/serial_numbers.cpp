#include "production/serial_numbers.h"

QString SerialNumbers::rangeFor(qint64 count) const
{
    return QStringLiteral("%1 - %2").arg(m_first).arg(m_first + count - 1);
}
