// The program's shared account as the administrator sets it: it works on the rows of every table, reads
// the users and updates a password hash, and the server refuses it a raised level, a new user, a deleted
// user and a changed table.
#include "core/app_error.h"
#include "core/database.h"
#include "core/program_account.h"
#include "core/sql.h"
#include "support/test_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kAccount = QStringLiteral("vpt_program");
const QString kPassword = QStringLiteral("Program-Fiok-42");

// Whether the statement runs for the program's account.
bool allowed(QSqlDatabase &program, const QString &statement)
{
    QSqlQuery q(program);
    return q.exec(statement);
}

} // namespace

class TestProgramAccount : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("program_account"));
        TestDatabase::exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(kAccount));
        TestDatabase::exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(kAccount, kPassword));
        // What an older set-up gave it: every right on the whole database.
        TestDatabase::exec(
            QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO '%2'@'127.0.0.1'").arg(params.database, kAccount));
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Éva', 'titok', '3')"));
        QCOMPARE(ProgramAccount::grant(Database::connection(), kAccount),
                 QStringList{QStringLiteral("'%1'@'127.0.0.1'").arg(kAccount)});
    }

    void cleanupTestCase() { TestDatabase::exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(kAccount)); }

    void programAccountMayDoWhatTheFormsDo_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("read the users") << "SELECT user, password, level FROM login" << true;
        QTest::newRow("hash a password") << "UPDATE login SET password = 'hash' WHERE user = 'Éva'" << true;
        QTest::newRow("read the schema step") << "SELECT MAX(version) FROM schema_version" << true;
        QTest::newRow("record a batch") << "INSERT INTO vagas (datum, sorsz_intra, db) VALUES ('2024-03-05', 'A', 5)"
                                        << true;
        QTest::newRow("correct a weight") << "UPDATE beszallitasok SET kg = 100 WHERE ID = 0" << true;
        QTest::newRow("empty a work list") << "DELETE FROM temp_kiir" << true;
        QTest::newRow("raise a level") << "UPDATE login SET level = '0' WHERE user = 'Éva'" << false;
        QTest::newRow("add a user") << "INSERT INTO login (user, password, level) VALUES ('Ő', 'x', '0')" << false;
        QTest::newRow("delete a user") << "DELETE FROM login" << false;
        QTest::newRow("record a schema step") << "INSERT INTO schema_version (version, name) VALUES (99, 'x')" << false;
        QTest::newRow("change a table") << "ALTER TABLE vagas ADD COLUMN x INT" << false;
        QTest::newRow("drop a table") << "DROP TABLE temp_kiir" << false;
    }
    void programAccountMayDoWhatTheFormsDo()
    {
        QFETCH(QString, statement);
        QFETCH(bool, allowed);
        ConnectionParams program = params;
        program.user = kAccount;
        program.password = kPassword;
        QSqlDatabase db = Database::openNamed(program, QStringLiteral("program"));
        QVERIFY2(::allowed(db, statement) == allowed, qPrintable(statement));
        db.close();
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT level FROM login WHERE user = 'Éva'")), QStringLiteral("3"));
    }

    void unknownAccountIsNamed()
    {
        try {
            ProgramAccount::grant(Database::connection(), QStringLiteral("nincs_ilyen"));
            QFAIL("granted to an account that does not exist");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("„nincs_ilyen”")), qPrintable(e.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramAccount)
#include "tst_program_account.moc"
