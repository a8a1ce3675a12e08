// Outages as a plant lives them, against a database server of the test's own that it stops and starts, and
// a proxy in front of it that cuts a connection when it sees a chosen statement: a transaction cut midway
// stores nothing and says so, and nothing after the cut runs on its own; a change whose answer was lost after
// it ran says it may or may not be stored, and is stored once; a statement during an outage says
// the server is unreachable and the next one after the restart works, on the shared connection and on the
// list reader's; a server that goes silent mid-statement costs a bounded wait, not minutes; the first
// transaction after a restart succeeds; an open form recovers by itself.
#include "core/app_error.h"
#include "core/conflict_retry.h"
#include "core/database.h"
#include "core/sql.h"
#include "production/daily_listing_form.h"
#include "production/deliveries.h"
#include "production/serial_numbers.h"
#include "production/slaughter_recording_form.h"
#include "production/slaughter_tracking_form.h"
#include "production/supplier_register_data.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/own_server.h"
#include "support/peer_process.h"
#include "support/production_rows.h"
#include "support/test_database.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <functional>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

const QString kLost =
    QStringLiteral("A kapcsolat megszakadt az adatbázissal, ebből a lépésből semmi sem került mentésre.");
const QString kUnreachable = QStringLiteral("Az adatbázis-kiszolgáló nem érhető el");
const QString kUnsureChange = QStringLiteral("A kapcsolat megszakadt az adatbázissal a mentés közben");
const QString kUnsureCommit = QStringLiteral("A kapcsolat a mentés lezárása közben szakadt meg");

int count(const QString &table) { return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

void insertBatchRow(const QString &id)
{
    Sql(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db) VALUES ('2024-03-05', :psorszi, 5)"))
        .bind(QStringLiteral("psorszi"), id)
        .exec();
}

// A failed attempt to reach the server keeps the next ones from trying for a moment: after a restart the
// test waits that moment out, as a user's next action would come later anyway.
void waitOutTheRetryPause() { QTest::qWait(2100); }

} // namespace

class TestOutages : public QObject
{
    Q_OBJECT

    std::unique_ptr<OwnServer> server;
    std::unique_ptr<PeerProcess> proxy;
    ConnectionParams direct; // the test's database on the server itself, not through the proxy

    void restartServer()
    {
        server->stop();
        server->start();
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<OwnServer>();
        ConnectionParams params = TestDatabase::create(server->admin(), QStringLiteral("outages"));
        direct = params;
        proxy = std::make_unique<PeerProcess>(QStringLiteral("cutting_proxy.py"),
                                              QStringList{QString::number(server->port())});
        params.port = QString::number(proxy->port());
        Database::open(params);
    }
    void init() { TestDatabase::reset(); }

    // The server rolls back what ran before the cut; what the program tries after it inside the
    // transaction must not run on a new connection in autocommit.
    void transactionCutMidwayStoresNothing()
    {
        proxy->send(QStringLiteral("cut temp_kiir"));
        QCOMPARE(proxy->waitForLine(QStringLiteral("armed")), QStringLiteral("armed"));
        {
            Transaction transaction;
            insertBatchRow(QStringLiteral("A1"));
            try {
                Sql(QStringLiteral("INSERT INTO temp_kiir (kdb) VALUES ('5')")).exec();
                QFAIL("the cut statement ran");
            } catch (const AppError &e) {
                QVERIFY2(e.message().startsWith(kLost), qPrintable(e.text()));
            }
            QCOMPARE(proxy->waitForLine(QStringLiteral("cut")), QStringLiteral("cut"));
            QVERIFY_THROWS_EXCEPTION(AppError, insertBatchRow(QStringLiteral("A2")));
            QVERIFY_THROWS_EXCEPTION(AppError, transaction.commit());
        }
        QCOMPARE(count(QStringLiteral("vagas")), 0);
        QCOMPARE(count(QStringLiteral("temp_kiir")), 0);
    }

