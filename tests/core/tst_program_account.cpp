// The program's shared account as the administrator sets it: it works on the rows of every table and reads
// the users, and the server refuses it a changed password, a raised level, a new user, a deleted user and a
// changed table. A clear-text password becomes its hash only through the procedure, which checks what it is
// given.
#include "core/app_error.h"
#include "core/database.h"
#include "core/passwords.h"
#include "core/program_account.h"
#include "core/sql.h"
#include "support/test_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Sets up a restricted server account with ProgramAccount::grant() and then acts through it to see
// what the server allows. The administrator's connection prepares rows and inspects results, while
// each tested action runs on a separate connection named "program", opened with programParams()
// and removed again afterwards. There is no reset between tests here, so rows in login stay and
// each test deletes and inserts the users it changes. Most refusals are checked twice: by the
// outcome of the call and by the row being unchanged.
const QString kAccount = QStringLiteral("vpt_program");
const QString kPassword = QStringLiteral("Program-Fiok-42");

// Whether the statement runs for the program's account.
bool allowed(QSqlDatabase &program, const QString &statement)
{
    // Only success or failure is reported, so a statement expected to fail must be valid
    // otherwise, or a typing error would pass for a missing right.
    QSqlQuery q(program);
    return q.exec(statement);
}

} // namespace

class TestProgramAccount : public QObject
{
    Q_OBJECT

    ConnectionParams params;

