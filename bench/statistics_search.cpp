// The delivery statistics search (TForm15) on "ten busy years", typed as a user types (a key every 100 ms),
// as a burst (every key at once) and a key at a time (a pause of 1 s after each):
// - the interface thread's longest stall (a 10 ms heartbeat) over every run;
// - from the last key to its complete result on screen (rows painted, summary read, totals shown), beside
//   the database's own time for the three statements run side by side through the mariadb client, as the
//   form runs them;
// - for each key alone, its complete result and its first rows;
// - stale results: totals that arrive after the last key more than once, or a settled screen that differs
//   from the statements run afresh for the final text.
// Run through scripts/bench-statistics; exits non-zero when a target is missed.
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/radio_group.h"
#include "statistics/delivery_search.h"
#include "statistics/delivery_statistics_data.h"
#include "statistics/delivery_statistics_form.h"
#include "support/bench_setup.h"
#include "support/client_timer.h"
#include "support/heartbeat.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

using namespace DeliveryStatisticsData;

namespace {

constexpr qint64 kMaxStallMs = 50;
constexpr double kTargetMs = 100.0;
constexpr double kMaxRatio = 1.5;
constexpr double kFirstRowsMs = 1000.0;

struct Sequence
{
    const char *direction;
    const char *year;
    const char *text; // typed a key at a time; "" for a choice alone
};

struct Screen
{
    TForm15 &form;
    DataGrid *rows = form.findChild<DataGrid *>(QStringLiteral("DBGrid1"));
    DataGrid *summary = form.findChild<DataGrid *>(QStringLiteral("DBGrid2"));
    QLineEdit *edit = form.findChild<QLineEdit *>(QStringLiteral("Edit1"));
    QLabel *deliveries = form.findChild<QLabel *>(QStringLiteral("Label6"));
    QLabel *animals = form.findChild<QLabel *>(QStringLiteral("Label8"));
    DeliverySearch *search = form.findChild<DeliverySearch *>();
    int totalsShown = 0;

    explicit Screen(TForm15 &f) : form(f)
    {
        QObject::connect(search, &DeliverySearch::totals, &form, [this] { ++totalsShown; });
    }