    // A cluster node may roll a transaction back between two statements (another node changed its rows) and the
    // server does not always say so at the next statement. Here the transaction ends on the server behind the
    // program's back: neither a later statement nor the commit may run as if it stood, and the step is told the
    // database refused it, as a conflict that is tried again from its start.
    void transactionEndedOnTheServerStoresNothingAfter()
    {
        const QList<std::function<void()>> afterTheEnd{[] { insertBatchRow(QStringLiteral("ENDED")); }, [] {}};
        for (const auto &after : afterTheEnd) {
            QString code;
            try {
                Transaction transaction;
                insertBatchRow(QStringLiteral("ENDED"));
                Sql(QStringLiteral("ROLLBACK")).exec();
                after();
                transaction.commit();
            } catch (const AppError &e) {
                code = e.code();
            }
            QCOMPARE(code, QStringLiteral("1213"));
            QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas WHERE sorsz_intra = 'ENDED'")),
                     QStringLiteral("0"));
        }
    }

    // Such a transaction runs again from its start: nothing of the attempt the server ended stays, and the next
    // attempt stores all of it once.
    void transactionEndedOnTheServerRunsAgainWhole()
    {
        int attempts = 0;
        ConflictRetry::run([&] {
            Transaction transaction;
            insertBatchRow(QStringLiteral("AGAIN"));
            if (++attempts == 1)
                Sql(QStringLiteral("ROLLBACK")).exec();
            insertBatchRow(QStringLiteral("AGAIN"));
            transaction.commit();
        });
        QCOMPARE(attempts, 2);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas WHERE sorsz_intra = 'AGAIN'")),
                 QStringLiteral("2"));
    }

    // The statement reaches the server and runs; the connection goes before its answer comes. A change sent alone
    // and a transaction's COMMIT are made and say they may or may not be, and are stored once (never run again on
    // the new connection); a statement inside a transaction is rolled back with the connection and says nothing
    // was stored. A connection opened anew sets "... READ COMMITTED" first, which the cut at COMMIT passes.
    void changeWhoseAnswerWasLostIsStoredOnceOrNotAtAll()
    {
        addDelivery(Delivery("AB600").count(40));
        const Deliveries::Batch handover{
            QStringLiteral("2024-03-05"), QString(), QStringLiteral("AB600"),    QString(), QString(),
            QStringLiteral("40"),         QString(), QStringLiteral("HANDOVER"), QString()};
        const struct
        {
            const char *name;
            QString cutAt;
            std::function<void()> change;
            QString told;
            int stored;
        } cases[] = {
            {"a change sent alone", QStringLiteral("INSERT INTO vagas"),
             [] { insertBatchRow(QStringLiteral("ALONE")); }, kUnsureChange, 1},
            {"the handover's commit", QStringLiteral("COMMIT"),
             [&] { Deliveries::recordBatch(handover, QStringLiteral("40"), QStringLiteral("0")); }, kUnsureCommit, 1},
            {"a statement inside a transaction", QStringLiteral("INSERT INTO vagas"),
             [] {
                 Transaction transaction;
                 insertBatchRow(QStringLiteral("INSIDE"));
                 transaction.commit();
             },
             kLost, 0},
        };
        for (const auto &c : cases) {
            const int before = count(QStringLiteral("vagas"));
            proxy->send(QStringLiteral("cut-answer ") + c.cutAt);
            QCOMPARE(proxy->waitForLine(QStringLiteral("armed")), QStringLiteral("armed"));
            QString told;
            try {
                c.change();
            } catch (const AppError &e) {
                told = e.message();
            }
            QVERIFY2(proxy->waitForLine(QStringLiteral("cut answer")) == QLatin1String("cut answer"),
                     qPrintable(QStringLiteral("%1: no cut; told \"%2\"").arg(c.name, told)));
            QVERIFY2(told.startsWith(c.told), qPrintable(QStringLiteral("%1: %2").arg(c.name, told)));
            QVERIFY2(count(QStringLiteral("vagas")) == before + c.stored, c.name);
        }
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB600")), QStringLiteral("Y"));
    }

    // Another workstation holds the day's numbering with a batch of its own and commits while this one's handover
    // waits for the numbering; the connection was opened anew just before the handover's transaction began. The
    // handover still reads the day's last serial as committed once it holds the numbering, and numbers after the
    // other batch (a transaction reading a snapshot taken before the wait would number from 1 again).
    void handoverOnANewConnectionNumbersAfterABatchCommittedWhileItWaited()
    {
        addDelivery(Delivery("AB700").count(40));
        QSemaphore holding;
        QThread *other = QThread::create([&] {
            {
                QSqlDatabase db = Database::openNamed(direct, QStringLiteral("other-workstation"));
                Transaction transaction(db);
                SerialNumbers::claim(SerialNumbers::kSlaughter, db);
                Sql(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db, sorszam) VALUES ('2024-03-05', "
                                   "'AB701', 10, '1 - 10')"),
                    db)
                    .exec();
                holding.release();
                // Commits once the handover waits for the numbering.
                QDeadlineTimer patience(20000);
                while (!patience.hasExpired() &&
                       Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID <> "
                                                  "CONNECTION_ID() AND INFO LIKE 'INSERT INTO sorszam_foglalas%'"),
                                   {}, db) == QLatin1String("0"))
                    QThread::msleep(20);
                transaction.commit();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other-workstation"));
        });
        other->start();
        holding.acquire();
        proxy->send(QStringLiteral("cut innodb_lock_wait_timeout"));
        QCOMPARE(proxy->waitForLine(QStringLiteral("armed")), QStringLiteral("armed"));
        const Deliveries::Handover h =
            Deliveries::recordBatch({QStringLiteral("2024-03-05"), QString(), QStringLiteral("AB700"), QString(),
                                     QString(), QStringLiteral("40"), QString(), QString(), QString()},
                                    QStringLiteral("40"), QStringLiteral("0"));
        QVERIFY(other->wait(30000));
        delete other;
        QCOMPARE(proxy->waitForLine(QStringLiteral("cut")), QStringLiteral("cut"));
        QCOMPARE(h.sorszam, QStringLiteral("11 - 50"));
    }

    void importCutMidwayStoresNothing()
    {
        QList<SupplierRegisters::Supplier> suppliers;
        for (int i = 0; i < 1200; ++i)
            suppliers << SupplierRegisters::Supplier{QString::number(1000 + i), QStringLiteral("Tenyésztő %1").arg(i),
                                                     QStringLiteral("Baja"), QStringLiteral("Bács-Kiskun")};
        proxy->send(QStringLiteral("cut 2 INSERT INTO sajatvagas"));
        QCOMPARE(proxy->waitForLine(QStringLiteral("armed")), QStringLiteral("armed"));
        try {
            SupplierRegisters::import(SupplierRegisters::Register::Own, suppliers);
            QFAIL("the import was reported done");
        } catch (const AppError &e) {
            QVERIFY2(e.message().startsWith(kLost), qPrintable(e.text()));
        }
        QCOMPARE(proxy->waitForLine(QStringLiteral("cut")), QStringLiteral("cut"));
        QCOMPARE(count(QStringLiteral("sajatvagas")), 0);
    }

    // The cut falls on the sum read after the batch was written: the form says so, nothing is stored and
    // neither its serials nor its daily count move.
    void slaughterRecordingCutAtTheCheckRecordsNothing()
    {
        addDelivery(Delivery("AB100").count(40));
        FormUnderTest<TForm16> f(FormUnderTest<TForm16>::Shown::Active);
        f.choose(QStringLiteral("AB100"));
        MessageBoxes boxes;
        proxy->send(QStringLiteral("cut 2 SUM(db)"));
        QCOMPARE(proxy->waitForLine(QStringLiteral("armed")), QStringLiteral("armed"));
        f.edit("LabeledEdit4")->setText(QStringLiteral("40"));
        f.press("BitBtn1");
        QCOMPARE(proxy->waitForLine(QStringLiteral("cut")), QStringLiteral("cut"));
        QTRY_VERIFY(!boxes.texts().isEmpty());
        QVERIFY2(boxes.last().startsWith(kLost), qPrintable(boxes.last()));
        QCOMPARE(count(QStringLiteral("vagas")), 0);
        QCOMPARE(ProductionRows::levagott(QStringLiteral("AB100")), QStringLiteral("N"));
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("0"));
    }

    void actionDuringAnOutageFailsAndTheNextOneWorks()
    {
        addDelivery(Delivery("AB200").count(40));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
        server->stop();
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas"));
                QFAIL("a statement ran with the server down");
            } catch (const AppError &e) {
                QVERIFY2(e.message().startsWith(kUnreachable), qPrintable(e.text()));
            }
        }
        server->start();
        waitOutTheRetryPause();
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT sorsz_intra FROM beszallitasok")), QStringLiteral("AB200"));
    }

    // The peer stops answering in the middle of a statement and never resets the connection (a hung proxy, a
    // switch dropping packets): the statement ends as unreachable within its connection's bound, on the
    // interface thread (a read: the bound for the answer, then one reconnect's) and on a list reader's, and
    // once the peer is back the next statements work.
    void silentPeerCostsABoundedWait()
    {
        addDelivery(Delivery("AB500").count(40));
        FormUnderTest<TForm17> f;
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
        const qint64 slackMs = 5000;
        proxy->send(QStringLiteral("silent"));
        QVERIFY(proxy->waitForLine(QStringLiteral("silent ")).startsWith(QStringLiteral("silent")));

        QElapsedTimer clock;
        clock.start();
        try {
            Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas"));
            QFAIL("a statement was answered through a silent peer");
        } catch (const AppError &e) {
            QVERIFY2(e.message().startsWith(kUnreachable), qPrintable(e.text()));
        }
        const qint64 interfaceBound =
            (Database::waitSeconds(Database::Patience::Interactive) + Database::kConnectSeconds) * 1000;
        QVERIFY2(clock.elapsed() < interfaceBound + slackMs, qPrintable(QString::number(clock.elapsed())));

        MessageBoxes boxes;
        clock.restart();
        f.press("BitBtn4");
        const int readerBound = Database::waitSeconds(Database::Patience::Reader) * 1000;
        QTRY_VERIFY_WITH_TIMEOUT(!f.grid()->isLoading(), readerBound + Database::kConnectSeconds * 1000 + slackMs);
        QVERIFY2(clock.elapsed() < readerBound + Database::kConnectSeconds * 1000 + slackMs,
                 qPrintable(QString::number(clock.elapsed())));
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(kUnreachable), qPrintable(boxes.last()));

        proxy->send(QStringLiteral("speak"));
        QCOMPARE(proxy->waitForLine(QStringLiteral("speaking")), QStringLiteral("speaking"));
        waitOutTheRetryPause();
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT sorsz_intra FROM beszallitasok")), QStringLiteral("AB500"));
        f.press("BitBtn4");
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
    }

    void firstTransactionAfterARestartSucceeds()
    {
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
        restartServer();
        {
            Transaction transaction;
            insertBatchRow(QStringLiteral("B1"));
            transaction.commit();
        }
        QCOMPARE(count(QStringLiteral("vagas")), 1);
    }

    // The long lists are read on a thread of their own with a connection of its own: it comes back too.
    void listReaderComesBackAfterARestart()
    {
        addDelivery(Delivery("AB300").count(40));
        FormUnderTest<TForm17> f;
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
        restartServer();
        addDelivery(Delivery("AB301").count(10));
        f.press("BitBtn4");
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->rowCount(), 2);
    }

    // The daily listing left open through an outage: the refresh that falls in it fails quietly beside the
    // countdown, the countdown goes on, and the first refresh after the restart shows the list again.
    void dailyListingRefreshResumesAfterAnOutage()
    {
        FormUnderTest<TForm24> f(FormUnderTest<TForm24>::Shown::Active);
        f.control<QTimer>("Timer1")->stop();
        // A whole countdown, down to the refresh that starts it again.
        const auto refresh = [&] {
            do
                f.form->Timer1Timer();
            while (f.form->countdown() != 120);
        };
        server->stop();
        refresh();
        QCOMPARE(f.form->countdown(), 120);
        QVERIFY(f.control<QTimer>("Timer1")->isActive());
        f.form->Timer1Timer();
        QVERIFY2(f.label("Label8")->text().contains(QStringLiteral("nem sikerült")),
                 qPrintable(f.label("Label8")->text()));
        server->start();
        waitOutTheRetryPause();
        addDelivery(Delivery("AB400").count(40));
        refresh();
        QCOMPARE(GridClicks::column(f.grid(), QStringLiteral("sorsz_intra")), QStringList{"AB400"});
        f.form->Timer1Timer();
        QCOMPARE(f.label("Label8")->text(), QStringLiteral("120 mp"));
    }
};

QTEST_MAIN(TestOutages)
#include "tst_outages.moc"
