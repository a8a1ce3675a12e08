// The real program started offscreen: it reaches the login with a good config.ini, and without one, with
// a bad port or with the database down it says why and stays up; a database without the program's tables,
// or a step behind it, or with tables of another collation, gets one clear message and no login, one a step
// ahead a warning.
#include "core/database.h"
#include "core/schema_migrator.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/stalling_servers.h"
#include "support/test_database.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct StartResult
{
    int exitCode = -1; // -1 also for a crash
    QStringList messages;
    QStringList windows;
};

// Copies the program into a folder of its own (config.ini is read beside the executable) and runs its
// start-up check; its windows and message boxes are saved as PNG under $VP_SCREENSHOT_DIR/shot when set.
StartResult start(const QString &configText, const QString &shot = QString())
{
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral(VP_PROGRAM_NAME));
    if (!QFile::copy(QStringLiteral(VP_BINARY_DIR "/" VP_PROGRAM_NAME), exe))
        qFatal("cannot copy the program");
    if (!configText.isNull()) {
        QFile f(dir.filePath(QStringLiteral("config.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(configText.toUtf8());
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--start-check")};
    if (!shot.isEmpty() && !qEnvironmentVariableIsEmpty("VP_SCREENSHOT_DIR"))
        args << qEnvironmentVariable("VP_SCREENSHOT_DIR") + QLatin1Char('/') + shot;
    p.start(exe, args);
    StartResult r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("message: ")))
            r.messages << line.mid(9);
        else if (line.startsWith(QStringLiteral("window: ")))
            r.windows << line.mid(8);
    }
    return r;
}

SchemaMigrator::Step lastStep() { return SchemaMigrator::steps(QStringLiteral(VP_SOURCE_DIR "/db")).last(); }

