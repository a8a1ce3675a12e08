// 100,000 deliveries (all 27 columns) exported to XLSX and to XLS, against the time the database's own
// client takes to dump the same statement to a file. Run by scripts/bench-export, which loads the data.
//
// Targets: each export under 3 seconds and within 3 times the client's dump.
#include "app/app_error.h"
#include "app/database.h"
#include "app/mail_export/spreadsheet_export.h"
#include "app/sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QString kStatement = QStringLiteral("SELECT * FROM beszallitasok ORDER BY ID LIMIT 100000");
constexpr int kRuns = 3;
constexpr double kTargetSeconds = 3.0;
constexpr double kTargetRatio = 3.0;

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

// The median of kRuns timings of run, in seconds.
double median(const std::function<void()> &run)
{
    QList<double> seconds;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        seconds << t.nsecsElapsed() / 1e9;
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds.at(kRuns / 2);
}

void clientDump(const ConnectionParams &p, const QString &file)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MYSQL_PWD"), p.password);
    client.setProcessEnvironment(env);
    client.setStandardOutputFile(file);
    client.start(QStringLiteral("mariadb"), {QStringLiteral("--batch"), QStringLiteral("--host=") + p.host,
                                             QStringLiteral("--port=") + p.port, QStringLiteral("--user=") + p.user,
                                             QStringLiteral("--database=") + p.database,
                                             QStringLiteral("--execute=") + kStatement});
    if (!client.waitForFinished(120000) || client.exitCode() != 0)
        throw AppError(QStringLiteral("mariadb --batch failed"), QString::fromUtf8(client.readAllStandardError()));
}

void exportTo(const QString &file, SpreadsheetExport::Format format)
{
    Sql q(kStatement);
    q.exec();
    QueryRows rows(q);
    SpreadsheetExport::write(rows, file, format);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        const ConnectionParams p = params();
        Database::open(p);
        Sql shape(kStatement);
        shape.exec();
        qint64 rowCount = 0;
        while (shape.next())
            ++rowCount;
        std::printf("statement: %s\nrows: %lld, columns: %d\n", qPrintable(kStatement), rowCount,
                    shape.columnCount());
        // Other work on the machine slows every figure; the load says how quiet it was.
        QFile load(QStringLiteral("/proc/loadavg"));
        if (load.open(QIODevice::ReadOnly))
            std::printf("load average: %s\n", load.readLine().trimmed().constData());
        std::printf("\n");

        QTemporaryDir dir;
        const QString dump = dir.filePath(QStringLiteral("dump.tsv"));
        const double client = median([&] { clientDump(p, dump); });
        const double xlsx = median([&] { exportTo(dir.filePath(QStringLiteral("lista.xlsx")), SpreadsheetExport::Format::Xlsx); });
        const double xls = median([&] { exportTo(dir.filePath(QStringLiteral("lista.xls")), SpreadsheetExport::Format::Xls); });

        bool met = true;
        std::printf("%-22s %8s %8s %10s\n", "median of 3 runs", "seconds", "ratio", "file size");
        std::printf("%-22s %8.3f %8s %9.1fM\n", "mariadb --batch", client, "1.00",
                    QFileInfo(dump).size() / 1048576.0);
        for (const auto &[name, seconds, file] :
             {std::tuple{"export XLSX", xlsx, QStringLiteral("lista.xlsx")},
              std::tuple{"export XLS", xls, QStringLiteral("lista.xls")}}) {
            const double ratio = seconds / client;
            const bool ok = seconds < kTargetSeconds && ratio <= kTargetRatio;
            met = met && ok;
            std::printf("%-22s %8.3f %8.2f %9.1fM  %s\n", name, seconds, ratio,
                        QFileInfo(dir.filePath(file)).size() / 1048576.0, ok ? "ok" : "OVER TARGET");
        }
        std::printf("\ntarget: each export under %.0f s and within %.0fx of mariadb --batch\n", kTargetSeconds,
                    kTargetRatio);
        return met ? 0 : 1;
    } catch (const AppError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 2;
    }
}
