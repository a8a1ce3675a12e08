// HTTP downloads against a real local server: the 100-299 rule, files only complete, bounded waits.
#include "net/http_get.h"
#include "support/peer_process.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestHttpGet : public QObject
{
    Q_OBJECT

    QTemporaryDir served;
    QTemporaryDir target;
    std::unique_ptr<PeerProcess> server;

private slots:
    void initTestCase()
    {
        QFile f(served.filePath(QStringLiteral("verzio.txt")));
        f.open(QIODevice::WriteOnly);
        f.write("uver=10.6\r\n");
        f.close();
        server = std::make_unique<PeerProcess>(QStringLiteral("http_server.py"), QStringList{served.path()});
    }

    void savesOnlyGoodAnswers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("200") << "verzio.txt" << true << QByteArray("uver=10.6\r\n");
        QTest::newRow("204 empty file") << "status/204" << true << QByteArray();
        QTest::newRow("302 not followed") << "status/302" << false << QByteArray();
        QTest::newRow("304") << "status/304" << false << QByteArray();
        QTest::newRow("404") << "status/404" << false << QByteArray();
        QTest::newRow("500") << "status/500" << false << QByteArray();
    }

    void savesOnlyGoodAnswers()
    {
        QFETCH(QString, path);
        QFETCH(bool, written);
        QFETCH(QByteArray, content);
        const QString file =
            target.filePath(QStringLiteral("out_") + QString(QTest::currentDataTag()).replace(' ', '_'));
        const QString result = Http::HttpGet(server->baseUrl() + path, true, file);
        QCOMPARE(result, written ? file : QString());
        QCOMPARE(QFile::exists(file), written);
        if (written) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
    }

    void returnsBodyAsText()
    {
        QCOMPARE(Http::HttpGet(server->baseUrl() + QStringLiteral("verzio.txt"), false, QString()),
                 QStringLiteral("uver=10.6\r\n"));
        QCOMPARE(Http::HttpGet(server->baseUrl() + QStringLiteral("status/404"), false, QString()), QString());
    }

    void failedRequestWritesNothing()
    {
        const QString file = target.filePath(QStringLiteral("refused"));
        QCOMPARE(Http::HttpGet(QStringLiteral("http://127.0.0.1:%1/x").arg(unusedPort()), true, file), QString());
        QVERIFY(!QFile::exists(file));
        QVERIFY(Http::fetch(QStringLiteral("http://127.0.0.1:%1/x").arg(unusedPort())).isEmpty());
    }

    void missingTargetFolderIsAFailure()
    {
        const QString file = target.filePath(QStringLiteral("Update/verzio.txt"));
        QCOMPARE(Http::HttpGet(server->baseUrl() + QStringLiteral("verzio.txt"), true, file), QString());
    }

    void picturesTakeAnyCompletedBody()
    {
        QCOMPARE(Http::fetch(server->baseUrl() + QStringLiteral("status/404")), QByteArray("status 404"));
    }
};

QTEST_GUILESS_MAIN(TestHttpGet)
#include "tst_http_get.moc"
