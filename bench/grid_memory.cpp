// The memory a long list costs: the tracking form's all-time delivery list (TForm17, ten columns) opened,
// shown and read to its last row, with the process's peak resident memory (VmHWM), its resident memory
// before the form and after every row is in, and the heap in use before and after (what the rows and the
// grid hold). One opening per process, so the peak is that opening's. Run by scripts/bench-grid-memory on
// one and on ten busy years; exits non-zero when the peak reaches the target.
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "production/slaughter_tracking_form.h"
#include "support/bench_setup.h"
#include "support/process_memory.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr double kPeakTargetMb = 120.0;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Database::open(BenchSetup::params());
    BenchSetup::printMachineLoad();
    std::printf("deliveries: %s\n", qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM beszallitasok"))));

    const double rssBefore = ProcessMemory::statusMb("VmRSS");
    const double heapBefore = ProcessMemory::heapInUseMb();
    QElapsedTimer t;
    t.start();
    TForm17 form;
    form.show();
    auto *grid = form.findChild<DataGrid *>(QStringLiteral("DBGrid1"));
    while (grid->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    grid->viewport()->repaint();
    const double allRowsMs = double(t.nsecsElapsed()) / 1e6;

    const double peak = ProcessMemory::statusMb("VmHWM");
    const TextTableModel &rows = *grid->rows();
    std::printf("rows: %d x %d columns, all read and painted in %.0f ms\n", rows.rowCount(), rows.columnCount(),
                allRowsMs);
    std::printf("resident memory: %.1f MB before the form, %.1f MB with every row, peak %.1f MB\n", rssBefore,
                ProcessMemory::statusMb("VmRSS"), peak);
    std::printf("heap in use: %.1f MB before the form, %.1f MB with every row\n", heapBefore,
                ProcessMemory::heapInUseMb());
    const bool met = peak < kPeakTargetMb;
    std::printf("target: peak resident memory < %.0f MB: %s\n", kPeakTargetMb, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