    // The same server and database as the administrator's connection; only the login differs, so
    // differences in behaviour come from the rights.
    ConnectionParams programParams() const
    {
        ConnectionParams program = params;
        program.user = kAccount;
        program.password = kPassword;
        return program;
    }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("program_account"));
        // Accounts belong to the server and not to the test database, so one left by an
        // interrupted run would make CREATE USER fail.
        TestDatabase::exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(kAccount));
        TestDatabase::exec(QStringLiteral("CREATE USER '%1'@'127.0.0.1' IDENTIFIED BY '%2'").arg(kAccount, kPassword));
        // What older set-ups gave it: every right on the whole database, and the password column to update.
        TestDatabase::exec(
            QStringLiteral("GRANT ALL PRIVILEGES ON `%1`.* TO '%2'@'127.0.0.1'").arg(params.database, kAccount));
        TestDatabase::exec(QStringLiteral("GRANT SELECT (user, password, level), UPDATE (password) ON `%1`.login "
                                          "TO '%2'@'127.0.0.1'")
                               .arg(params.database, kAccount));
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Éva', 'titok', '3')"));
        // Must come after the broad grants above, because it has to take the surplus rights away
        // as well as give the needed ones. It returns each account it handled, written with its
        // host.
        QCOMPARE(ProgramAccount::grant(Database::connection(), kAccount),
                 QStringList{QStringLiteral("'%1'@'127.0.0.1'").arg(kAccount)});
    }

    void cleanupTestCase() { TestDatabase::exec(QStringLiteral("DROP USER IF EXISTS '%1'@'127.0.0.1'").arg(kAccount)); }

    void programAccountMayDoWhatTheFormsDo_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("read the users") << "SELECT user, password, level FROM login" << true;
        // Updating this column was granted explicitly during set-up, so a refusal here shows that
        // the older right was withdrawn.
        QTest::newRow("take over a user") << "UPDATE login SET password = 'W2takeover1' WHERE level = '3'" << false;
        QTest::newRow("read the schema step") << "SELECT MAX(version) FROM schema_version" << true;
        QTest::newRow("record a batch") << "INSERT INTO vagas (datum, sorsz_intra, db) VALUES ('2024-03-05', 'A', 5)"
                                        << true;
        // An UPDATE that matches no row still succeeds, so this tests the right alone and needs no
        // delivery in the table.
        QTest::newRow("correct a weight") << "UPDATE beszallitasok SET kg = 100 WHERE ID = 0" << true;
        // Emptying this table is allowed while dropping it, further down, is not: the account has
        // rights on rows, not on the table's structure.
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
        {
            QSqlDatabase db = Database::openNamed(programParams(), QStringLiteral("program"));
            // The leading :: is needed because the local variable allowed hides the function of
            // the same name.
            QVERIFY2(::allowed(db, statement) == allowed, qPrintable(statement));
        }
        // The block above has released its handle by now, so the name is free for the next data
        // row.
        QSqlDatabase::removeDatabase(QStringLiteral("program"));
        // Runs after each statement, allowed or refused, and shows that neither the password nor
        // the level of the prepared user has moved.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT password, level FROM login WHERE user = 'Éva'")),
                 QStringList{QStringLiteral("titok|3")});
    }

    // What the program's account hands the procedure, against a row with a clear-text password and one with a
    // hash (whose text the account can read and pass as if it were the clear text): only the exact clear text
    // with a real argon2id hash is stored.
    void procedureStoresOnlyTheHashOfTheStoredClearText_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("newValue");
        QTest::addColumn<bool>("stored");
        // Computed once and shared by the rows below, so the cases differ only in what surrounds
        // the hash.
        const QString hashOfNew = Passwords::hash("W2takeover1");
        QTest::newRow("first login") << "Ödön"
                                     << "titok" << hashOfNew << true;
        QTest::newRow("wrong clear text") << "Ödön"
                                          << "nemjo" << hashOfNew << false;
        // The database's collation ignores case and trailing blanks, so an ordinary SQL comparison
        // would accept this row and the next; the procedure has to compare exactly.
        QTest::newRow("other letter case") << "Ödön"
                                           << "Titok" << hashOfNew << false;
        QTest::newRow("trailing blank") << "Ödön"
                                        << "titok " << hashOfNew << false;
        QTest::newRow("not a hash") << "Ödön"
                                    << "titok"
                                    << "W2takeover1" << false;
        // The length and the separators are right but the letters are not, so a check that ignored
        // case would let it through.
        QTest::newRow("a hash in capitals") << "Ödön"
                                            << "titok" << hashOfNew.toUpper() << false;
        // The text begins with a complete hash, so the check must cover the whole value and not
        // only its start.
        QTest::newRow("a hash with more after it") << "Ödön"
                                                   << "titok" << hashOfNew + QStringLiteral("$x") << false;
        // The clear text stays empty here because this user's hash is made only inside the test,
        // which fills it in.
        QTest::newRow("row with a hash, its text as clear text") << "Béla"
                                                                 << "" << hashOfNew << false;
        QTest::newRow("no such user") << "Senki"
                                      << "titok" << hashOfNew << false;
    }
    void procedureStoresOnlyTheHashOfTheStoredClearText()
    {
        QFETCH(QString, user);
        QFETCH(QString, clear);
        QFETCH(QString, newValue);
        QFETCH(bool, stored);
        const QString belaHash = Passwords::hash("Bela-jelszava-1");
        // Deletes and inserts again for each data row, because a successful case leaves a hash
        // where the next one needs the clear text.
        TestDatabase::exec(QStringLiteral("DELETE FROM login WHERE user IN ('Ödön', 'Béla')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Ödön', 'titok', '1'), "
                                          "('Béla', '%1', '0')")
                               .arg(belaHash));
        if (user == QLatin1String("Béla"))
            clear = belaHash;
        const QString before = Sql::scalar(QStringLiteral("SELECT password FROM login WHERE user = 'Ödön'"));
        {
            QSqlDatabase db = Database::openNamed(programParams(), QStringLiteral("program"));
            // An AppError from here would fail the test, so a refused change has to end quietly,
            // with the row left as it was.
            Sql(QStringLiteral("CALL login_hash_clear_password(:puser, :pclear, :phash)"), db)
                .bind(QStringLiteral("puser"), user)
                .bind(QStringLiteral("pclear"), clear)
                .bind(QStringLiteral("phash"), newValue)
                .exec();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("program"));
        // For the unknown user the row of the clear-text user is inspected instead, to show that
        // the call did not touch someone else's password.
        const QString target = user == QLatin1String("Béla") ? user : QStringLiteral("Ödön");
        const QString now = Sql::scalar(QStringLiteral("SELECT password FROM login WHERE user = :puser"),
                                        {{QStringLiteral("puser"), target}});
        // Compares two truths: with a wrong clear text the row keeps its old value, so now ==
        // newValue is false, which equals stored = false.
        QCOMPARE(now == newValue, stored);
        if (!stored)
            QCOMPARE(now, user == QLatin1String("Béla") ? belaHash : before);
        // The level must come through unchanged in every case, including the one where the
        // password is replaced.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT level FROM login WHERE user = :puser"),
                             {{QStringLiteral("puser"), target}}),
                 target == QLatin1String("Béla") ? QStringLiteral("0") : QStringLiteral("1"));
    }

    // The first login, through the program's account: the row gets a hash that the typed password verifies.
    void firstLoginStillHashes()
    {
        TestDatabase::exec(QStringLiteral("DELETE FROM login WHERE user = 'Kata'"));
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Kata', 'Kata-01', '2')"));
        {
            QSqlDatabase db = Database::openNamed(programParams(), QStringLiteral("program"));
            // This connection may not update login directly, as the earlier test shows, so the
            // hash can reach the row only through the procedure.
            Passwords::replaceClearText(QStringLiteral("Kata"), QStringLiteral("Kata-01"), "Kata-01", db);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("program"));
        const QString stored = Sql::scalar(QStringLiteral("SELECT password FROM login WHERE user = 'Kata'"));
        QVERIFY2(Passwords::isHash(stored), qPrintable(stored));
        QVERIFY(Passwords::matches(stored, "Kata-01"));
        // The same letters with a small initial must fail, so the check of a hash does not share
        // the collation's tolerance.
        QVERIFY(!Passwords::matches(stored, "kata-01"));
    }

    void unknownAccountIsNamed()
    {
        try {
            ProgramAccount::grant(Database::connection(), QStringLiteral("nincs_ilyen"));
            QFAIL("granted to an account that does not exist");
        } catch (const AppError &e) {
            // The message has to quote the account name that was asked for, so the administrator
            // can spot a misspelling.
            QVERIFY2(e.message().contains(QStringLiteral("„nincs_ilyen”")), qPrintable(e.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestProgramAccount)
#include "tst_program_account.moc"
