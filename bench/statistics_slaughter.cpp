// The slaughter statistics form (TForm37) on "ten busy years": from "Keres" to its first rows painted and
// its total shown, for every kind of slaughter with a month ("2024-03"), a one-month range (2024-03-01 to
// 2024-03-31) and a year ("2024"), median of several runs, beside the database's own time for the same two
// statements run one after the other through the mariadb client. A 10 ms heartbeat timer records the
// interface thread's longest stall meanwhile. Run through scripts/bench-statistics; exits non-zero when a
// month or a range takes 200 ms or more, or a year more than 1.5 times the database's time.
#include "core/app_error.h"
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "statistics/slaughter_statistics_data.h"
#include "statistics/slaughter_statistics_form.h"
#include "support/bench_setup.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using SlaughterStatisticsData::Days;

namespace {

constexpr int kRuns = 5;
constexpr int kClientRepeats = 3; // the statements repeated in one client run, against its start-up time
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

// The longest interval between two ticks of a 10 ms timer on the interface thread since the last reset.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(10);
        reset();
    }
    void reset()
    {
        m_clock.start();
        m_longest = 0;
    }
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed()); }

private:
    void tick()
    {
        m_longest = std::max(m_longest, m_clock.elapsed());
        m_clock.restart();
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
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

QString literal(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

// The statement as the client runs it: its parameters written in as literals.
QString withLiterals(const SlaughterStatisticsData::Statement &s)
{
    auto params = s.params;
    std::sort(params.begin(), params.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    QString text = s.text;
    for (const auto &[name, value] : params)
        text.replace(QLatin1Char(':') + name, literal(value));
    return text;
}

double clientSeconds(const ConnectionParams &p, const QString &sql, const QTemporaryDir &dir)
{
    const QString input = dir.filePath(QStringLiteral("statements.sql"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("cannot write ") + input);
    file.write(sql.toUtf8());
    file.close();
    return BenchSetup::medianSeconds(kRuns, [&] {
        BenchSetup::runClient(p, {QStringLiteral("--batch"), QStringLiteral("--default-character-set=utf8mb4")}, input,
                              QStringLiteral("/dev/null"));
    });
}

// The database's time for the rows and the total statement, one after the other, through the mariadb
// client: a run with the pair repeated, less a run with a trivial statement, per pair.
double databaseMs(const ConnectionParams &p, int kind, const Search &search, const QTemporaryDir &dir,
                  double startupSeconds)
{
    const Days days = search.days();
    const QString pair = withLiterals(SlaughterStatisticsData::rows(kind, days)) + QStringLiteral(";\n") +
                         withLiterals(SlaughterStatisticsData::total(kind, days)) + QStringLiteral(";\n");
    return (clientSeconds(p, pair.repeated(kClientRepeats), dir) - startupSeconds) * 1000.0 / kClientRepeats;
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
    QTemporaryDir dir;
    const double startup = clientSeconds(params, QStringLiteral("SELECT 1;\n"), dir);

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
            press(form, search); // warms the server's buffers as every later run finds them
            heartbeat.reset();
            std::vector<Shown> runs;
            for (int i = 0; i < kRuns; ++i)
                runs.push_back(press(form, search));
            const qint64 stall = heartbeat.longestMs();
            std::sort(runs.begin(), runs.end(), [](const Shown &a, const Shown &b) { return a.complete < b.complete; });
            const Shown &median = runs[kRuns / 2];
            std::vector<double> firsts;
            for (const Shown &r : runs)
                firsts.push_back(r.firstRows);
            std::sort(firsts.begin(), firsts.end());
            const double database = databaseMs(params, kind, search, dir, startup);
            const double ratio = median.complete / std::max(database, 1.0);
            std::printf("| %s | %s | %d | %s | %.1f | %.1f | %.1f | %.2f | %lld |\n", qPrintable(kinds->itemText(kind)),
                        search.name, median.rows, qPrintable(median.total), firsts[kRuns / 2], median.complete,
                        database, ratio, static_cast<long long>(stall));
            std::fflush(stdout);
            const bool year = QByteArray(search.name).startsWith("year");
            met = met && (year ? ratio <= kMaxRatio : median.complete < kTargetMs);
            longestStall = std::max(longestStall, stall);
        }
    }
    std::printf("\nclient start-up subtracted: %.1f ms; longest stall of the interface thread: %lld ms\n",
                startup * 1000.0, static_cast<long long>(longestStall));
    std::printf("targets: month and range under %.0f ms, a year within %.1fx the database's time: %s\n", kTargetMs,
                kMaxRatio, met ? "met" : "MISSED");
    return met ? 0 : 1;
}
