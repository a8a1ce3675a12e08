// The real program started offscreen: it reaches the login with a good config.ini, and without one, with
// a bad port or with the database down it says why and stays up.
#include "support/peer_process.h"
#include "support/stalling_servers.h"
#include "support/test_database.h"

#include <QFile>
#include <QProcess>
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
// start-up check.
StartResult start(const QString &configText)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("vezerlopult"));
    if (!QFile::copy(QStringLiteral(VP_BINARY_DIR "/vezerlopult"), exe))
        qFatal("cannot copy the program");
    if (!configText.isNull()) {
        QFile f(dir.filePath(QStringLiteral("config.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(configText.toUtf8());
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(exe, {QStringLiteral("--start-check")});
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
        const StartResult r = start(TestDatabase::ProgramFolder::configText(params));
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
        QTest::newRow("wrong port text") << TestDatabase::ProgramFolder::configText(badPort) << "sql_port";
        QTest::newRow("database down") << TestDatabase::ProgramFolder::configText(down)
                                       << "Nem sikerült kapcsolódni az adatbázishoz";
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

    // The program is closed while the background picture is still on its way from a server that never
    // answers or drips: it ends cleanly.
    void endsWhileThePictureIsOnItsWay_data() { StallingServers::addRows(); }

    void endsWhileThePictureIsOnItsWay()
    {
        QFETCH(QString, server);
        QTemporaryDir pictures;
        PeerProcess dashboard(QStringLiteral("http_server.py"), {pictures.path()});
        const StartResult r = start(TestDatabase::ProgramFolder::configText(params) +
                                    QStringLiteral("[dashboard]\nurl=%1\n").arg(dashboard.baseUrl() + server));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.messages, QStringList());
        QVERIFY(r.windows.contains(QStringLiteral("Form21 | Bejelentkezés | enabled")));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
