// What every benchmark starts with: the throw-away database scripts/with-test-db started, and how busy
// the machine is (other work slows every figure; the load says how quiet the run was).
#pragma once

#include "core/database.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace BenchSetup {

// VP_TEST_DB_HOST, _PORT, _USER, _PASSWORD and the benchmark's database VP_BENCH_DB.
ConnectionParams params();

// Prints the load averages of /proc/loadavg on a line of their own.
void printMachineLoad();

// The median of runs timings of run, in seconds; prepare, when given, runs untimed before each.
double medianSeconds(int runs, const std::function<void()> &run, const std::function<void()> &prepare = {});

// The middle value (the upper one of the two middle values of an even count).
double median(std::vector<double> values);

// The database's own client, mariadb, on p's server with args after the connection's; its input read
// from inputFile and its output written to outputFile where they are given. Throws AppError when it fails.
void runClient(const ConnectionParams &p, const QStringList &args, const QString &inputFile = QString(),
               const QString &outputFile = QString());

} // namespace BenchSetup
