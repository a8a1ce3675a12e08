// Equal texts of a list's column kept once: in a batch, across batches, in the grid's rows read in the
// background and read at once; texts never change, columns of mostly distinct texts are left alone.
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/shared_texts.h"
#include "support/test_database.h"

#include <QtTest>

namespace {

bool sameCopy(const QString &a, const QString &b) { return a.constData() == b.constData(); }

// Texts made afresh, so equal texts start as separate copies.
QString fresh(const QString &text) { return QString(text.constData(), text.size()); }

} // namespace

class TestSharedTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("shared_texts")); }

    void equalTextsOfAColumnShareOneCopy()
    {
        SharedTexts shared(2);
        // two columns, three rows; "Baja" in both columns
        QVector<QString> first = {fresh("Baja"), fresh("2024-03-01"), fresh("Apc"),
                                  fresh("Baja"), fresh("Baja"),       fresh("2024-03-01")};
        const QVector<QString> texts = first;
        shared.share(first);
        QCOMPARE(first, texts);
        QVERIFY(sameCopy(first.at(0), first.at(4)));
        QVERIFY(sameCopy(first.at(1), first.at(5)));
        QVERIFY(!sameCopy(first.at(0), first.at(3))); // another column
        QVector<QString> next = {fresh("Apc"), fresh("Baja")};
        shared.share(next);
        QVERIFY(sameCopy(next.at(0), first.at(2)));
        QVERIFY(sameCopy(next.at(1), first.at(3)));
    }

    // A column whose first rows are mostly distinct (IDs) stops being looked up; a repeating one goes on.
    void mostlyDistinctColumnsAreLeftAsTheyCome()
    {
        SharedTexts shared(2);
        QVector<QString> cells;
        for (int r = 0; r < SharedTexts::kTrialRows; ++r)
            cells << QString::number(r) << QStringLiteral("Szeged");
        shared.share(cells);
        QVector<QString> later = {fresh("17"), fresh("Szeged")};
        shared.share(later);
        QCOMPARE(later, (QVector<QString>{"17", "Szeged"}));
        QVERIFY(!sameCopy(later.at(0), cells.at(34)));
        QVERIFY(sameCopy(later.at(1), cells.at(1)));
    }

    void gridRowsShareTheirTexts_data()
    {
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("read in the background") << true;
        QTest::newRow("read at once") << false;
    }

    void gridRowsShareTheirTexts()
    {
        QFETCH(bool, inBackground);
        TestDatabase::reset();
        TestDatabase::exec(
            QStringLiteral("INSERT INTO vagas (datum, db, tenyeszet) SELECT CONCAT('2024-03-0', 1 + seq % 3), "
                           "seq, CONCAT('Tenyésztő ', seq % 7) FROM seq_1_to_30000"));
        const auto statement = [](QSqlDatabase db) {
            Sql q(QStringLiteral("SELECT db, datum, tenyeszet FROM vagas ORDER BY db"), db);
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
        const TextTableModel &rows = *grid.rows();
        QCOMPARE(rows.rowCount(), 30000);
        QCOMPARE(rows.value(29999, 0), QStringLiteral("30000"));
        QCOMPARE(rows.value(29999, 1), QStringLiteral("2024-03-01"));
        QCOMPARE(rows.value(29999, 2), QStringLiteral("Tenyésztő 5"));
        // rows 3 apart (and the last batch's with the first's) hold the same day; 7 apart the same breeder
        QVERIFY(sameCopy(rows.value(0, 1), rows.value(3, 1)));
        QVERIFY(sameCopy(rows.value(2, 1), rows.value(29999, 1)));
        QVERIFY(sameCopy(rows.value(0, 2), rows.value(29400, 2)));
    }
};

QTEST_MAIN(TestSharedTexts)
#include "tst_shared_texts.moc"
