// Deliveries and their slaughter batches against the real database: sums, the "fully slaughtered" mark,
// date prefixes, the contract mark, the day's running serial numbers, and what the lock decides: two
// workstations handing over the same animals at once, several handing over different deliveries at once, a
// count changed or a delivery deleted meanwhile, a delivery held by another workstation.
#include "core/app_error.h"
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "production/deliveries.h"
#include "support/production_rows.h"
#include "support/test_database.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <tuple>

namespace {

// Adds a delivery of db animals for the given day. Without a fourth argument the contract mark is
// set to a null text, so a test that needs a marked delivery has to pass one.
void addDelivery(const QString &id, const QString &datum, int db, const QString &bervagas = QString())
{
    ProductionRows::Delivery d(id);
    d.on(datum).count(db);
    d.bervagas = bervagas;
    ProductionRows::addDelivery(d);
}

// Builds a batch whose slaughter day is fixed at 2024-03-05, one day after the usual delivery day
// here, so all batches share one day's numbering unless a test overwrites datum. The count is kept
// as text, which is why a test can also put a word in it.
Deliveries::Batch batch(const QString &id, int db)
{
    Deliveries::Batch b;
    b.datum = QStringLiteral("2024-03-05");
    b.kod = QStringLiteral("12");
    b.sorszIntra = id;
    b.tenyeszet = QStringLiteral("Kiss Tanya");
    b.cim = QStringLiteral("Bácsalmás");
    b.animals = QString::number(db);
    b.bdatum = QStringLiteral("2024-03-04");
    b.szallas = QStringLiteral("2");
    return b;
}

// Hands the batch over as the form does: with what it showed as handed over so far.
Deliveries::Handover handOver(const Deliveries::Batch &b, const QString &delivered, QSqlDatabase db = QSqlDatabase())
{
    // The handed-over figure is read just before recording, so it matches the database as long as
    // nobody else records for the same delivery in between. Tests that need an outdated figure
    // call recordBatch directly and pass their own. The db argument goes to both calls, so the
    // reading and the recording run on the same connection.
    return Deliveries::recordBatch(b, delivered, Deliveries::handedOverCount(b.sorszIntra, db), db);
}

QStringList pendingIds()
{
    Sql q = Deliveries::pending();
    QStringList ids;
    while (q.next())
        ids << q.text(QStringLiteral("sorsz_intra"));
    return ids;
}

} // namespace

