// The messenger on years of busy messaging: the control panel's look at the newest message (one read every
// sixth tick), and the messenger form's six-second refresh of its receiver and message lists, timed from the
// tick to the tick's return (the window's stall) and to the last message shown, median of several runs. A 10 ms
// heartbeat timer records the interface thread's longest stall meanwhile. Run through scripts/bench-messenger;
// exits non-zero when a look takes 20 ms or more, or a refresh keeps the window from its keys 200 ms or more.
#include "core/app_paths.h"
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "messaging/messenger_form.h"
#include "messaging/new_message_poll.h"
#include "support/bench_setup.h"
#include "support/heartbeat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 9;
constexpr double kPollTargetMs = 20.0;
constexpr double kRefreshTargetMs = 200.0;

double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ConnectionParams params = BenchSetup::params();
    Database::open(params);
    BenchSetup::printMachineLoad();
    std::printf("messages: %s\n\n", qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM chatdb"))));

    NewMessagePoll poll(QStringLiteral("iroda"));
    const double look = BenchSetup::medianSeconds(kRuns * 10,
                                                  [&poll] {
                                                      for (int tick = 0; tick < 6; ++tick)
                                                          poll.tick();
                                                  }) *
                        1000.0;

    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("config.ini")));
    if (!config.open(QIODevice::WriteOnly) || config.write("[CHAT]\r\nusername=iroda\r\n") < 0)
        return 2;
    config.close();
    AppPaths::setBaseDir(folder.path());
    TForm34 form;
    form.show();
    QCoreApplication::processEvents();
    form.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
    form.timer()->stop();
    auto *grid = form.findChild<DataGrid *>(QStringLiteral("DBGrid1"));
    grid->waitUntilLoaded();
    Heartbeat heartbeat;
    std::vector<double> tick, shown;
    qint64 stall = 0;
    for (int run = 0; run < kRuns; ++run) {
        for (int i = 0; i < 5; ++i)
            form.Timer1Timer();
        heartbeat.reset();
        QElapsedTimer t;
        t.start();
        form.Timer1Timer();
        tick.push_back(ms(t));
        QEventLoop wait;
        QObject::connect(grid, &DataGrid::loaded, &wait, &QEventLoop::quit);
        if (grid->isLoading())
            wait.exec();
        shown.push_back(ms(t));
        stall = std::max(stall, heartbeat.longestMs());
    }
    const double refresh = BenchSetup::median(tick);
    std::printf("| step | median ms |\n|---|---|\n");
    std::printf("| poll: six ticks with one look at the newest message | %.2f |\n", look);
    std::printf("| messenger refresh: the sixth tick, until the window takes keys again | %.1f |\n", refresh);
    std::printf("| messenger refresh: until every message of %d is in the grid | %.1f |\n", grid->rows()->rowCount(),
                BenchSetup::median(shown));
    std::printf("\nlongest stall of the interface thread during the refreshes: %lld ms\n",
                static_cast<long long>(stall));
    const bool met = look < kPollTargetMs && refresh < kRefreshTargetMs && stall < kRefreshTargetMs;
    std::printf("targets: a look under %.0f ms, a refresh and every stall under %.0f ms: %s\n", kPollTargetMs,
                kRefreshTargetMs, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
