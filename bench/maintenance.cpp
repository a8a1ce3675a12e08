// The maintenance log on hundreds of thousands of fault reports (ten years, a few thousand open): the floor
// plan's full refresh (open-fault statement, grid, marking, the 41 lamps and their icons) and the open-fault
// grid alone; median of several runs each. The fault entry form's station history is one of the lists of
// bench_lists. Run through scripts/bench-maintenance, which loads the data set; exits non-zero when one of
// them takes 200 ms or more.
#include "core/app_paths.h"
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "maintenance/fault_completion_form.h"
#include "maintenance/fault_entry_form.h"
#include "maintenance/floor_plan_form.h"
#include "maintenance/maintenance_data.h"
#include "maintenance/maintenance_forms.h"
#include "support/bench_setup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

namespace {

constexpr int kRuns = 7;
constexpr double kTargetMs = 200.0;

double medianMs(const std::function<void()> &work) { return BenchSetup::medianSeconds(kRuns, work) * 1000.0; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The station icons lie beside this program's build, one folder up.
    AppPaths::setBaseDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    Database::open(BenchSetup::params());
    BenchSetup::printMachineLoad();
    const QString busiest =
        Sql::scalar(QStringLiteral("SELECT kod FROM karbantartas GROUP BY kod ORDER BY COUNT(*) DESC LIMIT 1"));
    std::printf("fault reports: %s, open: %s, busiest station %s: %s reports\n\n",
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM karbantartas"))),
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM karbantartas WHERE ldatum = ''"))),
                qPrintable(busiest),
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM karbantartas WHERE kod = :k"),
                                       {{QStringLiteral("k"), busiest}})));

    MaintenanceForms::createForm50();
    MaintenanceForms::createForm51();
    TForm49 plan;
    plan.show();
    QCoreApplication::processEvents();
    auto *refresh = plan.findChild<QPushButton *>(QStringLiteral("Button1"));
    const double full = medianMs([&] { refresh->click(); });

    DataGrid grid;
    const double open = medianMs([&] { grid.loadAndFit(MaintenanceData::openFaults()); });
    const int openRows = grid.rows()->rowCount();

    std::printf("| step | rows | median ms |\n|---|---|---|\n");
    std::printf("| full refresh of the floor plan (TForm49 \"Frissít\") | %d | %.1f |\n", openRows, full);
    std::printf("| open-fault grid (statement, model, columns fitted) | %d | %.1f |\n", openRows, open);
    const bool met = full < kTargetMs && open < kTargetMs;
    std::printf("\ntarget: each under %.0f ms: %s\n", kTargetMs, met ? "met" : "MISSED");
    delete Form50.data();
    delete Form51.data();
    return met ? 0 : 1;
}
