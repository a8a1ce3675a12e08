/*
 * Gets its figures from two sources, the kernel's status text and glibc's allocator counters.
 */
#include "support/process_memory.h"

#include <QFile>

#include <malloc.h>

namespace ProcessMemory {

double statusMb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmRSS:   2048 kB" is trimmed to "2048 kB", split to 2048 and returned as 2.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

} // namespace ProcessMemory
