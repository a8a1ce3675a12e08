// The database session: connection failures, strict mode, values as text, reconnecting, migrations.
#include "core/app_error.h"
#include "core/database.h"
#include "core/schema_migrator.h"
#include "core/sql.h"
#include "support/peer_process.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Checks the database session on a real server: what a refused connection reports, how values and
// errors come back through Sql, and how SchemaMigrator splits scripts and applies them once.
// init() resets the database before each test, and Sql works on the program's own session unless
// it is given another. Tests that need a second session open a named one from params or an altered
// copy of it. Calls that must fail are followed by QFAIL, which is reached only if no AppError was
// thrown, and the catch block then checks the error's text.
class TestDatabaseSession : public QObject
{
    Q_OBJECT

    ConnectionParams params;

    // The table name is pasted into the statement, so pass only fixed names.
    static int count(const QString &table)
    {
        return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

private slots:
    void initTestCase() { params = TestDatabase::create(QStringLiteral("database")); }
    void init() { TestDatabase::reset(); }

    void refusedConnectionsSayWhy_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("library");
        // The part of the message that must appear: the name of the setting at fault, or the
        // opening of the connection error.
        QTest::addColumn<QString>("sentence");
        QTest::newRow("empty port") << ""
                                    << ""
                                    << "sql_port";
        QTest::newRow("port not a number") << "33o6"
                                           << ""
                                           << "sql_port";
        // Digits with a blank in front are refused as well, so the port has to be a number exactly
        // as it stands, without trimming.
        QTest::newRow("port with blanks") << " 3306"
                                          << ""
                                          << "sql_port";
        QTest::newRow("client library missing") << "3306"
                                                << "libmysql.dll"
                                                << "sql_lib";
        // The port is valid here, so the refusal comes from the library path, which climbs out of
        // its folder with "../".
        QTest::newRow("client library outside the folder") << "3306"
                                                           << "../libmariadb.so.3"
                                                           << "sql_lib";
        // Port and library are both acceptable in this row, so the failure comes from the
        // connection attempt itself and not from checking the settings.
        QTest::newRow("server down") << QString::number(unusedPort()) << ""
                                     << "Nem sikerült kapcsolódni";
    }

    void refusedConnectionsSayWhy()
    {
        QFETCH(QString, port);
        QFETCH(QString, library);
        QFETCH(QString, sentence);
        ConnectionParams p = params;
        p.port = port;
        p.clientLibrary = library;
        // A distinctive text, so that the last check can tell whether the password has leaked into
        // the message.
        p.password = QStringLiteral("Titkos-Jelszo-42");
        try {
            Database::openNamed(p, QStringLiteral("refused"));
            QFAIL("the connection opened");
        } catch (const AppError &e) {
            QVERIFY2(e.text().contains(sentence), qPrintable(e.text()));
            QVERIFY(!e.text().contains(p.password));
        }
    }

