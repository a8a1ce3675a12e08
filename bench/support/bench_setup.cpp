#include "support/bench_setup.h"

#include <QFile>

#include <cstdio>

namespace BenchSetup {

ConnectionParams params()
{
    ConnectionParams p;
    p.host = qEnvironmentVariable("VP_TEST_DB_HOST");
    p.port = qEnvironmentVariable("VP_TEST_DB_PORT");
    p.user = qEnvironmentVariable("VP_TEST_DB_USER");
    p.password = qEnvironmentVariable("VP_TEST_DB_PASSWORD");
    p.database = qEnvironmentVariable("VP_BENCH_DB");
    return p;
}

void printMachineLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("machine load (1, 5, 15 min): %s\n", load.readLine().trimmed().constData());
}

} // namespace BenchSetup
