// What every benchmark starts with: the throw-away database scripts/with-test-db started, and how busy
// the machine is (other work slows every figure; the load says how quiet the run was).
#pragma once

#include "core/database.h"

namespace BenchSetup {

// VP_TEST_DB_HOST, _PORT, _USER, _PASSWORD and the benchmark's database VP_BENCH_DB.
ConnectionParams params();

// Prints the load averages of /proc/loadavg on a line of their own.
void printMachineLoad();

} // namespace BenchSetup