    struct Times
    {
        double firstRows = 0, complete = 0;
        qint64 stall = 0; // of the interface thread, over the whole sequence
    };
    // From t's start until the newest search's first rows are painted and until its result is complete.
    Times settle(const QElapsedTimer &t, int totalsBefore)
    {
        Times times;
        for (;;) {
            if (times.firstRows == 0 && (rows->rows()->rowCount() > 0 || !rows->isLoading())) {
                rows->viewport()->repaint();
                times.firstRows = double(t.nsecsElapsed()) / 1e6;
            }
            if (times.firstRows > 0 && !summary->isLoading() && totalsShown > totalsBefore) {
                summary->viewport()->repaint();
                deliveries->repaint();
                animals->repaint();
                times.complete = double(t.nsecsElapsed()) / 1e6;
                return times;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    void wait(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

Search searchOf(const Sequence &s, const QString &text)
{
    return {.direction = *direction(QString::fromUtf8(s.direction)),
            .descending = true,
            .text = text,
            .yearPattern = QString::fromUtf8(s.year) == QLatin1String("Teljes") ? QStringLiteral("20")
                                                                                : QString::fromUtf8(s.year)};
}

// The three statements of a search as the client runs them.
QStringList clientStatements(const Search &search)
{
    QStringList out;
    for (Statement st : {Statement::Rows, Statement::Summary, Statement::Totals}) {
        const QString text = DeliveryStatisticsData::text(search.direction, st, search.descending);
        if (!text.isEmpty())
            out << ClientTimer::withLiterals(text, parameters(text, search));
    }
    return out;
}

// Whether the settled screen is the final text's result: rows, summary and totals as the statements give
// them when run afresh.
bool settledOnFinal(Screen &screen, const Search &search)
{
    while (screen.rows->isLoading() || screen.summary->isLoading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Sql summary = run(Statement::Summary, search);
    int summaryRows = 0;
    while (summary.next())
        ++summaryRows;
    const TotalFields fields = totalFields(search.direction);
    Sql totals = run(fields.statement, search);
    totals.next();
    const QString count = totals.text(QString::fromLatin1(fields.count));
    const QString animals = totals.text(QString::fromLatin1(fields.animals));
    return screen.rows->rows()->rowCount() == count.toInt() && screen.summary->rows()->rowCount() == summaryRows &&
           screen.deliveries->text() == count && screen.animals->text() == animals;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const ConnectionParams params = BenchSetup::params();
    Database::open(params);
    BenchSetup::printMachineLoad();
    std::printf("deliveries: %s\n\n", qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM beszallitasok"))));

    const std::vector<Sequence> sequences = {
        {"Dátum", "Teljes", "2021-03-16"},       {"Tenyésztő", "Teljes", "Svinjo"}, {"Tenyésztő", "2024", "Svinjo"},
        {"Rendszám", "Teljes", "ABC-1"},         {"Helység", "Teljes", "Kecsk"},    {"Integrátor", "Teljes", "Alföldi"},
        {"Sorszám/Intra", "Teljes", "INTRA.EU"}, {"Bérvágás", "Teljes", ""},        {"Háztáji", "Teljes", ""},
    };
    const ClientTimer client(params);
    bool met = true;
    int stale = 0;
    qint64 longestStall = 0;
    Heartbeat heartbeat;

    // Types the sequence into a fresh form (pause ms after each key, -1 for none) and settles the last key.
    const auto typeSequence = [&](const Sequence &s, int pause, std::vector<std::pair<QString, Screen::Times>> *each) {
        TForm15 form;
        form.show();
        QCoreApplication::processEvents();
        Screen screen(form);
        form.findChild<QComboBox *>(QStringLiteral("ComboBox2"))->setCurrentText(QString::fromUtf8(s.year));
        heartbeat.reset();
        const QString text = QString::fromUtf8(s.text);
        const int keys = std::max<int>(1, text.size());
        Screen::Times last;
        for (int k = 0; k < keys; ++k) {
            const int before = screen.totalsShown;
            QElapsedTimer t;
            t.start();
            if (k == 0)
                form.findChild<QComboBox *>(QStringLiteral("ComboBox1"))
                    ->setCurrentText(QString::fromUtf8(s.direction));
            if (!text.isEmpty())
                screen.edit->insert(text.mid(k, 1));
            const bool lastKey = k == keys - 1;
            if (lastKey || pause >= 1000) {
                const Screen::Times times = screen.settle(t, before);
                if (each)
                    each->push_back({screen.edit->text(), times});
                if (lastKey) {
                    last = times;
                    const int after = screen.totalsShown;
                    screen.wait(300); // whatever an older key still had on its way
                    // The check below runs statements on this thread: not the form's stall.
                    last.stall = heartbeat.longestMs();
                    stale += screen.totalsShown != after;
                    stale += !settledOnFinal(screen, searchOf(s, screen.edit->text()));
                }
            }
            if (pause > 0 && !lastKey)
                screen.wait(pause >= 1000 ? 1000 : pause);
        }
        longestStall = std::max(longestStall, last.stall);
        return last;
    };

    std::printf(
        "Last key to its complete result (median of 3), beside the database's time for its three "
        "statements side by side:\n\n| search | typed ms | burst ms | database ms | ratio | rows | longest stall ms |\n"
        "|---|---|---|---|---|---|---|\n");
    for (const Sequence &s : sequences) {
        const Search final = searchOf(s, QString::fromUtf8(s.text));
        const QStringList statements = clientStatements(final);
        client.msSideBySide(statements); // warms the server's buffers as every later run finds them
        std::vector<double> typed, burst, database;
        qint64 stall = 0;
        for (int run = 0; run < 3; ++run) {
            for (const auto &[pause, times] : {std::pair{100, &typed}, std::pair{-1, &burst}}) {
                const Screen::Times result = typeSequence(s, pause, nullptr);
                times->push_back(result.complete);
                stall = std::max(stall, result.stall);
            }
            database.push_back(client.msSideBySide(statements));
        }
        const double shown = std::max(BenchSetup::median(typed), BenchSetup::median(burst)),
                     own = BenchSetup::median(database);
        const double ratio = shown / std::max(own, 1.0);
        met = met && (shown < kTargetMs || ratio <= kMaxRatio);
        std::printf("| %s \"%s\" %s | %.1f | %.1f | %.1f | %.2f | %s | %lld |\n", s.direction, s.text, s.year,
                    BenchSetup::median(typed), BenchSetup::median(burst), own, ratio,
                    qPrintable(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) t").arg(statements.first()))),
                    static_cast<long long>(stall));
        std::fflush(stdout);
    }

    std::printf("\nEach key alone (a pause of 1 s after it):\n\n| search | text | first rows ms | complete ms | "
                "database ms |\n|---|---|---|---|---|\n");
    for (const Sequence &s : sequences) {
        std::vector<std::pair<QString, Screen::Times>> each;
        typeSequence(s, 1000, &each);
        for (const auto &[text, times] : each) {
            const double own = client.msSideBySide(clientStatements(searchOf(s, text)));
            std::printf("| %s %s | \"%s\" | %.1f | %.1f | %.1f |\n", s.direction, s.year, qPrintable(text),
                        times.firstRows, times.complete, own);
            met = met && times.firstRows < kFirstRowsMs;
        }
        std::fflush(stdout);
    }

    std::printf("\nlongest stall of the interface thread: %lld ms (target under %lld)\n",
                static_cast<long long>(longestStall), static_cast<long long>(kMaxStallMs));
    std::printf("stale results shown: %d (must be 0)\n", stale);
    met = met && longestStall < kMaxStallMs && stale == 0;
    std::printf("targets: %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