// A database of its own for one case, made by running statements as the server's administrator.
ConnectionParams databaseOf(const ConnectionParams &server, const QString &name, const QStringList &statements)
{
    {
        QSqlDatabase admin = Database::openNamed(server, QStringLiteral("startup-admin"));
        for (const QString &s : statements) {
            QSqlQuery q(admin);
            if (!q.exec(QString(s).replace(QStringLiteral("DB"), name)))
                qFatal("%s", qPrintable(q.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("startup-admin"));
    ConnectionParams p = server;
    p.database = name;
    return p;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("startup"));
        TestDatabase::exec(QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Kovács Éva', 'x', '0')"));
    }

    void reachesTheLogin()
    {
        const StartResult r = start(ProgramFolder::configText(params));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.messages, QStringList());
        QVERIFY2(r.windows.contains(QStringLiteral("Form21 | Bejelentkezés | enabled")),
                 qPrintable(r.windows.join('\n')));
        QVERIFY(r.windows.contains(QStringLiteral("Form1 | Veltamar Kft. - Vezérlőpult | disabled")));
    }

    void explainsAStartWithoutDatabase_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("sentence");
        ConnectionParams badPort = params;
        badPort.port = QStringLiteral("33o6");
        ConnectionParams down = params;
        down.port = QString::number(unusedPort());
        QTest::newRow("no config.ini") << QString() << "sql_port";
        QTest::newRow("wrong port text") << ProgramFolder::configText(badPort) << "sql_port";
        QTest::newRow("database down") << ProgramFolder::configText(down) << "Nem sikerült kapcsolódni az adatbázishoz";
    }

    void explainsAStartWithoutDatabase()
    {
        QFETCH(QString, config);
        QFETCH(QString, sentence);
        const StartResult r = start(config);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(!r.messages.isEmpty() && r.messages.first().contains(sentence), qPrintable(r.messages.join('\n')));
        QVERIFY(r.windows.contains(QStringLiteral("Form1 | Veltamar Kft. - Vezérlőpult | disabled")));
        QVERIFY(r.windows.contains(QStringLiteral("Form21 | Bejelentkezés | enabled")));
    }

    // An empty database, and the program's database with its last step's record taken away (put back at the
    // end): one message each, and no technical box after it.
    void saysWhatTheDatabaseLacks_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("message");
        QTest::newRow("no tables") << true
                                   << "Az adatbázisban nincsenek meg a program táblái. A rendszergazda hozza létre "
                                      "őket: vezerlopult --migrate DB_FOLDER --user ADMIN (lásd a README-t). Addig "
                                      "nem lehet bejelentkezni.";
        QTest::newRow("a step behind") << false
                                       << QStringLiteral("Az adatbázis régebbi, mint a program; hiányzó frissítés: %1. "
                                                         "A rendszergazda frissítse: vezerlopult --migrate DB_FOLDER "
                                                         "--user ADMIN (lásd a README-t). Addig nem lehet "
                                                         "bejelentkezni.")
                                              .arg(lastStep().name);
    }
    void saysWhatTheDatabaseLacks()
    {
        QFETCH(bool, empty);
        QFETCH(QString, message);
        const QString lastVersion = QString::number(lastStep().version);
        const ConnectionParams database =
            empty
                ? databaseOf(TestDatabase::serverParams(), QStringLiteral("vpt_startup_empty"),
                             {QStringLiteral("DROP DATABASE IF EXISTS DB"),
                              QStringLiteral("CREATE DATABASE DB CHARACTER SET utf8mb4 COLLATE utf8mb4_hungarian_ci")})
                : params;
        if (!empty)
            TestDatabase::exec(QStringLiteral("DELETE FROM schema_version WHERE version = ") + lastVersion);
        const StartResult r = start(ProgramFolder::configText(database), QString::fromLatin1(QTest::currentDataTag()));
        if (!empty)
            TestDatabase::exec(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (%1, '%2')")
                                   .arg(lastVersion, lastStep().name));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.messages, QStringList{message});
        QVERIFY(r.windows.contains(QStringLiteral("Form1 | Veltamar Kft. - Vezérlőpult | disabled")));
        QVERIFY(r.windows.contains(QStringLiteral("Form21 | Bejelentkezés | enabled")));
    }

    // A table an administrator converted to a NO PAD collation (as MySQL 8's default is) would hide every open
    // fault and light no lamp: one message naming the table and its collation, and no login.
    void refusesTablesOfAnotherCollation()
    {
        TestDatabase::exec(QStringLiteral("ALTER TABLE karbantartas CONVERT TO CHARACTER SET utf8mb4 COLLATE "
                                          "utf8mb4_unicode_nopad_ci"));
        const StartResult r = start(ProgramFolder::configText(params), QStringLiteral("collation"));
        TestDatabase::exec(QStringLiteral("ALTER TABLE karbantartas CONVERT TO CHARACTER SET utf8mb4 COLLATE "
                                          "utf8mb4_hungarian_ci"));
        QCOMPARE(r.messages.size(), 1);
        QVERIFY2(r.messages.first().contains(QStringLiteral(": karbantartas (utf8mb4_unicode_nopad_ci). ")) &&
                     r.messages.first().endsWith(QStringLiteral("Addig nem lehet bejelentkezni.")),
                 qPrintable(r.messages.first()));
        QVERIFY(r.windows.contains(QStringLiteral("Form1 | Veltamar Kft. - Vezérlőpult | disabled")));
    }

    // A database a step ahead of the program: a warning, then the login as usual.
    void warnsWhenTheDatabaseIsNewer()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (9999, 'jovobeli')"));
        const StartResult r = start(ProgramFolder::configText(params), QStringLiteral("newer"));
        TestDatabase::exec(QStringLiteral("DELETE FROM schema_version WHERE version = 9999"));
        QCOMPARE(r.messages.size(), 1);
        QVERIFY2(r.messages.first().startsWith(QStringLiteral("A program régebbi, mint az adatbázis")),
                 qPrintable(r.messages.first()));
    }

    // The program is closed while the background picture is still on its way from a server that never
    // answers or drips: it ends cleanly.
    void endsWhileThePictureIsOnItsWay_data() { StallingServers::addRows(); }

    void endsWhileThePictureIsOnItsWay()
    {
        QFETCH(QString, server);
        QTemporaryDir pictures;
        PeerProcess dashboard(QStringLiteral("http_server.py"), {pictures.path()});
        const StartResult r = start(ProgramFolder::configText(params) +
                                    QStringLiteral("[dashboard]\nurl=%1\n").arg(dashboard.baseUrl() + server));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.messages, QStringList());
        QVERIFY(r.windows.contains(QStringLiteral("Form21 | Bejelentkezés | enabled")));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
