// Lists read in the background against the real database: every row in the statement's order, the grid
// usable while it fills, a new load cancelling the one in progress, the column widths of all rows at the
// end, a failing statement reported, waiting for every row, stale statements stopped on the server, lanes of
// their own, a grid closed while reading, rows taken as the server sends them.
#include "core/sql.h"
#include "forms/data_grid.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

constexpr int kRows = 30000;

// kRows batches numbered 1..kRows; the widest supplier name is on the last row, so widths measured on the
// first rows alone are narrower than the final ones.
void fillBatches()
{
    TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, db, tenyeszet) "
                                      "SELECT '2024-03-01', seq, CONCAT('Tenyésztő ', seq) FROM seq_1_to_%1")
                           .arg(kRows - 1));
    TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, db, tenyeszet) VALUES "
                                      "('2024-03-01', %1, 'Hódmezővásárhelyi Mezőgazdasági Szövetkezet')")
                           .arg(kRows));
}

RowReader::Statement batchesUpTo(int last)
{
    return [last](QSqlDatabase db) {
        Sql q(QStringLiteral("SELECT db AS n, tenyeszet FROM vagas WHERE db <= :plast ORDER BY db"), db);
        q.bind(QStringLiteral("plast"), QString::number(last)).exec();
        return q;
    };
}

// A statement that would hold its lane for a minute.
RowReader::Statement sleeping()
{
    return [](QSqlDatabase db) {
        Sql q(QStringLiteral("SELECT SLEEP(60) AS s"), db);
        q.exec();
        return q;
    };
}

void waitLoaded(DataGrid &grid) { QTRY_VERIFY_WITH_TIMEOUT(!grid.isLoading(), 20000); }

} // namespace

class TestBackgroundRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("background_rows"));
        fillBatches();
    }

    void everyRowInOrderAndWidthsOfAllRows()
    {
        DataGrid grid;
        grid.resize(600, 400);
        grid.show();
        QSignalSpy loaded(&grid, &DataGrid::loaded);
        QList<int> widthsAfterFirstRows;
        connect(grid.rows(), &QAbstractItemModel::rowsInserted, &grid, [&] {
            if (widthsAfterFirstRows.isEmpty())
                widthsAfterFirstRows << grid.columnWidth(0) << grid.columnWidth(1);
        });
        grid.loadInBackground(batchesUpTo(kRows));
        QVERIFY(grid.isLoading());
        waitLoaded(grid);
        QCOMPARE(loaded.count(), 1);

        DataGrid atOnce;
        Sql q = batchesUpTo(kRows)(QSqlDatabase());
        atOnce.load(q);
        atOnce.fitColumns();
        QCOMPARE(grid.rows()->columns(), (QStringList{"n", "tenyeszet"}));
        QCOMPARE(grid.rows()->rowCount(), kRows);
        for (const QString &column : grid.rows()->columns())
            QCOMPARE(GridClicks::column(&grid, column), GridClicks::column(&atOnce, column));
        QVERIFY(grid.rows()->isNumericColumn(0));
        QCOMPARE(grid.columnWidth(0), atOnce.columnWidth(0));
        QCOMPARE(grid.columnWidth(1), atOnce.columnWidth(1));
        QVERIFY(widthsAfterFirstRows.at(1) < grid.columnWidth(1));
        QCOMPARE(grid.current(QStringLiteral("n")), QStringLiteral("1"));
        QVERIFY(FormControls::find<QLabel>(&grid, "loadingRows")->isHidden());
    }

    // The first rows are shown and current, and the grid takes clicks, while the rest is still being read;
    // the row the user chose stays current when the rest arrives.
    void usableWhileFilling()
    {
        DataGrid grid;
        grid.resize(600, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy clicked(&grid, &DataGrid::cellClicked);
        int batches = 0;
        QString currentAtFirst, countAtFirst;
        connect(grid.rows(), &QAbstractItemModel::rowsInserted, &grid, [&] {
            if (!grid.isLoading())
                return;
            if (++batches == 1) {
                currentAtFirst = grid.current(QStringLiteral("n"));
                countAtFirst = FormControls::find<QLabel>(&grid, "loadingRows")->text();
            } else if (batches == 2) {
                GridClicks::click(&grid, 4);
                Screenshot::save(&grid, QStringLiteral("grid_loading"));
            }
        });
        grid.loadInBackground(batchesUpTo(kRows));
        waitLoaded(grid);
        QVERIFY(batches >= 3);
        QCOMPARE(currentAtFirst, QStringLiteral("1"));
        QCOMPARE(countAtFirst, QStringLiteral("Betöltés folyamatban: %1 sor").arg(RowReader::kFirstBatch));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().first().toInt(), 4);
        QCOMPARE(grid.current(QStringLiteral("n")), QStringLiteral("5"));
    }

    void newLoadCancelsTheOneInProgress_data()
    {
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("another background load") << true;
        QTest::newRow("a load at once") << false;
    }

    void newLoadCancelsTheOneInProgress()
    {
        QFETCH(bool, inBackground);
        DataGrid grid;
        grid.loadInBackground(batchesUpTo(kRows));
        if (inBackground) {
            grid.loadInBackground(batchesUpTo(3));
            waitLoaded(grid);
        } else {
            Sql q = batchesUpTo(3)(QSqlDatabase());
            grid.load(q);
            QVERIFY(!grid.isLoading());
        }
        QTest::qWait(500); // whatever the first read still hands over is dropped
        QCOMPARE(GridClicks::column(&grid, QStringLiteral("n")), (QStringList{"1", "2", "3"}));
    }

    void failureIsShownAndEndsTheLoad()
    {
        MessageBoxes boxes;
        DataGrid grid;
        grid.show();
        QSignalSpy loaded(&grid, &DataGrid::loaded);
        grid.loadInBackground([](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT nincs FROM vagas"), db);
            q.exec();
            return q;
        });
        QTRY_COMPARE(loaded.count(), 1);
        QVERIFY(!grid.isLoading());
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("Az adatok lekérdezése nem sikerült.")));
        QVERIFY(boxes.last().contains(QStringLiteral("nincs")));
        QCOMPARE(grid.rows()->rowCount(), 0);
    }

    // What "Nyomtat" and "XLS mentés" of a list still being read do: wait for all of it, or learn that it
    // never came.
    void waitingForEveryRow()
    {
        MessageBoxes boxes;
        DataGrid grid;
        grid.show();
        QVERIFY(grid.waitUntilLoaded()); // nothing loading
        grid.loadInBackground(batchesUpTo(kRows));
        QVERIFY(grid.waitUntilLoaded());
        QCOMPARE(grid.rows()->rowCount(), kRows);

        grid.loadInBackground(batchesUpTo(kRows));
        QTimer::singleShot(0, &grid, [&grid] { grid.clear(); });
        QVERIFY(!grid.waitUntilLoaded());

        grid.loadInBackground([](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT nincs FROM vagas"), db);
            q.exec();
            return q;
        });
        QVERIFY(!grid.waitUntilLoaded());
        QTRY_COMPARE(boxes.texts().size(), 1);
    }

    // A stale statement is stopped on the server: the next list of the lane does not wait for its end.
    void cancelledStatementStopsOnTheServer()
    {
        DataGrid grid;
        grid.loadInBackground(sleeping());
        QTest::qWait(300); // the server runs it now
        grid.loadInBackground(batchesUpTo(3));
        QTRY_VERIFY_WITH_TIMEOUT(!grid.isLoading(), 15000);
        QCOMPARE(GridClicks::column(&grid, QStringLiteral("n")), (QStringList{"1", "2", "3"}));
    }

    // Loads cancelled at every moment of their statement: the stop never reaches the newest one.
    void manyCancelledLoadsLeaveTheNewestWhole()
    {
        MessageBoxes boxes;
        DataGrid grid;
        for (int i = 0; i < 40; ++i) {
            grid.loadInBackground(batchesUpTo(kRows));
            QTest::qWait(i % 7);
        }
        grid.loadInBackground(batchesUpTo(kRows));
        QVERIFY(grid.waitUntilLoaded());
        QCOMPARE(grid.rows()->rowCount(), kRows);
        QVERIFY(boxes.texts().isEmpty());
    }

    // A lane of its own does not wait behind the statements of the shared one.
    void ownLaneRunsBesideTheShared()
    {
        DataGrid busy;
        busy.loadInBackground(sleeping());
        DataGrid own;
        own.setReaderLane(std::make_shared<ReaderLane>(QStringLiteral("test")));
        own.loadInBackground(batchesUpTo(2));
        QTRY_VERIFY_WITH_TIMEOUT(!own.isLoading(), 15000);
        QCOMPARE(own.rows()->rowCount(), 2);
        QVERIFY(busy.isLoading());
    }

    // Rows come as the server sends them: the first ones are in the grid while the server is still at work on
    // the statement, and clearing the grid then stops it there, so the lane is free at once.
    void firstRowsShowBeforeTheStatementEnds()
    {
        DataGrid grid;
        grid.show();
        grid.loadInBackground([](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT seq AS n, REPEAT('x', 200) AS t, IF(seq = 3000, SLEEP(60), 0) AS s "
                                 "FROM seq_1_to_3000"),
                  db);
            q.exec();
            return q;
        });
        QTRY_VERIFY_WITH_TIMEOUT(grid.rows()->rowCount() >= RowReader::kFirstBatch, 15000);
        QVERIFY(grid.isLoading());
        const QString running = QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                                               "WHERE INFO LIKE '%seq_1_to_3000%' AND ID <> CONNECTION_ID()");
        QCOMPARE(Sql::scalar(running), QStringLiteral("1"));
        QCOMPARE(grid.rows()->value(0, 0), QStringLiteral("1"));

        grid.clear();
        grid.loadInBackground(batchesUpTo(3));
        QTRY_VERIFY_WITH_TIMEOUT(!grid.isLoading(), 15000);
        QCOMPARE(GridClicks::column(&grid, QStringLiteral("n")), (QStringList{"1", "2", "3"}));
        QTRY_COMPARE(Sql::scalar(running), QStringLiteral("0"));
    }

    // The server fails after it has sent rows: the error dialog, the load ends incomplete, the lane goes on.
    void serverErrorAfterTheFirstRows()
    {
        MessageBoxes boxes;
        DataGrid grid;
        grid.show();
        grid.loadInBackground([](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT a.seq AS n, REPEAT('x', 200) AS t, "
                                 "(SELECT b.seq FROM seq_1_to_2 b WHERE a.seq >= 4000) AS v FROM seq_1_to_5000 a"),
                  db);
            q.exec();
            return q;
        });
        QVERIFY(!grid.waitUntilLoaded());
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("Az adatok lekérdezése nem sikerült.")));
        QVERIFY(boxes.last().contains(QStringLiteral("1242")));
        QVERIFY(grid.rows()->rowCount() >= RowReader::kFirstBatch);
        QVERIFY(grid.rows()->rowCount() < 4000);

        grid.loadInBackground(batchesUpTo(2));
        QVERIFY(grid.waitUntilLoaded());
        QCOMPARE(grid.rows()->rowCount(), 2);
    }

    // Values reach the server as typed, whatever quotes and backslashes they hold; a name inside a quoted
    // text of the statement is no parameter.
    void valuesAreSentAsTyped()
    {
        const QString typed = QStringLiteral("O'Brien \\' \" ; DROP TABLE vagas; -- é%_");
        DataGrid grid;
        grid.loadInBackground([typed](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT :pa AS a, ':pa' AS lit, `db` AS \"b:pa\", :pb AS b FROM vagas LIMIT 1"), db);
            q.bind(QStringLiteral("pa"), typed).bind(QStringLiteral("pb"), QString()).exec();
            return q;
        });
        QVERIFY(grid.waitUntilLoaded());
        QCOMPARE(grid.rows()->columns(), (QStringList{"a", "lit", "b:pa", "b"}));
        QCOMPARE(grid.rows()->value(0, 0), typed);
        QCOMPARE(grid.rows()->value(0, 1), QStringLiteral(":pa"));
        QCOMPARE(grid.rows()->value(0, 3), QString());
    }

    void gridClosedWhileReading()
    {
        auto grid = std::make_unique<DataGrid>();
        grid->loadInBackground(batchesUpTo(kRows));
        grid.reset();
        QTest::qWait(500);
        // the reader is free for the next list
        DataGrid next;
        next.loadInBackground(batchesUpTo(2));
        waitLoaded(next);
        QCOMPARE(next.rows()->rowCount(), 2);
    }
};

QTEST_MAIN(TestBackgroundRows)
#include "tst_background_rows.moc"