    void wrongPasswordIsReportedWithoutIt()
    {
        ConnectionParams p = params;
        p.password = QStringLiteral("Rossz-Jelszo-77");
        try {
            Database::openNamed(p, QStringLiteral("wrong-password"));
            QFAIL("the connection opened");
        } catch (const AppError &e) {
            QVERIFY(e.text().startsWith(QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz")));
            // Only the password differs from the working settings, so the server itself answers,
            // and its own words must follow the program's sentence.
            QVERIFY(e.text().contains(QStringLiteral("Access denied")));
            QVERIFY(!e.text().contains(p.password));
        }
    }

    // A count typed as "4,5" or "negyven" must never land in the table as 4 or 0. ("4.5" is a number to
    // the database and would be rounded: the forms check whole numbers before they write.)
    void strictModeRefusesBadCounts_data()
    {
        QTest::addColumn<QString>("db");
        QTest::newRow("decimal comma") << "4,5";
        QTest::newRow("word") << "negyven";
        QTest::newRow("empty") << "";
        QTest::newRow("digits then text") << "40 db";
    }

    void strictModeRefusesBadCounts()
    {
        QFETCH(QString, db);
        try {
            // The count is bound as text, which leaves the conversion to the server; strict mode
            // turns a bad conversion into an error there instead of a stored 4 or 0.
            Sql(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db) VALUES (:pdatum, :psorszi, :pdb)"))
                .bind(QStringLiteral("pdatum"), QStringLiteral("2024-03-01"))
                .bind(QStringLiteral("psorszi"), QStringLiteral("AB123"))
                .bind(QStringLiteral("pdb"), db)
                .exec();
            QFAIL("the count was stored");
        } catch (const AppError &e) {
            // message() holds the program's sentence and detail() the driver's text, so the two
            // are checked apart.
            QCOMPARE(e.message(), QStringLiteral("Az adatbázis nem fogadta el a módosítást, semmi sem került "
                                                 "mentésre ebből a lépésből."));
            QVERIFY2(!e.detail().isEmpty(), "the driver's own text is shown too");
        }
        // Counts the rows as well, because an error alone would not show that nothing was stored.
        QCOMPARE(count(QStringLiteral("vagas")), 0);
    }

    void valuesComeBackAsTheDatabasesText()
    {
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO beszallitasok (datum, ora, db, sorsz_intra, kg, bervagas) VALUES "
            "('2024-03-01', 7, 40, 'AB1', 2450.50, 'Bérvágás'), ('2024-03-02', 14, 10, 'AB2', NULL, '')"));
        Sql q(QStringLiteral("SELECT kg, SUM(db), bervagas FROM beszallitasok WHERE sorsz_intra = :p GROUP BY kg, "
                             "bervagas"));
        q.bind(QStringLiteral("p"), QStringLiteral("AB1")).exec();
        // A column without an alias is named by its expression, so code that reads by name has to
        // ask for "SUM(db)".
        QCOMPARE(q.columnNames(), (QStringList{"kg", "SUM(db)", "bervagas"}));
        QVERIFY(q.next());
        // The trailing zero must survive: passing the value through a floating-point number would
        // give "2450.5".
        QCOMPARE(q.text(QStringLiteral("kg")), QStringLiteral("2450.50"));
        QCOMPARE(q.text(1), QStringLiteral("40"));
        QCOMPARE(q.text(QStringLiteral("bervagas")), QStringLiteral("Bérvágás"));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT kg FROM beszallitasok WHERE sorsz_intra = 'AB2'")), QString());
        // SUM over no rows is NULL in SQL, not 0. Like the NULL weight above, it arrives as empty
        // text, so callers cannot tell it from an empty string with a plain comparison.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT SUM(db) FROM vagas")), QString());
    }