// All tests work on one database that is created once; init resets it before each test, so literal
// identifiers and fixed dates can be used without clashing. The connection parameters are kept
// because threads open their own named connections: a QSqlDatabase connection may only be used in
// the thread that created it.
class TestDeliveries : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    void initTestCase() { params = TestDatabase::create(QStringLiteral("deliveries")); }
    void init() { TestDatabase::reset(); }

    void deliveryWithoutBatchesHasNothingHandedOver()
    {
        addDelivery(QStringLiteral("AB100"), QStringLiteral("2024-03-04"), 40);
        // With no batch recorded the figure is an empty text, not "0". A caller that does
        // arithmetic with it has to treat empty as zero.
        QCOMPARE(Deliveries::handedOverCount(QStringLiteral("AB100")), QString());
        QCOMPARE(pendingIds(), QStringList{"AB100"});
    }

    void markedExactlyWhenTheTotalIsReached_data()
    {
        QTest::addColumn<QList<int>>("batches");
        QTest::addColumn<QList<bool>>("marked");
        QTest::addColumn<QString>("sum");
        // The figure goes from empty to 30 and then to 50, so only the second batch sets the mark.
        QTest::newRow("30 then 20 of 50") << QList<int>{30, 20} << QList<bool>{false, true} << "50";
        // 30 + 25 = 55 passes 50 without ever being equal to it. The batch is still recorded, but
        // the delivery stays unmarked and pending: the mark needs an exact match, not "at least".
        QTest::newRow("30 then 25 of 50") << QList<int>{30, 25} << QList<bool>{false, false} << "55";
        QTest::newRow("all 50 at once") << QList<int>{50} << QList<bool>{true} << "50";
    }

    void markedExactlyWhenTheTotalIsReached()
    {
        QFETCH(QList<int>, batches);
        QFETCH(QList<bool>, marked);
        QFETCH(QString, sum);
        addDelivery(QStringLiteral("AB200"), QStringLiteral("2024-03-04"), 50);
        // A second delivery that gets no batch. It must still read "N" at the end, which shows
        // that the mark is written to the matching identifier only.
        addDelivery(QStringLiteral("AB201"), QStringLiteral("2024-03-03"), 10);
        for (int i = 0; i < batches.size(); ++i) {
            // The delivered total stays "50" for every batch, while the helper reads the sum so
            // far again each time: in the first case the second call passes 30.
            const Deliveries::Handover h = handOver(batch(QStringLiteral("AB200"), batches[i]), QStringLiteral("50"));
            QCOMPARE(h.outcome, Deliveries::Handover::Outcome::Recorded);
            QCOMPARE(h.marked, marked[i]);
        }
        QCOMPARE(Deliveries::handedOverCount(QStringLiteral("AB200")), sum);
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB200")),
                 marked.last() ? QStringLiteral("Y") : QStringLiteral("N"));
        // The pending list and the mark have to agree: a delivery leaves the list exactly when it
        // is marked.
        QCOMPARE(pendingIds().contains(QStringLiteral("AB200")), !marked.last());
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB201")), QStringLiteral("N"));
        // "Y" is the letter of this column: asking for "I" finds nothing
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM beszallitasok WHERE levagott = 'I'")),
                 QStringLiteral("0"));
    }

    void batchIsStoredAsGiven()
    {
        addDelivery(QStringLiteral("INTRA.EU.12345"), QStringLiteral("2024-03-04"), 40, QStringLiteral("Bérvágás"));
        Deliveries::Batch b = batch(QStringLiteral("INTRA.EU.12345"), 40);
        b.bervagas = QStringLiteral("Bérvágás");
        // Leading, inner and trailing spaces are there to be kept; the row read back must hold the
        // same text untrimmed.
        b.szallas = QStringLiteral(" 2 5 ");
        handOver(b, QStringLiteral("40"));
        // Nine of the ten columns come from the batch itself. The serial range does not: the table
        // is empty after the reset, so 40 animals get "1 - 40".
        Sql q(
            QStringLiteral("SELECT datum,kod,sorsz_intra,tenyeszet,cim,db,bdatum,szallas,sorszam,bervagas FROM vagas"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE((QStringList{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6), q.text(7),
                              q.text(8), q.text(9)}),
                 (QStringList{"2024-03-05", "12", "INTRA.EU.12345", "Kiss Tanya", QStringLiteral("Bácsalmás"), "40",
                              "2024-03-04", " 2 5 ", "1 - 40", QStringLiteral("Bérvágás")}));
    }

    // The serials continue the slaughter day's numbering as the rows hold it (an earlier opening of the form,
    // another workstation, an older program): a new day starts at 1.
    void serialsContinueTheDaysNumbering()
    {
        // These rows have no delivery behind them, so the numbering can only come from the batch
        // rows of the day. The day before holds a higher number, 700, which would show up at once
        // if days were mixed.
        TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db, sorszam) VALUES "
                                          "('2024-03-05', 'EARLIER', 649, '1 - 649'), "
                                          "('2024-03-04', 'DAY-BEFORE', 700, '1 - 700')"));
        // The day's highest serial is 649, so 20 animals take 650 to 669 and the next 15 take 670
        // to 684. The 6th of March starts at 1. Going back to the 5th continues at 685, and a
        // single animal still gets a range with both ends.
        const QList<std::tuple<QString, QString, int, QString>> batches{
            {"AB600", "2024-03-05", 20, "650 - 669"},
            {"AB601", "2024-03-05", 15, "670 - 684"},
            {"AB602", "2024-03-06", 10, "1 - 10"},
            {"AB603", "2024-03-05", 1, "685 - 685"},
        };
        for (const auto &[id, day, count, range] : batches) {
            // All deliveries are dated the 4th while the batches carry their own day, so the
            // numbering must follow the batch's date and not the delivery's. None of the counts
            // reaches 40, so no delivery is completed here.
            addDelivery(id, QStringLiteral("2024-03-04"), 40);
            Deliveries::Batch b = batch(id, count);
            b.datum = day;
            // The range is checked twice, as returned to the caller and as stored in the row,
            // because the two must not differ.
            QCOMPARE(handOver(b, QStringLiteral("40")).sorszam, range);
            QCOMPARE(Sql::scalar(QStringLiteral("SELECT sorszam FROM vagas WHERE sorsz_intra = :psorszi"),
                                 {{QStringLiteral("psorszi"), id}}),
                     range);
        }
    }

    // Four workstations hand over batches of four deliveries on one day at the same moments: every animal of
    // the day gets its own number, and the numbers run without a gap.
    void workstationsAtOnceNeverShareASerial()
    {
        // Four stations with five batches of three animals make 20 rows and 60 serials, so a
        // correct run covers 1 to 60.
        constexpr int kStations = 4, kRounds = 5, kCount = 3;
        QSemaphore ready, go;
        QList<QThread *> threads;
        for (int i = 0; i < kStations; ++i) {
            // Each station has a delivery of its own, so its handed-over figure cannot be outdated
            // by the others; what they compete for is the day's numbering. The count of 15 is what
            // five batches of three add up to.
            addDelivery(QStringLiteral("PAR%1").arg(i), QStringLiteral("2024-03-04"), kRounds * kCount);
            // The index is captured by value because the loop goes on changing it while the
            // threads run. Everything else is captured by reference and has to outlive them.
            threads << QThread::create([&, i] {
                const QString name = QStringLiteral("station%1").arg(i);
                {
                    // The handle lives in an inner block so that it is gone before removeDatabase:
                    // Qt requires that no QSqlDatabase object still refers to a connection when it
                    // is removed.
                    QSqlDatabase db = Database::openNamed(params, name);
                    for (int round = 0; round < kRounds; ++round) {
                        ready.release();
                        go.acquire();
                        handOver(batch(QStringLiteral("PAR%1").arg(i), kCount), QString::number(kRounds * kCount), db);
                    }
                }
                QSqlDatabase::removeDatabase(name);
            });
            threads.last()->start();
        }
        for (int round = 0; round < kRounds; ++round) {
            ready.acquire(kStations);
            go.release(kStations);
        }
        for (QThread *t : threads) {
            QVERIFY(t->wait(60000));
            delete t;
        }
        // The ranges are turned into number pairs before sorting. As text, "10 - 12" would come
        // before "4 - 6" and the walk below would report a gap that is not there.
        QList<std::pair<int, int>> ranges;
        for (const QString &r : TestDatabase::rows(QStringLiteral("SELECT sorszam FROM vagas")))
            ranges << std::pair{r.section(QStringLiteral(" - "), 0, 0).toInt(),
                                r.section(QStringLiteral(" - "), 1).toInt()};
        std::sort(ranges.begin(), ranges.end());
        QCOMPARE(ranges.size(), kStations * kRounds);
        // Each range must begin right after the previous one, so one comparison finds both faults:
        // a shared serial makes first too small, a gap makes it too large. The expected walk is
        // 1-3, 4-6 and so on up to 58-60.
        int next = 1;
        for (const auto &[first, last] : ranges) {
            QCOMPARE(first, next);
            QCOMPARE(last, first + kCount - 1);
            next = last + 1;
        }
    }

    void refusedBatchLeavesNothingBehind()
    {
        addDelivery(QStringLiteral("AB300"), QStringLiteral("2024-03-04"), 40);
        // The zero is only a placeholder; the next line replaces the count with a word that is not
        // a number, which has to make the recording throw.
        Deliveries::Batch b = batch(QStringLiteral("AB300"), 0);
        b.animals = QStringLiteral("negyven");
        QVERIFY_THROWS_EXCEPTION(std::exception, handOver(b, QStringLiteral("40")));
        // After the exception there must be neither a batch row nor a mark, so a failed recording
        // cannot leave the delivery half changed.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas")), QStringLiteral("0"));
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB300")), QStringLiteral("N"));
    }

    void datePrefixesSelectYearsAndMonths()
    {
        // The dates sit on the edges: the last day of the previous year, the first and last day of
        // March, and the first day of April. A prefix that reaches one day too far would change
        // the lists below.
        addDelivery(QStringLiteral("A1"), QStringLiteral("2023-12-31"), 1);
        addDelivery(QStringLiteral("A2"), QStringLiteral("2024-03-01"), 1);
        addDelivery(QStringLiteral("A3"), QStringLiteral("2024-03-31"), 1);
        addDelivery(QStringLiteral("A4"), QStringLiteral("2024-04-01"), 1);
        const auto ids = [](const QString &pattern) {
            // The pattern is matched against the date written as year-month-day, so a year or a
            // year and month works as a prefix. The order by date keeps the expected lists fixed.
            Sql q(QStringLiteral("SELECT sorsz_intra FROM beszallitasok WHERE datum LIKE :pdatum ORDER BY datum"));
            q.bind(QStringLiteral("pdatum"), pattern).exec();
            QStringList out;
            while (q.next())
                out << q.text(0);
            return out;
        };
        QCOMPARE(ids(QStringLiteral("2024%")), (QStringList{"A2", "A3", "A4"}));
        QCOMPARE(ids(QStringLiteral("2024-03%")), (QStringList{"A2", "A3"}));
        QCOMPARE(ids(QStringLiteral("2024-03-31%")), QStringList{"A3"});
    }

    void contractMarkKeepsItsAccents()
    {
        addDelivery(QStringLiteral("B1"), QStringLiteral("2024-03-01"), 5, QStringLiteral("Bérvágás"));
        addDelivery(QStringLiteral("B2"), QStringLiteral("2024-03-01"), 5);
        // The condition is joined into the statement as it stands, so it must be fixed text with
        // the placeholder :p in it; only the value is bound. Each hit is returned with its mark,
        // so the accents are checked on the way back as well as in the comparison.
        const auto ids = [](const QString &where, const QString &value) {
            Sql q(QStringLiteral("SELECT sorsz_intra, bervagas FROM beszallitasok WHERE ") + where);
            q.bind(QStringLiteral("p"), value).exec();
            QStringList out;
            while (q.next())
                out << q.text(0) + QLatin1Char('=') + q.text(1);
            return out;
        };
        QCOMPARE(ids(QStringLiteral("bervagas = :p"), QStringLiteral("Bérvágás")),
                 QStringList{QStringLiteral("B1=Bérvágás")});
        QCOMPARE(ids(QStringLiteral("bervagas LIKE :p"), QStringLiteral("%Bérvágás%")),
                 QStringList{QStringLiteral("B1=Bérvágás")});
    }

    void likeLiteralMatchesOnlyItself()
    {
        // In LIKE an underscore stands for any one character, so "A_1" used as a raw pattern would
        // also match AB1 and the joined result would hold two identifiers. The literal form has to
        // return just one.
        addDelivery(QStringLiteral("A_1"), QStringLiteral("2024-03-01"), 5);
        addDelivery(QStringLiteral("AB1"), QStringLiteral("2024-03-01"), 5);
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT GROUP_CONCAT(sorsz_intra) FROM beszallitasok WHERE sorsz_intra LIKE :p"),
                        {{QStringLiteral("p"), TextValues::likeLiteral(QStringLiteral("A_1"))}}),
            QStringLiteral("A_1"));
    }

    // Two workstations both show 50 of 50 left and press "Rögzít" at the same moment: the lock lets one store
    // its batch and complete the delivery; the other stores nothing and learns that all 50 are handed over.
    void twoWorkstationsHandOverTheSameAnimals()
    {
        addDelivery(QStringLiteral("RACE1"), QStringLiteral("2024-03-04"), 50);
        QSemaphore ready, go;
        // Both slots start as Gone, an outcome this test does not expect, so a slot its thread
        // never filled cannot pass for a result. The list has its full size before the threads
        // start, and each thread writes only its own index.
        QList<Deliveries::Handover> results(2, {Deliveries::Handover::Outcome::Gone});
        QList<QThread *> threads;
        for (int i = 0; i < 2; ++i) {
            threads << QThread::create([&, i] {
                const QString name = QStringLiteral("workstation%1").arg(i);
                {
                    // The connection is opened before the thread reports ready, so when both are
                    // let go only the recording itself remains to be done and the two calls
                    // overlap as closely as possible.
                    QSqlDatabase db = Database::openNamed(params, name);
                    ready.release();
                    go.acquire();
                    // The figure "0" is passed directly instead of using handOver, since a fresh
                    // reading by the slower station could already return 50 and there would be no
                    // conflict to test. It also shows that "0" is accepted for a delivery without
                    // batches, whose figure is otherwise empty.
                    results[i] = Deliveries::recordBatch(batch(QStringLiteral("RACE1"), 50), QStringLiteral("50"),
                                                         QStringLiteral("0"), db);
                    db.close();
                }
                QSqlDatabase::removeDatabase(name);
            });
            threads.last()->start();
        }
        ready.acquire(2);
        go.release(2);
        for (QThread *t : threads) {
            QVERIFY(t->wait(30000));
            delete t;
        }
        // Either thread may win. If the first did not record, the second is assumed to have done
        // so, and the next check confirms it; this also fails when neither recorded. The loser
        // must report Changed, which rules out both having recorded.
        const int stored = results.at(0).outcome == Deliveries::Handover::Outcome::Recorded ? 0 : 1;
        QCOMPARE(results.at(stored).outcome, Deliveries::Handover::Outcome::Recorded);
        QVERIFY(results.at(stored).marked);
        QCOMPARE(results.at(1 - stored).outcome, Deliveries::Handover::Outcome::Changed);
        QCOMPARE(results.at(1 - stored).handedOver, QStringLiteral("50"));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas")), QStringLiteral("1"));
        QCOMPARE(ProductionRows::levagott(QStringLiteral("RACE1")), QStringLiteral("Y"));
    }

    // What the form showed no longer holds: nothing is stored, and the form learns the database's figures.
    void staleFiguresStoreNothing_data()
    {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("handedOver");
        QTest::newRow("another batch meanwhile") << "0" << false << int(Deliveries::Handover::Outcome::Changed) << "15";
        // The figure seen is higher than the real 15, so the comparison has to be for equality; a
        // check that only looks for newly added batches would let this through.
        QTest::newRow("seen more than there is")
            << "25" << false << int(Deliveries::Handover::Outcome::Changed) << "15";
        // The figure seen, 15, agrees with the batch already stored, so only the missing delivery
        // row can cause the refusal. The figure returned is then empty, although the batch row is
        // still in the table.
        QTest::newRow("delivery deleted") << "15" << true << int(Deliveries::Handover::Outcome::Gone) << "";
    }
    void staleFiguresStoreNothing()
    {
        QFETCH(QString, seen);
        QFETCH(bool, deleted);
        QFETCH(int, outcome);
        QFETCH(QString, handedOver);
        addDelivery(QStringLiteral("AB400"), QStringLiteral("2024-03-04"), 40);
        // One batch of 15 goes in normally and stays as the only row to the end, whichever way the
        // second call is refused.
        handOver(batch(QStringLiteral("AB400"), 15), QStringLiteral("40"));
        if (deleted)
            TestDatabase::exec(QStringLiteral("DELETE FROM beszallitasok WHERE sorsz_intra = 'AB400'"));
        // If it were accepted, 15 + 25 would make the full 40 and set the mark. The checks for no
        // mark and a single row therefore show that the refusal came before any writing.
        const Deliveries::Handover h =
            Deliveries::recordBatch(batch(QStringLiteral("AB400"), 25), QStringLiteral("40"), seen);
        QCOMPARE(int(h.outcome), outcome);
        QCOMPARE(h.handedOver, handedOver);
        QVERIFY(!h.marked);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas")), QStringLiteral("1"));
    }

    // Another workstation holds the delivery's rows (its recording is under way): this one waits a few
    // seconds, not the server's 50, then says so and stores nothing.
    void deliveryHeldElsewhereIsWaitedForBriefly()
    {
        addDelivery(QStringLiteral("AB500"), QStringLiteral("2024-03-04"), 40);
        QSqlDatabase other = Database::openNamed(params, QStringLiteral("holder"));
        {
            Transaction holding(other);
            // FOR UPDATE keeps the row locked until its transaction ends. It runs on a second
            // connection because a session does not block itself.
            Sql(QStringLiteral("SELECT ID FROM beszallitasok WHERE sorsz_intra = 'AB500' FOR UPDATE"), other).exec();
            QElapsedTimer waited;
            waited.start();
            try {
                handOver(batch(QStringLiteral("AB500"), 40), QStringLiteral("40"));
                QFAIL("stored while another workstation held the delivery");
            } catch (const AppError &e) {
                QVERIFY2(e.message().contains(QStringLiteral("másik munkaállomás éppen rögzíti")),
                         qPrintable(e.text()));
            }
            // The limit of 15000 ms leaves room for a slow machine but lies well below the
            // server's 50 seconds, so a wait that ran into the server's own limit would fail here.
            QVERIFY2(waited.elapsed() < 15000, qPrintable(QString::number(waited.elapsed())));
        }
        other.close();
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas")), QStringLiteral("0"));
        // Once the other transaction has ended, the same batch goes through on the same
        // connection, so the failed attempt left neither a partial row nor a connection that
        // cannot be used.
        QCOMPARE(handOver(batch(QStringLiteral("AB500"), 40), QStringLiteral("40")).outcome,
                 Deliveries::Handover::Outcome::Recorded);
    }
};

// No widgets are used, so the application object without a GUI is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestDeliveries)
#include "tst_deliveries.moc"
