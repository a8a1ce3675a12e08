/*
 * Gives the benchmarks their shared steps: connection settings taken from the environment, a line
 * on the machine's load, medians, and runs of the mariadb client. Timed work runs in the calling
 * thread, so whatever it does before returning counts in full. A failed client run surfaces as an
 * AppError that carries the client's error output.
 */
#include "support/bench_setup.h"

#include "core/app_error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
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

// With 3 runs the sorted times are read at index 1, so one slow outlier does not move the result.
// runs must be at least 1, since the list would otherwise be empty at the lookup.
double medianSeconds(int runs, const std::function<void()> &run, const std::function<void()> &prepare)
{
    QList<double> seconds;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer t;
        t.start();
        run();
        seconds << t.nsecsElapsed() / 1e9;
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds.at(runs / 2);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void runClient(const ConnectionParams &p, const QStringList &args, const QString &inputFile, const QString &outputFile)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Passed through the environment, the password stays out of the process's argument list.
    env.insert(QStringLiteral("MYSQL_PWD"), p.password);
    client.setProcessEnvironment(env);
    if (!inputFile.isEmpty())
        client.setStandardInputFile(inputFile);
    if (!outputFile.isEmpty())
        client.setStandardOutputFile(outputFile);
    client.start(QStringLiteral("mariadb"),
                 QStringList{QStringLiteral("--host=") + p.host, QStringLiteral("--port=") + p.port,
                             QStringLiteral("--user=") + p.user, QStringLiteral("--database=") + p.database} +
                     args);
    // The wait also returns false when the client could not be started; its limit of 300,000 ms is
    // five minutes.
    if (!client.waitForFinished(300000) || client.exitCode() != 0)
        throw AppError(QStringLiteral("mariadb failed"), QString::fromUtf8(client.readAllStandardError()));
}

} // namespace BenchSetup
