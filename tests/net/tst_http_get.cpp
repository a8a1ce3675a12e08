// HTTP downloads against a real local server: the 100-299 rule, files only complete, bounded waits and
// bodies, and downloads in the background that deliver only what was last asked for.
#include "net/download.h"
#include "net/http_get.h"
#include "support/peer_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

// All tests share one server process, which runs from initTestCase() until the test object goes.
// Paths such as "status/404" or "stream/1000" choose how it answers, so each test picks its server
// behaviour through the URL.
class TestHttpGet : public QObject
{
    Q_OBJECT

    QTemporaryDir served;
    // Receives the downloaded files, apart from the served folder, so a saved file cannot be
    // mistaken for its source.
    QTemporaryDir target;
    std::unique_ptr<PeerProcess> server;

private slots:
    void initTestCase()
    {
        // Closed before the server starts, so the content is on disk by the first request. The CR
        // LF end shows that bodies arrive without line-end conversion.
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
        // 204 lies within 100-299, so it counts as success and leaves an empty file, which is not
        // the same as no file.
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
        // Each row gets its own file name, such as "out_204_empty_file", so a file from an earlier
        // row cannot affect the check for existence.
        const QString file =
            target.filePath(QStringLiteral("out_") + QString(QTest::currentDataTag()).replace(' ', '_'));
        const QString result = Http::HttpGet(server->baseUrl() + path, true, file);
        // When saving, HttpGet() returns the path of the file on success and an empty string on
        // failure.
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
        // The error answer does have a body, but HttpGet() drops it because of the status. The
        // empty result cannot be told from an empty body.
        QCOMPARE(Http::HttpGet(server->baseUrl() + QStringLiteral("status/404"), false, QString()), QString());
    }

    void failedRequestWritesNothing()
    {
        // Nothing listens on the port, so the connection fails before there is any status or body.
        const QString file = target.filePath(QStringLiteral("refused"));
        QCOMPARE(Http::HttpGet(QStringLiteral("http://127.0.0.1:%1/x").arg(unusedPort()), true, file), QString());
        QVERIFY(!QFile::exists(file));
        QVERIFY(Http::fetch(QStringLiteral("http://127.0.0.1:%1/x").arg(unusedPort())).isEmpty());
    }

    void missingTargetFolderIsAFailure()
    {
        // The subfolder "Update" is never created. The server's answer is good, yet the result is
        // empty because the file cannot be written there.
        const QString file = target.filePath(QStringLiteral("Update/verzio.txt"));
        QCOMPARE(Http::HttpGet(server->baseUrl() + QStringLiteral("verzio.txt"), true, file), QString());
    }

    void picturesTakeAnyCompletedBody()
    {
        // Unlike HttpGet(), fetch() does not look at the status, so the text of a 404 answer comes
        // back as the body.
        QCOMPARE(Http::fetch(server->baseUrl() + QStringLiteral("status/404")), QByteArray("status 404"));
    }

