// Two workstations on two nodes of a Galera cluster, where SELECT ... FOR UPDATE holds rows on its own node
// only: both hand over part of one delivery on the same handed-over sum at the same moment, or both issue the
// offered gut batch number.
// Round after round exactly one stores and the other is told the database changed: the loser of the commit's
// conflict is decided again from its start. And what the administrator set up on one node, the first login's
// procedure and the program account's right to it, holds on the others.
#include "core/database.h"
#include "core/passwords.h"
#include "core/program_account.h"
#include "core/sql.h"
#include "gut/gut_data.h"
#include "production/deliveries.h"
#include "support/own_cluster.h"
#include "support/production_rows.h"
#include "support/test_database.h"

#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int kRounds = 12;

// A workstation on one node: for every round, waits for the start, runs the step on its own connection and
// keeps what the step said.
class NodeStation : public QThread
{
public:
    using Step = std::function<QString(int round, QSqlDatabase db)>;
    NodeStation(ConnectionParams params, int node, Step step) : m_params(std::move(params)), m_node(node), m_step(step)
    {}
    QSemaphore go, done;
    QStringList said;

protected:
    void run() override
    {
        const QString name = QStringLiteral("node%1").arg(m_node);
        {
            QSqlDatabase db = Database::openNamed(m_params, name);
            // Reads wait until this node has applied what the others committed, as after a moment's pause.
            Sql(QStringLiteral("SET SESSION wsrep_sync_wait = 1"), db).exec();
            for (int round = 0; round < kRounds; ++round) {
                go.acquire();
                try {
                    said << m_step(round, db);
                } catch (const AppError &e) {
                    said << QStringLiteral("error: ") + e.text();
                }
                done.release();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    ConnectionParams m_params;
    int m_node;
    Step m_step;
};

} // namespace

class TestClusterRaces : public QObject
{
    Q_OBJECT

    std::unique_ptr<OwnCluster> cluster;
    ConnectionParams params[3];

    // Runs the step on nodes 1 and 2 at once, kRounds times; what each node said, round by round.
    std::pair<QStringList, QStringList> race(const NodeStation::Step &step)
    {
        NodeStation one(params[0], 1, step), two(params[1], 2, step);
        one.start();
        two.start();
        for (int round = 0; round < kRounds; ++round) {
            one.go.release();
            two.go.release();
            one.done.acquire();
            two.done.acquire();
        }
        one.wait();
        two.wait();
        return {one.said, two.said};
    }

    static void expectOneWinnerEachRound(const std::pair<QStringList, QStringList> &said, const QString &won,
                                         const QString &lost)
    {
        for (int round = 0; round < kRounds; ++round) {
            const QStringList both{said.first.at(round), said.second.at(round)};
            QVERIFY2(both.count(won) == 1 && both.count(lost) == 1,
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(both.join(QStringLiteral(" / ")))));
        }
    }

private slots:
    void initTestCase()
    {
        if (!OwnCluster::available())
            QSKIP("Galera (galera-4) is not installed");
        cluster = std::make_unique<OwnCluster>();
        const ConnectionParams first = TestDatabase::create(cluster->admin(1), QStringLiteral("cluster_races"));
        // The checks read on node 1 what node 2 committed.
        TestDatabase::exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
        for (int node = 0; node < 3; ++node) {
            params[node] = cluster->admin(node + 1);
            params[node].database = first.database;
        }
    }

    void handoverOnTheSameSum()
    {
        for (int round = 0; round < kRounds; ++round)
            ProductionRows::addDelivery(ProductionRows::Delivery(QStringLiteral("RACE-%1").arg(round)).count(20));
        const auto said = race([](int round, QSqlDatabase db) {
            Deliveries::Batch b;
            b.datum = QStringLiteral("2026-03-02");
            b.sorszIntra = QStringLiteral("RACE-%1").arg(round);
            b.animals = QStringLiteral("5");
            const Deliveries::Handover h = Deliveries::recordBatch(b, QStringLiteral("20"), QString(), db);
            return h.outcome == Deliveries::Handover::Outcome::Recorded  ? QStringLiteral("recorded")
                   : h.outcome == Deliveries::Handover::Outcome::Changed ? QStringLiteral("changed")
                                                                         : QStringLiteral("gone");
        });
        expectOneWinnerEachRound(said, QStringLiteral("recorded"), QStringLiteral("changed"));
        QCOMPARE(
            TestDatabase::rows(QStringLiteral("SELECT COUNT(*), SUM(db) FROM vagas WHERE sorsz_intra LIKE 'RACE-%'")),
            QStringList{QStringLiteral("%1|%2").arg(kRounds).arg(kRounds * 5)});
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM beszallitasok WHERE sorsz_intra LIKE 'RACE-%' "
                                                   "AND levagott = 'Y'")),
                 QStringList{QStringLiteral("0")});
    }

    // Node 2 changes a row that a transaction on node 1 has written, while that transaction holds a statement's
    // answer: node 1 rolls the transaction back to apply the change. Whatever the program sends next must be
    // told so, never run on its own as if nothing happened, and the commit never says stored.
    void rolledBackByTheClusterBetweenStatements()
    {
        ProductionRows::addDelivery(ProductionRows::Delivery(QStringLiteral("ABORTED")).count(20));
        const QString row = QStringLiteral(" FROM beszallitasok WHERE sorsz_intra = 'ABORTED'");
        const QString where = QStringLiteral(" WHERE sorsz_intra = 'ABORTED'");
        QString said;
        {
            QSqlDatabase one = Database::openNamed(params[0], QStringLiteral("aborted1"));
            QSqlDatabase two = Database::openNamed(params[1], QStringLiteral("aborted2"));
            try {
                Transaction transaction(one);
                Sql(QStringLiteral("UPDATE beszallitasok SET kg = '1'") + where, one).exec();
                {
                    Sql read(QStringLiteral("SELECT kg") + row, one);
                    read.exec();
                    Sql(QStringLiteral("UPDATE beszallitasok SET kg = '2'") + where, two).exec();
                    // Read on node 1 once it has applied node 2's change, which first rolls the transaction back.
                    QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT kg") + row),
                             QStringList{QStringLiteral("2.00")});
                }
                Sql(QStringLiteral("UPDATE beszallitasok SET cim = 'Máshol'") + where, one).exec();
                transaction.commit();
                said = QStringLiteral("stored");
            } catch (const AppError &e) {
                said = e.code();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("aborted1"));
        QSqlDatabase::removeDatabase(QStringLiteral("aborted2"));
        QCOMPARE(said, QStringLiteral("1213"));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT kg, cim = 'Máshol'") + row),
                 QStringList{QStringLiteral("2.00|0")});
    }

    void gutNumberOffered()
    {
        const auto said = race([](int round, QSqlDatabase db) {
            const QString offered = GutData::counter(db);
            GutData::NewBatch b;
            b.sorszam = offered;
            b.kdatum = QStringLiteral("2026-03-02");
            b.keszito = QStringLiteral("round %1").arg(round);
            return GutData::issue(b, true, offered, db).issued ? QStringLiteral("issued") : QStringLiteral("stale");
        });
        for (const QString &text : said.first + said.second)
            QVERIFY2(text == QLatin1String("issued") || text == QLatin1String("stale"), qPrintable(text));
        QCOMPARE(
            TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM (SELECT sorszam FROM belsorsz GROUP BY sorszam "
                                              "HAVING COUNT(*) > 1) d")),
            QStringList{QStringLiteral("0")});
    }

    void gutBatchClosedTwice()
    {
        for (int round = 0; round < kRounds; ++round)
            TestDatabase::exec(QStringLiteral("INSERT INTO belsorsz (sorszam, kdatum) VALUES ('%1/26', '2026-03-02')")
                                   .arg(900 + round));
        const auto said = race([](int round, QSqlDatabase db) {
            return GutData::close(QStringLiteral("%1/26").arg(900 + round), QStringLiteral("2026-03-03"),
                                  QStringLiteral("2026-04-03"), QStringLiteral("%1").arg(db.connectionName()), false,
                                  db)
                       ? QStringLiteral("closed")
                       : QStringLiteral("already");
        });
        expectOneWinnerEachRound(said, QStringLiteral("closed"), QStringLiteral("already"));
    }

    // The migration's procedure and the grant, made on node 1, let the program's account on node 3 hash a
    // first login's password, and nothing else of `login`.
    void firstLoginHashesOnAnotherNode()
    {
        const QString account = QStringLiteral("vpt_cluster_program");
        TestDatabase::exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(account));
        TestDatabase::exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY 'Fiok-Jelszo-9'").arg(account));
        ProgramAccount::grant(Database::connection(), account);
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Node Kata', 'k1', '2')"));
        ConnectionParams third = params[2];
        third.user = account;
        third.password = QStringLiteral("Fiok-Jelszo-9");
        bool updateRefused = false;
        try {
            {
                // Node 3 has applied the account, its rights and the row once its administrator's read waited
                // for the cluster.
                QSqlDatabase admin = Database::openNamed(params[2], QStringLiteral("node3-admin"));
                Sql(QStringLiteral("SET SESSION wsrep_sync_wait = 1"), admin).exec();
                Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM login"), {}, admin);
                QSqlDatabase db = Database::openNamed(third, QStringLiteral("node3-program"));
                Passwords::replaceClearText(QStringLiteral("Node Kata"), QStringLiteral("k1"), "k1", db);
                QSqlQuery takeover(db);
                updateRefused =
                    !takeover.exec(QStringLiteral("UPDATE login SET password = 'x' WHERE user = 'Node Kata'"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("node3-program"));
            QSqlDatabase::removeDatabase(QStringLiteral("node3-admin"));
        } catch (const AppError &e) {
            QFAIL(qPrintable(e.text()));
        }
        QVERIFY(updateRefused);
        const QString stored = Sql::scalar(QStringLiteral("SELECT password FROM login WHERE user = 'Node Kata'"));
        QVERIFY2(Passwords::matches(stored, "k1") && Passwords::isHash(stored), qPrintable(stored));
        TestDatabase::exec(QStringLiteral("DROP USER '%1'@'127.0.0.1'").arg(account));
    }
};

QTEST_GUILESS_MAIN(TestClusterRaces)
#include "tst_cluster_races.moc"
