// Rows kept as each column's distinct texts: numbering across batches, columns of mostly distinct texts,
// and the grid's rows read in the background and at once holding every text as the statement gave it.
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/text_rows.h"
#include "support/grid_clicks.h"
#include "support/test_database.h"

#include <QtTest>

class TestTextRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("text_rows")); }

    // Each column numbers its own texts; a batch carries only the texts met first in it.
    void numbersEachColumnsTextsAcrossBatches()
    {
        TextNumbering numbering(2);
        for (const char *text : {"Baja", "2024-03-01", "Apc", "Baja", "Baja", "2024-03-01"})
            numbering.add(QString::fromUtf8(text));
        QCOMPARE(numbering.rowCount(), 3);
        const TextRows first = numbering.takeBatch();
        QCOMPARE(first.rowCount(), 3);
        QCOMPARE(first.cells, (QVector<quint32>{0, 0, 1, 1, 0, 0}));
        QCOMPARE(first.newTexts, (QVector<QVector<QString>>{{"Baja", "Apc"}, {"2024-03-01", "Baja"}}));
        QCOMPARE(numbering.rowCount(), 0);

        for (const char *text : {"Apc", "", "Cegléd", "Baja", "", ""})
            numbering.add(QString::fromUtf8(text));
        const TextRows next = numbering.takeBatch();
        QCOMPARE(next.cells, (QVector<quint32>{1, 2, 2, 1, 3, 2}));
        QCOMPARE(next.newTexts, (QVector<QVector<QString>>{{"Cegléd", ""}, {""}}));
    }

    // After the trial rows a column of mostly distinct texts numbers every further text anew (no lookups);
    // a repeating column goes on sharing.
    void mostlyDistinctColumnsAreNotLookedUp()
    {
        TextNumbering numbering(2);
        for (int r = 0; r < TextNumbering::kTrialRows; ++r) {
            numbering.add(QString::number(r));
            numbering.add(QStringLiteral("Szeged"));
        }
        numbering.takeBatch();
        numbering.add(QStringLiteral("17"));
        numbering.add(QStringLiteral("Szeged"));
        const TextRows later = numbering.takeBatch();
        QCOMPARE(later.cells, (QVector<quint32>{quint32(TextNumbering::kTrialRows), 0}));
        QCOMPARE(later.newTexts, (QVector<QVector<QString>>{{"17"}, {}}));
    }

    void gridHoldsEveryText_data()
    {
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("read in the background") << true;
        QTest::newRow("read at once") << false;
    }

    // 30,000 rows over several batches: a column of distinct numbers, one of three days, one of seven
    // breeders and NULL; every text as the statement gave it, each repeated text kept once.
    void gridHoldsEveryText()
    {
        QFETCH(bool, inBackground);
        TestDatabase::reset();
        TestDatabase::exec(
            QStringLiteral("INSERT INTO vagas (datum, db, tenyeszet) SELECT CONCAT('2024-03-0', 1 + seq % 3), "
                           "seq, CONCAT('Tenyésztő ', seq % 7) FROM seq_1_to_30000"));
        const auto statement = [](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT db, datum, IF(db % 5 = 0, NULL, tenyeszet) AS nev FROM vagas ORDER BY db"),
                  db);
            q.exec();
            return q;
        };
        DataGrid grid;
        if (inBackground) {
            grid.loadInBackground(statement);
            QVERIFY(grid.waitUntilLoaded());
        } else {
            Sql q = statement(QSqlDatabase());
            grid.load(q);
        }
        QStringList numbers, days, names;
        for (int seq = 1; seq <= 30000; ++seq) {
            numbers << QString::number(seq);
            days << QStringLiteral("2024-03-0%1").arg(1 + seq % 3);
            names << (seq % 5 == 0 ? QString() : QStringLiteral("Tenyésztő %1").arg(seq % 7));
        }
        QCOMPARE(GridClicks::column(&grid, QStringLiteral("db")), numbers);
        QCOMPARE(GridClicks::column(&grid, QStringLiteral("datum")), days);
        QCOMPARE(GridClicks::column(&grid, QStringLiteral("nev")), names);
        const QVector<QVector<QString>> &texts = grid.rows()->texts();
        QCOMPARE(texts.at(1).size(), 3);
        QCOMPARE(texts.at(2).size(), 8);
    }
};

QTEST_MAIN(TestTextRows)
#include "tst_text_rows.moc"