    // The limit is the largest body kept, whether the server announces its length or not.
    void sizeLimitKeepsBodiesUpToIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("kept");
        QTest::newRow("announced, at the limit") << "large/1000" << qint64(1000) << true;
        // One byte too many drops the whole body; it is not cut down to 999 bytes.
        QTest::newRow("announced, a byte over") << "large/1000" << qint64(999) << false;
        // Without an announced length, the size is known only by counting what arrives.
        QTest::newRow("not announced, at the limit") << "stream/1000" << qint64(1000) << true;
        QTest::newRow("not announced, a byte over") << "stream/1000" << qint64(999) << false;
    }

    void sizeLimitKeepsBodiesUpToIt()
    {
        QFETCH(QString, path);
        QFETCH(qint64, limit);
        QFETCH(bool, kept);
        const QString url = server->baseUrl() + path;
        const QString file = target.filePath(QStringLiteral("limited"));
        QCOMPARE(Http::fetch(url, limit), kept ? QByteArray(1000, 'x') : QByteArray());
        QCOMPARE(Http::HttpGet(url, false, QString(), limit), kept ? QString(1000, QLatin1Char('x')) : QString());
        QCOMPARE(Http::HttpGet(url, true, file, limit), kept ? file : QString());
        QCOMPARE(QFile::exists(file), kept);
        // The rows share this file name, so it must be gone before the next row checks that
        // nothing was written.
        QFile::remove(file);
    }

    // A server that never answers, one that drips a byte every half second, one that sends far more than
    // the limit: fetch(), HttpGet() and a Download, all at once, give up within the deadline and the limit
    // and keep nothing.
    void serversThatNeverFinishAreLeftWithinTheBounds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("oversized");
        const qint64 body = 64 * 1024 * 1024;
        QTest::newRow("silent") << "silent/1.png" << false;
        QTest::newRow("dripping") << "drip/1.png" << false;
        QTest::newRow("oversized, length announced") << QStringLiteral("large/%1").arg(body) << true;
        QTest::newRow("oversized, length not announced") << QStringLiteral("stream/%1").arg(body) << true;
    }

    void serversThatNeverFinishAreLeftWithinTheBounds()
    {
        QFETCH(QString, path);
        QFETCH(bool, oversized);
        const QString url = server->baseUrl() + path;
        const QString file = target.filePath(QStringLiteral("never"));
        QElapsedTimer clock;
        clock.start();
        // Starts as "-" and not empty, because empty is the expected result: a call that never
        // delivered would otherwise pass.
        QByteArray fetched("-"), downloaded("-");
        QString saved(QStringLiteral("-"));
        qint64 fetchTook = -1, saveTook = -1, downloadTook = -1;
        // fetch() and HttpGet() block their caller, so each gets a thread, while the Download
        // needs this thread's event loop. Run together, the three share one waiting time.
        std::thread fetching([&] {
            fetched = Http::fetch(url);
            fetchTook = clock.elapsed();
        });
        std::thread saving([&] {
            saved = Http::HttpGet(url, true, file, Http::kPictureBytes);
            saveTook = clock.elapsed();
        });
        Http::Download download;
        connect(&download, &Http::Download::finished, this, [&](const QByteArray &body) {
            downloaded = body;
            downloadTook = clock.elapsed();
        });
        download.start(url);
        // Keeps the event loop running, without which finished() would never arrive. The value -1
        // means not finished yet.
        QTRY_VERIFY_WITH_TIMEOUT(downloadTook >= 0, 30000);
        // The results and times set in the threads may be read only after both joins.
        fetching.join();
        saving.join();

        QCOMPARE(fetched, QByteArray());
        QCOMPARE(saved, QString());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(downloaded, QByteArray());
        const qint64 deadline = Http::kDeadlineSeconds * 1000 + 2000; // the deadline and a grace for a busy machine
        for (const qint64 took : {fetchTook, saveTook, downloadTook})
            QVERIFY2(took < deadline, qPrintable(QStringLiteral("%1 ms").arg(took)));
        // Nobody read on past the limit: the server sent no more than the limit and what the connection's
        // buffers hold (a few MB on each side).
        const qint64 mostSent = Http::kPictureBytes + 16 * 1024 * 1024;
        // One report for each of the three requests. A line reads "sent /large/67108864 N", so the
        // part after the second blank is the number of bytes sent.
        for (int i = 0; oversized && i < 3; ++i) {
            const QString sent = server->waitForLine(QStringLiteral("sent /") + path + QLatin1Char(' '));
            QVERIFY2(!sent.isEmpty() && sent.section(QLatin1Char(' '), 2).toLongLong() < mostSent, qPrintable(sent));
        }
    }

    // What a Download brings is what fetch() returns.
    void downloadBringsWhatFetchReturns_data()
    {
        QTest::addColumn<QString>("url");
        // QtTest runs initTestCase() before the data functions, so the server's address is already
        // known here.
        QTest::newRow("200") << server->baseUrl() + QStringLiteral("verzio.txt");
        QTest::newRow("404") << server->baseUrl() + QStringLiteral("status/404");
        QTest::newRow("refused") << QStringLiteral("http://127.0.0.1:%1/x").arg(unusedPort());
    }

    void downloadBringsWhatFetchReturns()
    {
        QFETCH(QString, url);
        Http::Download download;
        // Connected before start(), so no early signal is missed.
        QSignalSpy finished(&download, &Http::Download::finished);
        download.start(url);
        QVERIFY(download.isRunning());
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.size(), 1);
        // For the refused port both sides are empty: a failed Download still emits finished(),
        // with an empty body.
        QCOMPARE(finished.first().first().toByteArray(), Http::fetch(url));
        QVERIFY(!download.isRunning());
    }

    // A request that was dropped (by a newer one, cancelled, or with its object) delivers nothing, also when
    // its answer comes later.
    void droppedRequestDeliversNothing_data()
    {
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QList<QByteArray>>("delivered");
        // Only the second request's answer may arrive. It is a 404, whose body a Download delivers
        // just as fetch() does.
        QTest::newRow("newer request") << "start" << QList<QByteArray>{"status 404"};
        QTest::newRow("cancelled") << "cancel" << QList<QByteArray>();
        QTest::newRow("object deleted") << "delete" << QList<QByteArray>();
    }

    void droppedRequestDeliversNothing()
    {
        QFETCH(QString, drop);
        QFETCH(QList<QByteArray>, delivered);
        QList<QByteArray> bodies;
        auto download = std::make_unique<Http::Download>();
        connect(download.get(), &Http::Download::finished, this, [&](const QByteArray &body) { bodies << body; });
        download->start(server->baseUrl() + QStringLiteral("delay/1/verzio.txt"));
        // Waits until the server holds the request, so what is dropped below is truly under way
        // and not merely queued.
        QCOMPARE(server->waitForLine(QStringLiteral("delaying /verzio.txt")), QStringLiteral("delaying /verzio.txt"));
        if (drop == QStringLiteral("start"))
            download->start(server->baseUrl() + QStringLiteral("status/404"));
        else if (drop == QStringLiteral("cancel"))
            download->cancel();
        else
            download.reset();
        // By now the server is done with the delayed answer, so the checks below cover the time
        // after it.
        QCOMPARE(server->waitForLine(QStringLiteral("delayed /verzio.txt")), QStringLiteral("delayed /verzio.txt"));
        QTRY_COMPARE(bodies.size(), delivered.size());
        QTest::qWait(300); // time for a late answer to arrive, were it delivered
        QCOMPARE(bodies, delivered);
        // In the "delete" row the pointer is empty and there is no object left to ask.
        QVERIFY(!download || !download->isRunning());
    }
};

// Creates a QCoreApplication: the downloads need an event loop but no display.
QTEST_GUILESS_MAIN(TestHttpGet)
#include "tst_http_get.moc"
