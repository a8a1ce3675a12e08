// Opening the slaughter forms' big lists on "ten busy years": the pending-delivery lists of the slaughter,
// listing and weekend forms and the all-time delivery list of the tracking form. Each list is timed in
// its steps (statement, grid model, column fitting, as if read at once) and as the form opens it, median of
// several runs: the pending lists are read at once; the tracking form's list is read in the background,
// timed until the form is shown, until its first rows are painted, and until every row is there.
// Run through scripts/bench-slaughter, which loads the data set; exits non-zero when a target is missed.
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "production/daily_listing_data.h"
#include "production/daily_listing_form.h"
#include "production/deliveries.h"
#include "production/slaughter_recording_form.h"
#include "production/slaughter_tracking_data.h"
#include "production/slaughter_tracking_form.h"
#include "production/weekend_carryover_form.h"
#include "support/bench_setup.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRuns = 7;
constexpr double kTargetMs = 200.0;

double medianMs(const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Steps
{
    int rows = 0;
    double statement = 0, model = 0, fitting = 0;
};

// The steps of one list: the statement alone (run and read to the end), then the grid's model, then the
// column fitting.
Steps measureSteps(const std::function<Sql()> &run)
{
    Steps s;
    s.statement = medianMs([&] {
        Sql q = run();
        while (q.next())
            q.text(0);
    });
    DataGrid grid;
    s.model = medianMs([&] {
                  Sql q = run();
                  grid.load(q);
              }) -
              s.statement;
    s.rows = grid.rows()->rowCount();
    s.fitting = medianMs([&] { grid.fitColumns(); });
    return s;
}

template <typename Form>
double openForm()
{
    return medianMs([] { Form form; });
}

struct BackgroundOpening
{
    double shown = 0, firstRows = 0, allRows = 0;
};

// The tracking form: shown, its first rows painted, every row read and the columns fitted.
BackgroundOpening openTrackingForm()
{
    std::vector<double> shown, firstRows, allRows;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        TForm17 form;
        form.show();
        QCoreApplication::processEvents();
        shown.push_back(double(t.nsecsElapsed()) / 1e6);
        auto *grid = form.findChild<DataGrid *>(QStringLiteral("DBGrid1"));
        while (grid->isLoading() && grid->rows()->rowCount() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        grid->viewport()->repaint();
        firstRows.push_back(double(t.nsecsElapsed()) / 1e6);
        while (grid->isLoading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        allRows.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    for (auto *times : {&shown, &firstRows, &allRows})
        std::sort(times->begin(), times->end());
    return {shown[kRuns / 2], firstRows[kRuns / 2], allRows[kRuns / 2]};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Database::open(BenchSetup::params());
    BenchSetup::printMachineLoad();
    std::printf("deliveries: %s, batches: %s\n\n",
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM beszallitasok"))),
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas"))));

    struct Case
    {
        const char *name;
        std::function<Sql()> run;
        std::function<double()> open;
    };
    const std::vector<Case> cases = {
        {"pending, slaughter form (TForm16)", [] { return Deliveries::pending(); }, openForm<TForm16>},
        {"pending, weekend form (TForm30)", [] { return Deliveries::pending(); }, openForm<TForm30>},
        {"pending, daily listing (TForm24)", [] { return DailyListingData::pending(); }, openForm<TForm24>},
    };
    bool met = true;
    std::printf("| list | rows | statement ms | grid model ms | column fitting ms | form opening ms |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Case &c : cases) {
        const Steps s = measureSteps(c.run);
        const double open = c.open();
        std::printf("| %s | %d | %.1f | %.1f | %.1f | %.1f |\n", c.name, s.rows, s.statement, s.model, s.fitting, open);
        met = met && open < kTargetMs;
    }

    const Steps all = measureSteps([] { return SlaughterTrackingData::allDeliveries(); });
    std::printf("| all deliveries, tracking (TForm17), steps if read at once | %d | %.1f | %.1f | %.1f | |\n", all.rows,
                all.statement, all.model, all.fitting);
    const BackgroundOpening tracking = openTrackingForm();
    std::printf("\ntracking form (TForm17), list read in the background:\n\n");
    std::printf("| shown ms | first rows painted ms | all %d rows, columns fitted ms |\n|---|---|---|\n", all.rows);
    std::printf("| %.1f | %.1f | %.1f |\n", tracking.shown, tracking.firstRows, tracking.allRows);
    met = met && tracking.firstRows < kTargetMs;
    std::printf("\ntarget: every form shown with its first rows under %.0f ms: %s\n", kTargetMs,
                met ? "met" : "MISSED");
    return met ? 0 : 1;
}
