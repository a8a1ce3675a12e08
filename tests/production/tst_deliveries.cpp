// Deliveries and their slaughter batches against the real database: sums, the "fully slaughtered" mark,
// date prefixes, the contract mark, and two workstations handing over at once.
#include "core/sql.h"
#include "core/text_values.h"
#include "production/deliveries.h"
#include "support/production_rows.h"
#include "support/test_database.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

namespace {

void addDelivery(const QString &id, const QString &datum, int db, const QString &bervagas = QString())
{
    ProductionRows::Delivery d(id);
    d.on(datum).count(db);
    d.bervagas = bervagas;
    ProductionRows::addDelivery(d);
}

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
    b.sorszam = QStringLiteral("1 - %1").arg(db);
    return b;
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
        QCOMPARE(Deliveries::handedOverCount(QStringLiteral("AB100")), QString());
        QCOMPARE(pendingIds(), QStringList{"AB100"});
    }

    void markedExactlyWhenTheTotalIsReached_data()
    {
        QTest::addColumn<QList<int>>("batches");
        QTest::addColumn<QList<bool>>("marked");
        QTest::addColumn<QString>("sum");
        QTest::newRow("30 then 20 of 50") << QList<int>{30, 20} << QList<bool>{false, true} << "50";
        QTest::newRow("30 then 25 of 50") << QList<int>{30, 25} << QList<bool>{false, false} << "55";
        QTest::newRow("all 50 at once") << QList<int>{50} << QList<bool>{true} << "50";
    }

    void markedExactlyWhenTheTotalIsReached()
    {
        QFETCH(QList<int>, batches);
        QFETCH(QList<bool>, marked);
        QFETCH(QString, sum);
        addDelivery(QStringLiteral("AB200"), QStringLiteral("2024-03-04"), 50);
        addDelivery(QStringLiteral("AB201"), QStringLiteral("2024-03-03"), 10);
        for (int i = 0; i < batches.size(); ++i)
            QCOMPARE(Deliveries::recordBatch(batch(QStringLiteral("AB200"), batches[i]), QStringLiteral("50")),
                     marked[i]);
        QCOMPARE(Deliveries::handedOverCount(QStringLiteral("AB200")), sum);
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB200")),
                 marked.last() ? QStringLiteral("Y") : QStringLiteral("N"));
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
        b.szallas = QStringLiteral(" 2 5 ");
        Deliveries::recordBatch(b, QStringLiteral("40"));
        Sql q(
            QStringLiteral("SELECT datum,kod,sorsz_intra,tenyeszet,cim,db,bdatum,szallas,sorszam,bervagas FROM vagas"));
        q.exec();
        QVERIFY(q.next());
        QCOMPARE((QStringList{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6), q.text(7),
                              q.text(8), q.text(9)}),
                 (QStringList{"2024-03-05", "12", "INTRA.EU.12345", "Kiss Tanya", QStringLiteral("Bácsalmás"), "40",
                              "2024-03-04", " 2 5 ", "1 - 40", QStringLiteral("Bérvágás")}));
    }

    void refusedBatchLeavesNothingBehind()
    {
        addDelivery(QStringLiteral("AB300"), QStringLiteral("2024-03-04"), 40);
        Deliveries::Batch b = batch(QStringLiteral("AB300"), 0);
        b.animals = QStringLiteral("negyven");
        QVERIFY_THROWS_EXCEPTION(std::exception, Deliveries::recordBatch(b, QStringLiteral("40")));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas")), QStringLiteral("0"));
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB300")), QStringLiteral("N"));
    }

    void datePrefixesSelectYearsAndMonths()
    {
        addDelivery(QStringLiteral("A1"), QStringLiteral("2023-12-31"), 1);
        addDelivery(QStringLiteral("A2"), QStringLiteral("2024-03-01"), 1);
        addDelivery(QStringLiteral("A3"), QStringLiteral("2024-03-31"), 1);
        addDelivery(QStringLiteral("A4"), QStringLiteral("2024-04-01"), 1);
        const auto ids = [](const QString &pattern) {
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
        addDelivery(QStringLiteral("A_1"), QStringLiteral("2024-03-01"), 5);
        addDelivery(QStringLiteral("AB1"), QStringLiteral("2024-03-01"), 5);
        QCOMPARE(
            Sql::scalar(QStringLiteral("SELECT GROUP_CONCAT(sorsz_intra) FROM beszallitasok WHERE sorsz_intra LIKE :p"),
                        {{QStringLiteral("p"), TextValues::likeLiteral(QStringLiteral("A_1"))}}),
            QStringLiteral("A_1"));
    }

    // Two workstations hand over the last 20 and 30 of a delivery of 50 at the same moment: exactly one
    // of them completes it, and the delivery ends up marked.
    void twoWorkstationsAtOnce()
    {
        addDelivery(QStringLiteral("RACE1"), QStringLiteral("2024-03-04"), 50);
        QSemaphore ready, go;
        QList<bool> results(2);
        QList<QThread *> threads;
        const QList<int> counts{20, 30};
        for (int i = 0; i < 2; ++i) {
            threads << QThread::create([&, i] {
                const QString name = QStringLiteral("workstation%1").arg(i);
                {
                    QSqlDatabase db = Database::openNamed(params, name);
                    ready.release();
                    go.acquire();
                    results[i] =
                        Deliveries::recordBatch(batch(QStringLiteral("RACE1"), counts[i]), QStringLiteral("50"), db);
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
        QCOMPARE(results.count(true), 1);
        QCOMPARE(Deliveries::handedOverCount(QStringLiteral("RACE1")), QStringLiteral("50"));
        QCOMPARE(ProductionRows::levagott(QStringLiteral("RACE1")), QStringLiteral("Y"));
    }
};

QTEST_GUILESS_MAIN(TestDeliveries)
#include "tst_deliveries.moc"
