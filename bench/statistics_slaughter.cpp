// The slaughter statistics form (TForm37) on "ten busy years": from "Keres" to its first rows painted and
// its total shown, for every kind of slaughter with a month ("2024-03"), a one-month range (2024-03-01 to
// 2024-03-31) and a year ("2024"), median of several runs, beside the database's own time for the same two
// statements run one after the other through the mariadb client. A 10 ms heartbeat timer records the
// interface thread's longest stall meanwhile. Run through scripts/bench-statistics; exits non-zero when a
// month or a range takes 200 ms or more, or a year more than 1.5 times the database's time.
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "statistics/slaughter_statistics_data.h"
#include "statistics/slaughter_statistics_form.h"
#include "support/bench_setup.h"
#include "support/client_timer.h"
#include "support/heartbeat.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

using SlaughterStatisticsData::Days;

namespace {

constexpr int kRuns = 7;
constexpr double kTargetMs = 200.0;
constexpr double kMaxRatio = 1.5;

struct Search
{
    const char *name;
    bool isRange;
    QString period;
    QDate first, last;

    Days days() const { return isRange ? Days::range(first, last) : Days::period(period); }
};

struct Shown
{
    double firstRows = 0, complete = 0; // ms after the press
    int rows = 0;
    QString total;
};

// One press of the search's "Keres", until the first rows are painted and until the total is shown.
Shown press(TForm37 &form, const Search &search)
{
    auto *grid = form.findChild<DataGrid *>(QStringLiteral("DBGrid1"));
    auto *total = form.findChild<QLabel *>(QStringLiteral("Label2"));
    if (search.isRange) {
        form.findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"))->setDate(search.first);
        form.findChild<QDateEdit *>(QStringLiteral("DateTimePicker2"))->setDate(search.last);
    } else {
        form.findChild<QLineEdit *>(QStringLiteral("LabeledEdit1"))->setText(search.period);
    }
    auto *button =
        form.findChild<QPushButton *>(search.isRange ? QStringLiteral("Button2") : QStringLiteral("Button1"));
    Shown s;
    QElapsedTimer t;
    t.start();
    button->click();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (s.firstRows == 0 && (grid->rows()->rowCount() > 0 || !grid->isLoading())) {
            grid->viewport()->repaint();
            s.firstRows = double(t.nsecsElapsed()) / 1e6;
        }
        if (s.firstRows > 0 && !total->isHidden()) {
            total->repaint();
            s.complete = double(t.nsecsElapsed()) / 1e6;
            break;
        }
    }
    while (grid->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    s.rows = grid->rows()->rowCount();
    s.total = total->text();
    return s;
}

// The rows and the total statement of the search, as the client runs them.
QStringList clientStatements(int kind, const Search &search)
{
    const Days days = search.days();
    QStringList out;
    for (const SlaughterStatisticsData::Statement &s :
         {SlaughterStatisticsData::rows(kind, days), SlaughterStatisticsData::total(kind, days)})
        out << ClientTimer::withLiterals(s.text, s.params);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ConnectionParams params = BenchSetup::params();
    Database::open(params);
    BenchSetup::printMachineLoad();
    std::printf("deliveries: %s, batches: %s\n\n",
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM beszallitasok"))),
                qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas"))));

    const std::vector<Search> searches = {
        {"month 2024-03", false, QStringLiteral("2024-03"), {}, {}},
        {"range 2024-03-01..31", true, QString(), QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {"year 2024", false, QStringLiteral("2024"), {}, {}},
    };
    const ClientTimer client(params);

    TForm37 form;
    form.show();
    QCoreApplication::processEvents();
    auto *kinds = form.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    Heartbeat heartbeat;
    bool met = true;
    qint64 longestStall = 0;
    std::printf("| kind | search | rows | total | first rows ms | rows and total ms | database ms | ratio | "
                "longest stall ms |\n|---|---|---|---|---|---|---|---|---|\n");
    for (int kind = 0; kind < kinds->count(); ++kind) {
        kinds->setCurrentIndex(kind);
        for (const Search &search : searches) {
            const QStringList statements = clientStatements(kind, search);
            press(form, search); // warms the server's buffers as every later run finds them
            client.ms(statements);
            // The form and the client in turns, so both meet the machine's load alike.
            std::vector<double> firstRows, complete, database;
            Shown last;
            qint64 stall = 0;
            for (int i = 0; i < kRuns; ++i) {
                heartbeat.reset();
                last = press(form, search);
                stall = std::max(stall, heartbeat.longestMs());
                firstRows.push_back(last.firstRows);
                complete.push_back(last.complete);
                database.push_back(client.ms(statements));
            }
            const double shown = BenchSetup::median(complete), ownTime = BenchSetup::median(database);
            const double ratio = shown / std::max(ownTime, 1.0);
            std::printf("| %s | %s | %d | %s | %.1f | %.1f | %.1f | %.2f | %lld |\n", qPrintable(kinds->itemText(kind)),
                        search.name, last.rows, qPrintable(last.total), BenchSetup::median(firstRows), shown, ownTime,
                        ratio, static_cast<long long>(stall));
            std::fflush(stdout);
            const bool year = QByteArray(search.name).startsWith("year");
            met = met && (year ? ratio <= kMaxRatio : shown < kTargetMs);
            longestStall = std::max(longestStall, stall);
        }
    }
    std::printf("\nlongest stall of the interface thread: %lld ms\n", static_cast<long long>(longestStall));
    std::printf("targets: month and range under %.0f ms, a year within %.1fx the database's time: %s\n", kTargetMs,
                kMaxRatio, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
