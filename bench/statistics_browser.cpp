// The yearly delivery browser (TForm2) on "ten busy years": "Összes" (every delivery, every column) from
// the press until its first rows are painted and until every row is there with the columns fitted, for the
// opening order and each of the six sorts, beside the database's own time for the statement (the mariadb
// client: its wall time, and the server's from SHOW PROFILES), with the longest pause of the interface
// thread meanwhile, and the process's peak resident memory with every row loaded. One year's list the same
// way. Median of several runs (the longest pause: the longest of all).
// Run through scripts/bench-statistics, which loads the data set; exits non-zero when a target is missed.
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/radio_group.h"
#include "statistics/delivery_browser_data.h"
#include "statistics/delivery_browser_form.h"
#include "support/bench_setup.h"
#include "support/process_memory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace DeliveryBrowserData;

namespace {

constexpr int kRuns = 5;
constexpr double kFirstRowsTargetMs = 1000.0;
constexpr double kPeakTargetMb = 300.0;
const QString kAll = QStringLiteral("-= Összes beszállítás =-");

struct Timing
{
    double firstRows = 0, allRows = 0;
    double longestGap = 0; // of a 10 ms heartbeat on the interface thread, the press included
    int rows = 0;
};

// From the press (press() does what the user's press does and returns the list's grid) until the first
// rows are painted, and until every row is there with the columns fitted.
Timing timeLoad(const std::function<DataGrid *()> &press)
{
    Timing timing;
    QElapsedTimer beat;
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        timing.longestGap = std::max(timing.longestGap, double(beat.nsecsElapsed()) / 1e6);
        beat.restart();
    });
    heartbeat.start(10);
    beat.start();
    QElapsedTimer t;
    t.start();
    DataGrid *grid = press();
    while (grid->rows()->rowCount() == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    grid->viewport()->repaint();
    timing.firstRows = double(t.nsecsElapsed()) / 1e6;
    while (grid->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timing.allRows = double(t.nsecsElapsed()) / 1e6;
    timing.rows = grid->rows()->rowCount();
    return timing;
}

DataGrid *gridOf(const TForm2 &form) { return form.findChild<DataGrid *>(QStringLiteral("DBGrid1")); }

// The form as the ribbon button opens it: made, titled, shown and activated, which loads the list.
std::unique_ptr<TForm2> openForm(const QString &title)
{
    auto form = std::make_unique<TForm2>();
    form->setCaptions(form->windowTitle(), title);
    form->show();
    form->activateWindow();
    return form;
}

struct DatabaseTime
{
    double clientMs = 0, serverMs = 0;
};

// The statement through the database's own client: its wall time (statement, transfer and writing every
// row out, as --batch does) and the server's own duration (SHOW PROFILES).
DatabaseTime databaseTime(const QString &statement)
{
    std::vector<double> client, server;
    for (int i = 0; i < kRuns; ++i) {
        QTemporaryFile out;
        out.open();
        QElapsedTimer t;
        t.start();
        BenchSetup::runClient(BenchSetup::params(),
                              {QStringLiteral("--batch"),
                               QStringLiteral("--execute=SET profiling = 1; %1; SHOW PROFILES;").arg(statement)},
                              QString(), out.fileName());
        client.push_back(double(t.nsecsElapsed()) / 1e6);
        out.seek(0);
        double seconds = -1;
        while (!out.atEnd()) {
            const QList<QByteArray> fields = out.readLine().trimmed().split('\t');
            if (fields.size() == 3 && fields.at(2).startsWith("Select"))
                seconds = fields.at(1).toDouble();
        }
        server.push_back(seconds * 1000.0);
    }
    return {BenchSetup::median(client), BenchSetup::median(server)};
}

// The statement as the form runs it, with the year's pattern written in.
QString statementText(const Selection &selection, const QString &orderBy)
{
    return statement(selection, orderBy)
        .replace(QStringLiteral(":pdatum"), QLatin1Char('\'') + selection.dayPattern + QLatin1Char('\''));
}

struct Case
{
    QString name;
    QString title;
    QString orderBy;
    const char *group = nullptr; // the radio group pressed, none for the opening
    int item = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Database::open(BenchSetup::params());
    BenchSetup::printMachineLoad();
    std::printf("deliveries: %s\n\n", qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM beszallitasok"))));

    const std::vector<Case> cases = {
        {QStringLiteral("Összes, opening (newest first)"), kAll, kNewestFirst},
        {QStringLiteral("Összes, date Növekvő"), kAll, kOldestFirst, "RadioGroup1", 0},
        {QStringLiteral("Összes, date Csökkenő"), kAll, kNewestFirst, "RadioGroup1", 1},
        {QStringLiteral("Összes, breeder Növekvő"), kAll, kBreederAscending, "RadioGroup2", 0},
        {QStringLiteral("Összes, breeder Csökkenő"), kAll, kBreederDescending, "RadioGroup2", 1},
        {QStringLiteral("Összes, plate Növekvő"), kAll, kPlateAscending, "RadioGroup3", 0},
        {QStringLiteral("Összes, plate Csökkenő"), kAll, kPlateDescending, "RadioGroup3", 1},
        {QStringLiteral("2023, opening (newest first)"), QStringLiteral("-= 2023 =-"), kNewestFirst},
    };
    bool met = true;
    const double residentBefore = ProcessMemory::statusMb("VmRSS");
    double peakAfterOpening = 0, residentAfterOpening = 0;
    std::printf("| list | rows | first rows painted ms | all rows, columns fitted ms | longest interface gap ms | "
                "mariadb client ms | server ms |\n|---|---|---|---|---|---|---|\n");
    for (const Case &c : cases) {
        std::vector<double> first, all;
        double longestGap = 0;
        int rows = 0;
        for (int i = 0; i < kRuns; ++i) {
            std::unique_ptr<TForm2> form;
            Timing timing;
            if (c.group) {
                form = openForm(c.title);
                while (!form->isActiveWindow()) // the activation loads the list
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                gridOf(*form)->waitUntilLoaded();
                auto *item = form->findChild<RadioGroup *>(QString::fromLatin1(c.group))->item(c.item);
                timing = timeLoad([&] {
                    item->click();
                    return gridOf(*form);
                });
            } else {
                timing = timeLoad([&] {
                    form = openForm(c.title);
                    return gridOf(*form);
                });
            }
            if (peakAfterOpening == 0) {
                peakAfterOpening = ProcessMemory::statusMb("VmHWM");
                residentAfterOpening = ProcessMemory::statusMb("VmRSS");
            }
            first.push_back(timing.firstRows);
            all.push_back(timing.allRows);
            longestGap = std::max(longestGap, timing.longestGap);
            rows = timing.rows;
        }
        const DatabaseTime db = databaseTime(statementText(selectionOf(c.title), c.orderBy));
        std::printf("| %s | %d | %.0f | %.0f | %.0f | %.0f | %.0f |\n", qPrintable(c.name), rows,
                    BenchSetup::median(first), BenchSetup::median(all), longestGap, db.clientMs, db.serverMs);
        std::fflush(stdout);
        // The opening of "Összes" must show its first rows within the bound; the sorts aim for it.
        const bool within = BenchSetup::median(first) < kFirstRowsTargetMs;
        if (!c.group && c.title == kAll)
            met = met && within;
        else if (!within)
            std::printf("  (%s: first rows above the %.0f ms aimed at)\n", qPrintable(c.name), kFirstRowsTargetMs);
    }
    const double peak = ProcessMemory::statusMb("VmHWM");
    std::printf("\nresident memory: %.0f MB before the first opening of \"Összes\", %.0f MB with its every row "
                "loaded (peak %.0f MB meanwhile); peak after every run %.0f MB\n",
                residentBefore, residentAfterOpening, peakAfterOpening, peak);
    met = met && peak < kPeakTargetMb;
    std::printf("targets: \"Összes\" opened with its first rows painted < %.0f ms, peak resident memory < %.0f MB: "
                "%s\n",
                kFirstRowsTargetMs, kPeakTargetMb, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
