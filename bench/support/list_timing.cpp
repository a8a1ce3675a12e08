/*
 * Times a list form by driving the event loop itself until the form's grids, or a condition of the
 * case, report that they are done. measure first makes a run that records the statements, then the
 * timed runs, then sends the recorded statements through the client; met and printRow judge and
 * print the medians. One heartbeat serves all runs and is reset at the start of each.
 */
#include "support/list_timing.h"

#include "forms/data_grid.h"
#include "support/bench_setup.h"
#include "support/client_timer.h"
#include "support/heartbeat.h"
#include "support/statement_log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ListTimingRun {

namespace {

// Loading goes on through the event loop, so waiting means processing events. The condition is
// tested first: a list that is already loaded costs no pass.
void waitWhile(const std::function<bool()> &busy)
{
    while (busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

} // namespace

void activate(QWidget *form)
{
    form->activateWindow();
    // Waits two seconds at most and then carries on without an error, active or not.
    QDeadlineTimer deadline(2000);
    while (!form->isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

namespace {

struct Run
{
    double firstRows = 0, allRows = 0;
    int rows = 0;
    qint64 longestStall = 0;
};

Run once(const ListCase &c, Heartbeat &heartbeat)
{
    if (c.prepare)
        c.prepare();
    // Reset only after prepare, so that a stall during the preparation is not counted.
    heartbeat.reset();
    QElapsedTimer t;
    t.start();
    QWidget *form = c.start();
    // The activation reaches the form through the event loop: lists loaded on activation start there.
    activate(form);
    Run run;
    // With a condition there are no grids to tell first rows from all rows: both times are the
    // same and rows stays 0.
    if (c.until) {
        waitWhile([&c] { return !c.until(); });
        run.firstRows = run.allRows = double(t.nsecsElapsed()) / 1e6;
    } else {
        std::vector<DataGrid *> grids;
        for (const QString &name : c.grids)
            grids.push_back(form->findChild<DataGrid *>(name));
        for (DataGrid *grid : grids) {
            // Ends at the first row or when loading stops, so an empty list does not wait for
            // ever. The repaint after it paints at once, which puts the painting inside the
            // measured time.
            waitWhile([grid] { return grid->isLoading() && grid->rows()->rowCount() == 0; });
            grid->viewport()->repaint();
        }
        run.firstRows = double(t.nsecsElapsed()) / 1e6;
        for (DataGrid *grid : grids) {
            waitWhile([grid] { return grid->isLoading(); });
            run.rows += grid->rows()->rowCount();
        }
        run.allRows = double(t.nsecsElapsed()) / 1e6;
    }
    // Read before finish, so that closing the form does not count as a stall.
    run.longestStall = heartbeat.longestMs();
    c.finish();
    return run;
}

} // namespace

ListTiming measure(const ConnectionParams &params, const ListCase &c, int runs)
{
    Heartbeat heartbeat;
    const QStringList statements = StatementLog::capture(params, [&] { once(c, heartbeat); });
    std::vector<double> first, all;
    ListTiming timing;
    for (int i = 0; i < runs; ++i) {
        const Run run = once(c, heartbeat);
        timing.longestStall = std::max(timing.longestStall, run.longestStall);
        first.push_back(run.firstRows);
        all.push_back(run.allRows);
        timing.rows = run.rows;
    }
    timing.firstRows = BenchSetup::median(first);
    timing.allRows = BenchSetup::median(all);
    const ClientTimer client(params);
    std::vector<double> clientTimes;
    // A form that sent no statements gets 0; subtracting the trivial run from no work would give a
    // negative time.
    for (int i = 0; i < 3; ++i)
        clientTimes.push_back(statements.isEmpty() ? 0.0 : client.msSideBySide(statements));
    // Less a trivial statement's run, a statement of a millisecond or two can come out below nothing.
    timing.clientMs = std::max(0.0, BenchSetup::median(clientTimes));
    return timing;
}

// With the client at 80 ms the first rows may take 120 ms, so 150 ms misses; with the client at 15
// ms the ratio is not applied and 150 ms passes, provided the stall is within its limit.
bool met(const ListTiming &t)
{
    return t.firstRows < kTargetMs && (t.clientMs < kClientFloorMs || t.firstRows <= kClientRatio * t.clientMs) &&
           t.longestStall <= kStallMs;
}

void printHead()
{
    std::printf("| list | rows | first rows painted ms | all rows ms | mariadb client ms | ratio | longest stall ms | "
                "target |\n|---|---|---|---|---|---|---|---|\n");
}

void printRow(const QString &name, const ListTiming &t)
{
    // A client time of 0 has no ratio, so a dash is printed instead of a division by zero.
    const QString ratio = t.clientMs > 0 ? QString::number(t.firstRows / t.clientMs, 'f', 2) : QStringLiteral("-");
    std::printf("| %s | %d | %.1f | %.1f | %.1f | %s | %lld | %s |\n", qPrintable(name), t.rows, t.firstRows, t.allRows,
                t.clientMs, qPrintable(ratio), static_cast<long long>(t.longestStall), met(t) ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace ListTimingRun