    // The collation is case- and accent-insensitive; exact comparisons therefore happen in the program.
    void collationIsHungarianAndForgiving()
    {
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT 'Bérvágás' = 'bervagas'")), QStringLiteral("1"));
        // Besides case, the blank at the end is ignored too, so a comparison made in SQL cannot
        // tell these two texts apart.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT 'titok1' = 'Titok1 '")), QStringLiteral("1"));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT @@session.collation_connection")),
                 QStringLiteral("utf8mb4_hungarian_ci"));
        // With that mode on, the server would refuse queries that select columns neither grouped
        // nor aggregated.
        QVERIFY(
            !Sql::scalar(QStringLiteral("SELECT @@session.sql_mode")).contains(QStringLiteral("ONLY_FULL_GROUP_BY")));
    }

    void aSameParameterMayAppearTwice()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db) VALUES ('2024-03-01', 'A', 5)"));
        // One bound value has to fill both places. The row matches through sorsz_intra alone, as
        // kod was not given 'A', and so the count is 1.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM vagas WHERE sorsz_intra = :p OR kod = :p"),
                             {{QStringLiteral("p"), QStringLiteral("A")}}),
                 QStringLiteral("1"));
    }

    void statementErrorsAreReadable()
    {
        try {
            Sql(QStringLiteral("SELECT nincs_ilyen FROM vagas")).exec();
            QFAIL("ran");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), QStringLiteral("Az adatok lekérdezése nem sikerült."));
            QVERIFY(e.detail().contains(QStringLiteral("nincs_ilyen")));
        }
    }

    void reconnectsAfterTheServerDroppedTheConnection()
    {
        const QString id = Sql::scalar(QStringLiteral("SELECT CONNECTION_ID()"));
        {
            // The handle lives in its own block because Qt expects no QSqlDatabase copy to be left
            // when removeDatabase() is called.
            QSqlDatabase other = Database::openNamed(params, QStringLiteral("killer"));
            // The session is ended from outside, so the program's own connection learns of the
            // loss only with its next statement.
            QSqlQuery(other).exec(QStringLiteral("KILL CONNECTION ") + id);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("killer"));
        // This first statement after the loss must succeed without help from the caller, so the
        // reconnect has to happen inside the call.
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT 1")), QStringLiteral("1"));
        QVERIFY(Sql::scalar(QStringLiteral("SELECT CONNECTION_ID()")) != id);
        // Session settings end with their connection, so the new session must be in strict mode
        // too, or bad counts would be stored silently after a reconnect.
        QVERIFY(
            Sql::scalar(QStringLiteral("SELECT @@session.sql_mode")).contains(QStringLiteral("STRICT_TRANS_TABLES")));
    }

    void migratingTwiceChangesNothingAndKeepsRows()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Éva', 'x', '0')"));
        // migrate() returns the names of the steps it applied, so an empty list means the database
        // was already up to date.
        QCOMPARE(SchemaMigrator::migrate(QStringLiteral(VP_SOURCE_DIR "/db"), Database::connection()), QStringList());
        QCOMPARE(count(QStringLiteral("login")), 1);
        // The one row of belsor must be neither lost nor doubled by the second run.
        QCOMPARE(count(QStringLiteral("belsor")), 1);
    }

    // Steps numbered after the project's own last one, written out of order.
    void laterStepsApplyOnceInOrder()
    {
        // Read from the project's own folder, so the test still uses free numbers after new steps
        // are added.
        const int last = SchemaMigrator::steps(QStringLiteral(VP_SOURCE_DIR "/db")).last().version;
        const auto fileName = [](int version, const char *name) {
            // Pads the version to four digits: version 12 with the name "first" gives
            // "0012_first.sql".
            return QStringLiteral("%1_%2.sql").arg(version, 4, 10, QLatin1Char('0')).arg(QLatin1String(name));
        };
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("migrations"))));
        QVERIFY(
            QFile::copy(QStringLiteral(VP_SOURCE_DIR "/db/schema.sql"), dir.filePath(QStringLiteral("schema.sql"))));
        const auto write = [&](const QString &name, const QByteArray &sql) {
            QFile f(dir.filePath(QStringLiteral("migrations/") + name));
            f.open(QIODevice::WriteOnly);
            f.write(sql);
        };
        const QString second = fileName(last + 2, "second");
        const QString first = fileName(last + 1, "first");
        // Written before the step it depends on: it fills a table that the lower number creates,
        // so applying the files in the order of writing would fail. The semicolon inside the
        // quotes must not end the statement.
        write(second, "INSERT INTO vizsga_proba (nev) VALUES ('harmadik;pontosvesszővel');\n");
        // The comment holds a semicolon too; cutting there would put the words after it in front
        // of CREATE TABLE and break the statement.
        write(first,
              "-- a test table; with a comment\nCREATE TABLE vizsga_proba (nev VARCHAR(50) NOT NULL,\n"
              " ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY);\nINSERT INTO vizsga_proba (nev) VALUES ('első');\n");
        QCOMPARE(SchemaMigrator::migrate(dir.path(), Database::connection()), (QStringList{first, second}));
        QCOMPARE(SchemaMigrator::migrate(dir.path(), Database::connection()), QStringList());
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT GROUP_CONCAT(nev ORDER BY ID SEPARATOR '|') FROM vizsga_proba")),
                 QStringLiteral("első|harmadik;pontosvesszővel"));
        TestDatabase::exec(QStringLiteral("DROP TABLE vizsga_proba"));
        // The numbers above last are taken out again, otherwise the database would count them as
        // applied for whatever migrates it next.
        TestDatabase::exec(QStringLiteral("DELETE FROM schema_version WHERE version > %1").arg(last));

        // Repeats the number of the second step under another name; two files with one version
        // have no defined order, so steps() must throw.
        write(fileName(last + 2, "again"), "SELECT 1;");
        QVERIFY_THROWS_EXCEPTION(AppError, SchemaMigrator::steps(dir.path()));
    }

    void scriptsSplitOutsideQuotesAndComments()
    {
        // Three of the semicolons stand in comments, one of each kind, and four inside quotes or
        // backticks. The escaped quote does not close its string, and the last statement counts
        // although no semicolon follows it.
        QCOMPARE(SchemaMigrator::splitStatements(QStringLiteral(
                     "SELECT ';' ; -- x; y\nSELECT \"a;b\";/* c; d */SELECT `e;f`;\n# g;\nSELECT 'it\\'s;'")),
                 (QStringList{"SELECT ';'", "SELECT \"a;b\"", "SELECT `e;f`", "SELECT 'it\\'s;'"}));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSession)
#include "tst_database.moc"
