// The update check through the real start-up and login, against a real local HTTP server: what is fetched
// into Update, when "Frissítés..." shows after the login and what it shows, that a silent or slow update
// server holds up neither the start nor the login, and that a downloaded installer starts only when its
// signature verifies.
#include "app/control_panel_form.h"
#include "app/login_form.h"
#include "app/startup.h"
#include "app/update_check.h"
#include "app/update_form.h"
#include "core/update_signature.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/stall_meter.h"
#include "support/stalling_servers.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kInstaller = QStringLiteral("vpsetup_linux.exe");
const QString kNews = QStringLiteral("Újdonságok a 11-es verzióban:\n- gyorsabb napi kiírás\n- új bárca");

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray versionFile(const QString &uver) { return QStringLiteral("[update]\r\nuver=%1\r\n").arg(uver).toUtf8(); }

QStringList filesIn(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Every window of the last start-up goes before the next one starts.
void closeEverything()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    ConnectionParams programDb; // what the program folder's config.ini connects to: params unless a test says
    QTemporaryDir served;
    QTemporaryDir markers;
    std::unique_ptr<PeerProcess> server;
    std::unique_ptr<ProgramFolder> folder;
    std::optional<UpdateSignature::SecretKey> plantKey;
    std::optional<UpdateSignature::SecretKey> otherKey;

    QString updateDir() const { return folder->path() + QStringLiteral("/Update"); }

    // A stand-in installer: a script that leaves a marker file, padded so a cut-off download is incomplete.
    QByteArray installer(const QString &marker) const
    {
        return QStringLiteral("#!/bin/sh\n# %1\ntouch '%2'\n")
            .arg(QString(4000, QLatin1Char('x')), markers.filePath(marker))
            .toUtf8();
    }

    // The update server's folder for one case: the version file, the installer with its signature (made by
    // `signer`, none without) and the news (UTF-8 with a byte order mark). Returns its address.
    QString serve(const QString &name, const QString &uver, const QByteArray &setup,
                  const UpdateSignature::SecretKey *signer)
    {
        const QString dir = served.filePath(name) + QLatin1Char('/');
        write(dir + QStringLiteral("verzio.ini"), versionFile(uver));
        write(dir + kInstaller, setup);
        write(dir + QStringLiteral("whatsnew.txt"), "\xEF\xBB\xBF" + kNews.toUtf8());
        if (signer)
            write(dir + kInstaller + QStringLiteral(".sig"), signer->sign(dir + kInstaller));
        return server->baseUrl() + name + QLatin1Char('/');
    }

    // A program folder whose config.ini points at host, with an Update folder (unless told otherwise).
    void programFolder(const QString &host, const QString &publicKey, bool withUpdateFolder = true,
                       const QString &appver = QStringLiteral("verzio.ini"))
    {
        folder.reset();
        folder = std::make_unique<ProgramFolder>(
            programDb, QStringLiteral("[update]\nhost=%1\nappver=%3\nappsetup=vpsetup\npublic_key=%2\n"
                                      "[OS]\nplatform=linux\n")
                           .arg(host, publicKey, appver));
        if (withUpdateFolder)
            QDir(folder->path()).mkdir(QStringLiteral("Update"));
    }

    // The program's start-up as main() runs it; returns how long it took. The update check goes on in the
    // background.
    static qint64 startUpInBackground()
    {
        closeEverything();
        QElapsedTimer clock;
        clock.start();
        Startup::createForms();
        return clock.elapsed();
    }

    static bool checkEnded() { return Form1->updateCheckEnded(); }
    static constexpr int kCheckEndsWithinMs = (UpdateCheck::kDeadlineSeconds + 5) * 1000;

    // The start-up, and the update check to its end.
    static void startUp()
    {
        startUpInBackground();
        QTRY_VERIFY_WITH_TIMEOUT(checkEnded(), kCheckEndsWithinMs);
    }

    static void login()
    {
        auto *list = FormControls::find<QComboBox>(Form21, "DBLookupComboBox1");
        list->setCurrentIndex(list->findText(QStringLiteral("Kovács Éva")));
        FormControls::find<QLineEdit>(Form21, "Edit2")->setText(QStringLiteral("titok"));
        FormControls::find<QPushButton>(Form21, "BitBtn7")->click();
        QVERIFY(Form1->loggedIn());
    }

    static QString text(const char *label) { return FormControls::find<QLabel>(Form52, QLatin1String(label))->text(); }

    static bool dialogShown() { return Form52 && Form52->isVisible(); }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("update_check"));
        TestDatabase::exec(
            QStringLiteral("INSERT INTO login (user, password, level) VALUES ('Kovács Éva', 'titok', '0')"));
        server = std::make_unique<PeerProcess>(QStringLiteral("http_server.py"), QStringList{served.path()});
        plantKey.emplace(UpdateSignature::SecretKey::generate());
        otherKey.emplace(UpdateSignature::SecretKey::generate());
    }

    void init() { programDb = params; }

    void cleanupTestCase()
    {
        closeEverything();
        folder.reset();
    }

    // Both versions are decimal numbers written with "."; an offer only when the program's is smaller.
    void versionsCompareAsDecimals_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("newer");
        QTest::newRow("10.6 over 10.5") << "10.6"
                                        << "10.5" << true;
        QTest::newRow("11 over 10.5") << "11"
                                      << "10.5" << true;
        QTest::newRow("equal") << "10.5"
                               << "10.5" << false;
        QTest::newRow("10.50 equals 10.5") << "10.50"
                                           << "10.5" << false;
        QTest::newRow("10.10 is 10.1, older") << "10.10"
                                              << "10.5" << false;
        QTest::newRow("10.9 over 10.10") << "10.9"
                                         << "10.10" << true;
        QTest::newRow("older") << "10.4"
                               << "10.5" << false;
        QTest::newRow("empty") << ""
                               << "10.5" << false;
        QTest::newRow("comma") << "11,0"
                               << "10.5" << false;
        QTest::newRow("exponent") << "1e3"
                                  << "10.5" << false;
        QTest::newRow("nan") << "nan"
                             << "10.5" << false;
        QTest::newRow("inf") << "inf"
                             << "10.5" << false;
        QTest::newRow("blank before") << " 11"
                                      << "10.5" << false;
        QTest::newRow("word") << "tizenegy"
                              << "10.5" << false;
    }

    void versionsCompareAsDecimals()
    {
        QFETCH(QString, offered);
        QFETCH(QString, program);
        QFETCH(bool, newer);
        QCOMPARE(UpdateCheck::isNewer(offered, program), newer);
    }

    // What the server offers decides what lands in Update and whether the dialog follows the login; the
    // login works in every case.
    void onlyANewerVersionIsFetchedAndOffered_data()
    {
        QTest::addColumn<QString>("uver");
        QTest::addColumn<bool>("offered");
        QTest::newRow("newer 11") << "11" << true;
        QTest::newRow("newer 10.6") << "10.6" << true;
        QTest::newRow("equal 10.5") << "10.5" << false;
        QTest::newRow("10.50") << "10.50" << false;
        QTest::newRow("10.10") << "10.10" << false;
        QTest::newRow("not a number") << "11,0" << false;
        QTest::newRow("no version (204)") << "" << false;
    }

    void onlyANewerVersionIsFetchedAndOffered()
    {
        QFETCH(QString, uver);
        QFETCH(bool, offered);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' '));
        const QString host = uver.isEmpty() ? server->baseUrl() + QStringLiteral("status/204/")
                                            : serve(name, uver, installer(name), &*plantKey);
        programFolder(host, plantKey->publicKey());
        MessageBoxes boxes;
        startUp();
        const QStringList fetched =
            offered ? QStringList{"verzio.ini", "vpsetup_linux.exe", "vpsetup_linux.exe.sig", "whatsnew.txt"}
                    : QStringList{"verzio.ini"};
        QCOMPARE(filesIn(updateDir()), fetched);
        QCOMPARE(FormControls::find<QLabel>(Form1, "Label5")->text(), uver);
        QVERIFY(!dialogShown());
        login();
        QCOMPARE(dialogShown(), offered);
        QCOMPARE(boxes.texts(), QStringList());
        if (!offered)
            return;
        QCOMPARE(Form52->windowTitle(), QStringLiteral("Frissítés..."));
        QCOMPARE(text("Label1") + text("Label3"), QStringLiteral("Telepített verzió: 10.5"));
        QCOMPARE(text("Label5"), QStringLiteral("build 20250106"));
        QCOMPARE(text("Label2") + text("Label4"), QStringLiteral("Új verzió: ") + uver);
        QCOMPARE(FormControls::find<QGroupBox>(Form52, "GroupBox1")->title(), QStringLiteral("Újdonságok "));
        const auto *memo = FormControls::find<QPlainTextEdit>(Form52, "Memo1");
        QCOMPARE(memo->toPlainText(), kNews);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(FormControls::find<QPushButton>(Form52, "BitBtn1")->text(), QStringLiteral("Telepítés indítása"));
        QVERIFY(QTest::qWaitForWindowExposed(Form52.data()));
        Screenshot::save(Form52, QStringLiteral("update_form_") + name);
    }

    // Without the news the labels keep what they were made with.
    void withoutNewsTheLabelsKeepTheirFirstValues()
    {
        const QString host =
            serve(QStringLiteral("nonews"), QStringLiteral("11"), installer(QStringLiteral("nonews")), &*plantKey);
        QFile::remove(served.filePath(QStringLiteral("nonews/whatsnew.txt")));
        programFolder(host, plantKey->publicKey());
        startUp();
        login();
        QVERIFY(dialogShown());
        QCOMPARE((QStringList{text("Label3"), text("Label4"), text("Label5")}), (QStringList{"0", "0", "1"}));
    }

    // The last run's files go before anything is fetched, so a server that cannot be reached leaves nothing
    // to offer. The check runs in the background: however the server behaves, the windows come up at once,
    // the login is taken at once, the interface thread never waits for the server, and the check ends by
    // its deadline.
    void serverOutOfReachHoldsUpNothing_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("refused") << QStringLiteral("refused");
        StallingServers::addRows();
    }

    void serverOutOfReachHoldsUpNothing()
    {
        QFETCH(QString, server);
        const QString host = server == QLatin1String("refused")
                                 ? QStringLiteral("http://127.0.0.1:%1/").arg(unusedPort())
                                 : this->server->baseUrl() + server;
        programFolder(host, plantKey->publicKey());
        for (const QString &stale : {QStringLiteral("verzio.ini"), kInstaller, kInstaller + QStringLiteral(".sig"),
                                     QStringLiteral("whatsnew.txt")})
            write(updateDir() + QLatin1Char('/') + stale, versionFile(QStringLiteral("11")));
        MessageBoxes boxes;
        const qint64 took = startUpInBackground();
        QVERIFY2(took < StallMeter::kWaitedForAPeerMs * 5, qPrintable(QStringLiteral("%1 ms").arg(took)));
        StallMeter meter;
        login();
        QTRY_VERIFY_WITH_TIMEOUT(checkEnded(), kCheckEndsWithinMs);
        QCOMPARE_LT(meter.longest(), StallMeter::kWaitedForAPeerMs);
        QCOMPARE(filesIn(updateDir()), QStringList());
        QVERIFY(!dialogShown());
        QCOMPARE(boxes.texts(), QStringList());
    }

    // A slow update server: the user logs in while the check still fetches; the dialog follows once the
    // check has ended, with the news it brought.
    void slowServerOffersTheUpdateAfterTheLogin()
    {
        serve(QStringLiteral("slow"), QStringLiteral("11"), installer(QStringLiteral("slow")), &*plantKey);
        programFolder(server->baseUrl() + QStringLiteral("delay/1.5/slow/"), plantKey->publicKey());
        startUpInBackground();
        login();
        QVERIFY(!checkEnded());
        QVERIFY(!dialogShown());
        QTRY_VERIFY_WITH_TIMEOUT(dialogShown(), kCheckEndsWithinMs);
        QCOMPARE(text("Label4"), QStringLiteral("11"));
        QCOMPARE(FormControls::find<QPlainTextEdit>(Form52, "Memo1")->toPlainText(), kNews);
        QCOMPARE(filesIn(updateDir()),
                 (QStringList{"verzio.ini", "vpsetup_linux.exe", "vpsetup_linux.exe.sig", "whatsnew.txt"}));
    }

    // Without the database start-up stops after saying so; the update check does not run.
    void noCheckWithoutTheDatabase()
    {
        programDb.port = QString::number(unusedPort());
        programFolder(
            serve(QStringLiteral("nodb"), QStringLiteral("11"), installer(QStringLiteral("nodb")), &*plantKey),
            plantKey->publicKey());
        MessageBoxes boxes;
        startUpInBackground();
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY(!checkEnded());
        QCOMPARE(filesIn(updateDir()), QStringList());
        QCOMPARE(FormControls::find<QLabel>(Form1, "Label5")->text(), QString());
    }

    // The program never makes the Update folder: without it nothing is fetched, and nothing offered.
    void withoutTheUpdateFolderNothingIsFetched()
    {
        programFolder(
            serve(QStringLiteral("nofolder"), QStringLiteral("11"), installer(QStringLiteral("nofolder")), &*plantKey),
            plantKey->publicKey(), false);
        startUp();
        QVERIFY(!QFileInfo::exists(updateDir()));
        login();
        QVERIFY(!dialogShown());
    }

    // A version file named out of the Update folder ("../verzio.ini") is still kept inside it, and offers
    // what it offers.
    void namesFromTheSettingsStayInTheUpdateFolder()
    {
        const QString host =
            serve(QStringLiteral("outside"), QStringLiteral("10.5"), installer(QStringLiteral("outside")), &*plantKey);
        write(served.filePath(QStringLiteral("verzio.ini")), versionFile(QStringLiteral("11")));
        programFolder(host, plantKey->publicKey(), true, QStringLiteral("../verzio.ini"));
        startUp();
        QVERIFY(!QFileInfo::exists(folder->path() + QStringLiteral("/verzio.ini")));
        QCOMPARE(filesIn(updateDir()),
                 (QStringList{"___verzio.ini", "vpsetup_linux.exe", "vpsetup_linux.exe.sig", "whatsnew.txt"}));
        login();
        QVERIFY(dialogShown());
    }

    // "Telepítés indítása" starts the installer only when its signature verifies against public_key; then
    // the program ends (its control panel closes). Any other case is a message, nothing runs, the program
    // goes on.
    void installerStartsOnlyWhenItsSignatureVerifies_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("publicKey");
        QTest::addColumn<QString>("message");
        const QString plant = plantKey->publicKey();
        const QString unverified = QStringLiteral("A telepítő hitelessége nem ellenőrizhető, ezért nem indult el: ");
        QTest::newRow("good signature") << "good" << plant << QString();
        QTest::newRow("a changed byte") << "changed" << plant
                                        << unverified + UpdateSignature::reason(UpdateSignature::Check::Mismatch);
        QTest::newRow("another key's signature")
            << "otherkey" << plant << unverified + UpdateSignature::reason(UpdateSignature::Check::Mismatch);
        QTest::newRow("no signature") << "unsigned" << plant
                                      << unverified + UpdateSignature::reason(UpdateSignature::Check::NoSignature);
        QTest::newRow("no public key") << "good" << QString()
                                       << unverified + UpdateSignature::reason(UpdateSignature::Check::NoKey);
        QTest::newRow("malformed public key")
            << "good" << plant.left(20) << unverified + UpdateSignature::reason(UpdateSignature::Check::BadKey);
        QTest::newRow("broken off mid-download")
            << "cut" << plant << unverified + UpdateSignature::reason(UpdateSignature::Check::NoInstaller);
        QTest::newRow("start fails") << "nostart" << plant << QStringLiteral("A telepítő nem indult el: ");
    }

    void installerStartsOnlyWhenItsSignatureVerifies()
    {
        QFETCH(QString, offer);
        QFETCH(QString, publicKey);
        QFETCH(QString, message);
        const QString marker = QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' '));
        QString host;
        if (offer == QLatin1String("good") || offer == QLatin1String("unsigned"))
            host = serve(marker, QStringLiteral("11"), installer(marker),
                         offer == QLatin1String("good") ? &*plantKey : nullptr);
        else if (offer == QLatin1String("otherkey"))
            host = serve(marker, QStringLiteral("11"), installer(marker), &*otherKey);
        else if (offer == QLatin1String("changed")) {
            host = serve(marker, QStringLiteral("11"), installer(marker), &*plantKey);
            QByteArray changed = installer(marker);
            changed[20] = 'y';
            write(served.filePath(marker) + QLatin1Char('/') + kInstaller, changed);
        } else if (offer == QLatin1String("cut")) {
            serve(marker, QStringLiteral("11"), installer(marker), &*plantKey);
            host = server->baseUrl() + QStringLiteral("cut/1000/") + marker + QLatin1Char('/');
        } else {
            host = serve(marker, QStringLiteral("11"), "#!/nonexistent/interpreter\n", &*plantKey);
        }
        programFolder(host, publicKey);
        // A good installer the last run left, without its version file: gone before anything is fetched,
        // so a failed download never leaves the old one to start.
        if (offer == QLatin1String("cut")) {
            const QString stale = updateDir() + QLatin1Char('/') + kInstaller;
            write(stale, installer(marker));
            write(stale + QStringLiteral(".sig"), plantKey->sign(stale));
        }
        MessageBoxes boxes;
        startUp();
        if (offer == QLatin1String("cut"))
            QCOMPARE(filesIn(updateDir()), (QStringList{"verzio.ini", "vpsetup_linux.exe.sig", "whatsnew.txt"}));
        login();
        QVERIFY(dialogShown());
        FormControls::find<QPushButton>(Form52, "BitBtn1")->click();
        const QString installed = updateDir() + QLatin1Char('/') + kInstaller;
        if (message.isEmpty()) {
            QTRY_VERIFY(QFileInfo::exists(markers.filePath(marker)));
            QVERIFY(!Form1->isVisible());
            QCOMPARE(boxes.texts(), QStringList());
            return;
        }
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(message), qPrintable(boxes.last()));
        QVERIFY(Form1->isVisible());
        QVERIFY(Form52->isVisible());
        QTest::qWait(300); // time for a started installer to leave its marker, were it started
        QVERIFY(!QFileInfo::exists(markers.filePath(marker)));
        if (offer != QLatin1String("nostart") && QFileInfo::exists(installed))
            QVERIFY(!QFileInfo(installed).isExecutable());
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
