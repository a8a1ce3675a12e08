// How much memory the benchmark's own process holds, from /proc/self/status and the allocator.
#pragma once

#include <QByteArray>

namespace ProcessMemory {

// A line of /proc/self/status in MB: "VmHWM" (the peak resident memory so far) or "VmRSS" (now); -1 if none.
double statusMb(const QByteArray &field);

// The bytes the allocator has handed out and not yet got back, in MB (every thread's heap and the large
// blocks it maps of its own): what the program's objects hold, without the pages the allocator keeps.
double heapInUseMb();

} // namespace ProcessMemory
