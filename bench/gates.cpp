// The gate forms on "ten busy years": the staff entrance, the two dirty-zone forms and the clean-zone gate
// from their making until the first rows of every list are painted (and until every row is there), and the
// printing form's four searches with an empty period from the press; each beside the same statements through
// the database's own client, mariadb (side by side where a form reads two lists). Median of several runs.
// Target: first rows under 200 ms and within 1.5 times the client's time (the 200 ms alone for statements
// the client runs in under 20 ms).
// Run through scripts/bench-gates, which loads the data set; exits non-zero when a target is missed.
#include "core/sql.h"
#include "forms/data_grid.h"
#include "gates/clean_zone_form.h"
#include "gates/dirty_zone_form.h"
#include "gates/gate_data.h"
#include "gates/gate_printing_form.h"
#include "gates/staff_entrance_form.h"
#include "support/bench_setup.h"
#include "support/client_timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace GateData;

namespace {

constexpr int kRuns = 7;
constexpr double kTargetMs = 200.0;
constexpr double kClientRatio = 1.5;
constexpr double kClientFloorMs = 20.0;

struct Timing
{
    double firstRows = 0, allRows = 0;
    int rows = 0;
};

void waitWhile(const std::function<bool()> &busy)
{
    while (busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// From start() (which makes the form or presses its button and returns the form) until every named grid
// shows its first rows, and until they are read whole.
Timing timeLists(const std::function<QWidget *()> &start, const QStringList &grids)
{
    std::vector<double> first, all;
    int rows = 0;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        QWidget *form = start();
        std::vector<DataGrid *> lists;
        for (const QString &name : grids)
            lists.push_back(form->findChild<DataGrid *>(name));
        for (DataGrid *grid : lists) {
            waitWhile([grid] { return grid->isLoading() && grid->rows()->rowCount() == 0; });
            grid->viewport()->repaint();
        }
        first.push_back(double(t.nsecsElapsed()) / 1e6);
        rows = 0;
        for (DataGrid *grid : lists) {
            waitWhile([grid] { return grid->isLoading(); });
            rows += grid->rows()->rowCount();
        }
        all.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return {BenchSetup::median(first), BenchSetup::median(all), rows};
}

template <typename Form>
std::function<QWidget *()> opening(std::unique_ptr<QWidget> &holder)
{
    return [&holder] {
        holder = std::make_unique<Form>();
        holder->show();
        return holder.get();
    };
}

double clientMs(const ClientTimer &client, const QStringList &statements)
{
    std::vector<double> times;
    for (int i = 0; i < 3; ++i)
        times.push_back(client.msSideBySide(statements));
    return BenchSetup::median(times);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ConnectionParams params = BenchSetup::params();
    Database::open(params);
    BenchSetup::printMachineLoad();
    for (const char *table : {"beszallitasok", "tszemelyek", "szennyesbelfold", "szennyeskulfold", "tisztaovezeti"})
        std::printf("%s: %s rows\n", table,
                    qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table))));
    std::printf("\n");

    const ClientTimer client(params);
    std::unique_ptr<QWidget> holder;
    const auto deliveries = [](const char *origin) {
        return ClientTimer::withLiterals(zoneDeliveriesStatement(),
                                         {{QStringLiteral("porszag"), QLatin1String(origin)}});
    };
    const auto period = [](Log log) {
        return ClientTimer::withLiterals(logOfPeriodStatement(log), {{QStringLiteral("pdatum"), QStringLiteral("%")}});
    };
    // The printing form made once; each run presses a group's "Keres" with an empty period.
    TForm29 printing;
    printing.show();
    const auto search = [&printing](int group) {
        return [&printing, group]() -> QWidget * {
            printing.findChild<QPushButton *>(QStringLiteral("Button%1").arg(2 * group + 1))->click();
            return &printing;
        };
    };

    struct Case
    {
        const char *name;
        std::function<QWidget *()> start;
        QStringList grids;
        QStringList statements;
    };
    const QStringList one = {QStringLiteral("DBGrid1")};
    const QStringList two = {QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2")};
    const std::vector<Case> cases = {
        {"staff entrance (`TForm25`), opening", opening<TForm25>(holder), one, {staffLogStatement()}},
        {"dirty zone, domestic (`TForm26`), opening",
         opening<TForm26>(holder),
         two,
         {deliveries("B"), zoneLogStatement(domesticZone())}},
        {"dirty zone, foreign (`TForm28`), opening",
         opening<TForm28>(holder),
         two,
         {deliveries("K"), zoneLogStatement(foreignZone())}},
        {"clean-zone gate (`TForm31`), opening", opening<TForm31>(holder), one, {cleanLogStatement()}},
        {"printing (`TForm29`), staff entrance, empty period", search(0), one, {period(Log::Staff)}},
        {"printing (`TForm29`), dirty zone domestic, empty period", search(1), one, {period(Log::DirtyDomestic)}},
        {"printing (`TForm29`), dirty zone foreign, empty period", search(2), one, {period(Log::DirtyForeign)}},
        {"printing (`TForm29`), clean-zone gate, empty period", search(3), one, {period(Log::Clean)}},
    };

    bool met = true;
    std::printf("| list | rows | first rows painted ms | all rows ms | mariadb client ms | target |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Case &c : cases) {
        const Timing timing = timeLists(c.start, c.grids);
        holder.reset();
        const double clientTime = clientMs(client, c.statements);
        const bool ok = timing.firstRows < kTargetMs &&
                        (clientTime < kClientFloorMs || timing.firstRows <= kClientRatio * clientTime);
        met = met && ok;
        std::printf("| %s | %d | %.1f | %.1f | %.1f | %s |\n", c.name, timing.rows, timing.firstRows, timing.allRows,
                    clientTime, ok ? "met" : "MISSED");
    }
    std::printf("\ntarget: first rows under %.0f ms and within %.1f times the client's time: %s\n", kTargetMs,
                kClientRatio, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
