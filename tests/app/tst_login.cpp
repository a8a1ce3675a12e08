// Logging in: the exact password check, what each level sees of the ribbon, hashes, Enter, the photo.
#include "app/control_panel_form.h"
#include "app/login_form.h"
#include "app/ribbon.h"
#include "app/startup.h"
#include "core/passwords.h"
#include "core/sql.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/stall_meter.h"
#include "support/stalling_servers.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Drives the login form and the control panel against a test database and a photo server run as a
// separate process. The server, its photo directory and the default program folder are made once
// and shared; the login table is filled anew before each test and data row, and each test then
// calls start() for fresh forms. The helpers pick a name, set the password and press the button;
// outcomes are read from the two forms, the message boxes and the login table. A test that needs
// another configuration holds its own ProgramFolder for as long as it applies.
class TestLogin : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    QTemporaryDir photos;
    std::unique_ptr<PeerProcess> dashboard;
    // Declared after the server and the photo directory, so it is destroyed first: members go in
    // reverse order, and the directory outlives the server that was given its path.
    std::unique_ptr<ProgramFolder> folder;

    // The level is text, not a number, so that a row can hold a value such as " 1". The password
    // is stored exactly as given, in clear text, which the tests of hashing start from.
    void addUser(const QString &user, const QString &password, const QString &level)
    {
        Sql(QStringLiteral("INSERT INTO login (user, password, level) VALUES (:pu, :pp, :pl)"))
            .bind(QStringLiteral("pu"), user)
            .bind(QStringLiteral("pp"), password)
            .bind(QStringLiteral("pl"), level)
            .exec();
    }

    // A fresh control panel and login form, as start-up makes them.
    void start()
    {
        // The forms of the previous test are still there and are replaced here. In the first test
        // both pointers are null, and deleting null does nothing.
        delete Form21.data();
        delete Form1.data();
        Form1 = new TForm1;
        Startup::createLoginForm();
        Form1->show();
        Form21->show();
    }

    static void pick(const QString &user)
    {
        auto *list = FormControls::find<QComboBox>(Form21, "DBLookupComboBox1");
        // findText gives -1 for a name that is not in the list, and that clears the choice.
        // setCurrentIndex emits currentIndexChanged but not activated, and picking the name
        // already chosen emits nothing.
        list->setCurrentIndex(list->findText(user));
    }

    // Looked up at each call, since start() replaces the form and a kept pointer would dangle.
    static QLineEdit *passwordBox() { return FormControls::find<QLineEdit>(Form21, "Edit2"); }

    static QLabel *photo() { return FormControls::find<QLabel>(Form21, "Image2"); }

    // The path goes behind the server's base address and selects how it answers: empty for plain
    // photos, "delay/1/" for late ones, or the name of a stalling server from the data rows.
    QString dashboardConfig(const QString &path)
    {
        return QStringLiteral("[dashboard]\nurl=%1\n").arg(dashboard->baseUrl() + path);
    }

    static void login(const QString &user, const QString &password)
    {
        pick(user);
        passwordBox()->setText(password);
        FormControls::find<QPushButton>(Form21, "BitBtn7")->click();
    }

    static QString stored(const QString &user)
    {
        // Reads the database directly, so a test sees what the login or the command really wrote,
        // whatever the forms show.
        return Sql::scalar(QStringLiteral("SELECT password FROM login WHERE user = :p"), {{QStringLiteral("p"), user}});
    }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("login"));
        // The two photos differ in size, 33x44 and 22x22, so a test can tell from the size of the
        // shown pixmap whose photo it is.
        QImage photo(33, 44, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        photo.save(photos.filePath(QStringLiteral("Kovács Éva.jpg")));
        QImage(22, 22, QImage::Format_RGB32).save(photos.filePath(QStringLiteral("user2.jpg")));
        dashboard = std::make_unique<PeerProcess>(QStringLiteral("http_server.py"), QStringList{photos.path()});
        // Must follow the start of the server, because dashboardConfig() asks it for its base
        // address.
        folder = std::make_unique<ProgramFolder>(params, dashboardConfig(QString()));
    }

    // Runs before every test function and every data row, so a password that one login replaced by
    // its hash is clear text again for the next.
    void init()
    {
        TestDatabase::reset();
        // The digit ties the three columns together: user3 has the password "titok3" and the level
        // "3". Tests build the name and the password from the level alone.
        for (int level = 0; level <= 5; ++level)
            addUser(QStringLiteral("user%1").arg(level), QStringLiteral("titok%1").arg(level), QString::number(level));
    }

    void eachLevelSeesItsTabs_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("hiddenPanes");
        const QStringList all{"OMNIR kitöltő",         "Kapuk-Bejárat",  "Egyéb adatlapok", "Beszállítások",
                              "Szállítólevél - Bárca", "Statisztika",    "Vágási adatok",   "Napi Vágás kiírás",
                              "Karbantartási napló",   "Bélfeldolgozás", "Mosási igazolás", "Üzenetküldő"};
        // Level 1 is all twelve tabs less two, so ten are left, in the same order. The order
        // matters, because the visible captions are compared as a list.
        QStringList one = all;
        one.removeAll(QStringLiteral("Szállítólevél - Bárca"));
        one.removeAll(QStringLiteral("Napi Vágás kiírás"));
        QTest::newRow("0") << "0" << all << QStringList{"SpkPane14"};
        QTest::newRow("1") << "1" << one << QStringList{"SpkPane27", "SpkPane20", "SpkPane14"};
        QTest::newRow("2") << "2" << QStringList{"Beszállítások",  "Szállítólevél - Bárca", "Statisztika",
                                                 "Vágási adatok",  "Napi Vágás kiírás",     "Karbantartási napló",
                                                 "Bélfeldolgozás", "Mosási igazolás",       "Üzenetküldő"}
                           << QStringList{"SpkPane27", "SpkPane14"};
        QTest::newRow("3") << "3" << QStringList{"Beszállítások", "Szállítólevél - Bárca", "Statisztika",
                                                 "Vágási adatok", "Mosási igazolás",       "Üzenetküldő"}
                           << QStringList{"SpkPane20", "SpkPane15", "SpkPane27", "SpkPane14"};
        QTest::newRow("4") << "4" << QStringList{"Karbantartási napló"} << QStringList{"SpkPane14"};
        QTest::newRow("5") << "5" << QStringList{"Bélfeldolgozás"} << QStringList{"SpkPane14"};
    }

    // Logs in as the user of the level and compares the whole ribbon with the row: a tab or pane
    // shown too many fails just as a missing one does.
    void eachLevelSeesItsTabs()
    {
        QFETCH(QString, level);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, hiddenPanes);
        start();
        MessageBoxes boxes;
        const QString user = QStringLiteral("user") + level;
        login(user, QStringLiteral("titok") + level);
        QCOMPARE(boxes.texts(), QStringList());
        Ribbon *ribbon = Form1->ribbon();
        QCOMPARE(ribbon->visibleTabCaptions(), tabs);
        // Hiding tabs must not leave a hidden one selected. Level 4, for example, keeps a single
        // tab, and that must be the selected one.
        QVERIFY(ribbon->isTabVisible(ribbon->selectedTab()));
        QStringList hidden;
        for (const QString &tab : ribbon->tabNames())
            for (const QString &pane : ribbon->paneNames(tab))
                if (!ribbon->isPaneVisible(pane))
                    hidden << pane;
        // The panes are gathered in ribbon order while the rows list them freely, so both sides
        // are sorted. For level 3 the expected list becomes SpkPane14, 15, 20, 27.
        std::sort(hidden.begin(), hidden.end());
        std::sort(hiddenPanes.begin(), hiddenPanes.end());
        QCOMPARE(hidden, hiddenPanes);
        QVERIFY(Form1->isEnabled());
        QVERIFY(ribbon->isVisible());
        QVERIFY(FormControls::find<QWidget>(Form1, "Panel2")->isVisible());
        QVERIFY(FormControls::find<QWidget>(Form1, "Panel3")->isVisible());
        QVERIFY(Form21->isHidden());
        QCOMPARE(Form1->statusPanel(5)->text(), user);
        Form1->resize(1280, 800);
        Screenshot::save(Form1, QStringLiteral("control_panel_level") + level);
    }

    // The rights of the ribbon are the rights of every door.
    void levelThreeCannotOpenWhatItDoesNotSee()
    {
        start();
        // This button is among those level 3 may open below, so the refusal here comes from nobody
        // being logged in, not from the level.
        QVERIFY(!Form1->mayOpen(QStringLiteral("SpkLargeButton16")));
        login(QStringLiteral("user3"), QStringLiteral("titok3"));
        for (const char *closed : {"SpkLargeButton15", "SpkLargeButton27", "SpkLargeButton23", "SpkLargeButton19",
                                   "SpkLargeButton10", "SpkLargeButton11", "SpkLargeButton41", "SpkLargeButton33",
                                   "SpkLargeButton37", "SpkLargeButton20", "SpkLargeButton21", "SpkLargeButton14"})
            QVERIFY2(!Form1->mayOpen(QString::fromLatin1(closed)), closed);
        for (const char *open : {"SpkLargeButton16", "SpkLargeButton18", "SpkLargeButton12", "SpkLargeButton13",
                                 "SpkLargeButton29", "SpkLargeButton9"})
            QVERIFY2(Form1->mayOpen(QString::fromLatin1(open)), open);
    }

    // Two kinds of refusal: a password that is not exactly "titok" gives the message, while the
    // right password with a level outside "0" to "5" gives none. The two blanks in the message
    // belong to the compared text.
    void refusedLogins_data()
    {
        QTest::addColumn<QString>("storedLevel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("wrong password") << "1"
                                        << "rossz" << QStringList{"Hibás  jelszó!"};
        QTest::newRow("letter case differs") << "1"
                                             << "TITOK" << QStringList{"Hibás  jelszó!"};
        QTest::newRow("trailing blank") << "1"
                                        << "titok " << QStringList{"Hibás  jelszó!"};
        QTest::newRow("level with a blank") << " 1"
                                            << "titok" << QStringList();
        QTest::newRow("level 6") << "6"
                                 << "titok" << QStringList();
    }

    void refusedLogins()
    {
        QFETCH(QString, storedLevel);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        addUser(QStringLiteral("Próba Pál"), QStringLiteral("titok"), storedLevel);
        start();
        MessageBoxes boxes;
        login(QStringLiteral("Próba Pál"), typed);
        QCOMPARE(boxes.texts(), messages);
        QVERIFY(!Form1->isEnabled());
        QVERIFY(!Form1->ribbon()->isVisible());
        QVERIFY(Form21->isVisible());
        // The box is emptied only when the message appeared. "TITOK" brings the message and leaves
        // the box empty; "titok" with level 6 brings none, and the text stays.
        QCOMPARE(passwordBox()->text().isEmpty(), !messages.isEmpty());
    }

    // With no name chosen and no password, the button must neither complain nor let anyone in.
    void nothingPickedAndEmptyPasswordDoesNothing()
    {
        start();
        MessageBoxes boxes;
        FormControls::find<QPushButton>(Form21, "BitBtn7")->click();
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(!Form1->isEnabled());
    }

    void enterInThePasswordBoxLogsIn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("F2") << int(Qt::Key_F2) << false;
    }

    void enterInThePasswordBoxLogsIn()
    {
        QFETCH(int, key);
        QFETCH(bool, loggedIn);
        start();
        pick(QStringLiteral("user0"));
        passwordBox()->setText(QStringLiteral("titok0"));
        // The Enter of the number block is a key of its own in Qt and arrives with the keypad
        // modifier, so it is sent that way; Return comes without one.
        QTest::keyClick(passwordBox(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(Form1->loggedIn(), loggedIn);
    }

    // The first login is checked against clear text and leaves a hash in the row; the second
    // round, on new forms, is checked against that hash. Letter case must count in both forms of
    // storage.
    void clearTextPasswordIsReplacedByItsHash()
    {
        start();
        login(QStringLiteral("user2"), QStringLiteral("titok2"));
        QVERIFY(Form1->loggedIn());
        const QString hashed = stored(QStringLiteral("user2"));
        QVERIFY2(Passwords::isHash(hashed), qPrintable(hashed));
        QVERIFY(Passwords::matches(hashed, "titok2"));
        QVERIFY(!Passwords::matches(hashed, "Titok2"));

        start();
        MessageBoxes boxes;
        login(QStringLiteral("user2"), QStringLiteral("Titok2"));
        QCOMPARE(boxes.texts(), QStringList{"Hibás  jelszó!"});
        // A refused attempt must not block the form: the right password works on the same form
        // straight afterwards.
        login(QStringLiteral("user2"), QStringLiteral("titok2"));
        QVERIFY(Form1->loggedIn());
    }

    void olderWorkstationsKeepClearText()
    {
        // Replaces the shared configuration for this test. With the setting on, the login must
        // succeed and leave the stored password as it was, where the test above expects a hash.
        ProgramFolder legacy(params, QStringLiteral("[login]\nlegacy_passwords=1\n"));
        start();
        login(QStringLiteral("user1"), QStringLiteral("titok1"));
        QVERIFY(Form1->loggedIn());
        QCOMPARE(stored(QStringLiteral("user1")), QStringLiteral("titok1"));
    }

    void photoComesByTheEncodedName()
    {
        addUser(QStringLiteral("Kovács Éva"), QStringLiteral("x"), QStringLiteral("0"));
        start();
        auto *image = FormControls::find<QLabel>(Form21, "Image2");
        pick(QStringLiteral("Kovács Éva"));
        // The photo arrives through the event loop, so the size is polled; the password box has
        // the focus once the name is picked.
        QTRY_COMPARE(image->pixmap().size(), QSize(33, 44));
        Screenshot::save(Form21, QStringLiteral("login"));
        QCOMPARE(image->pixmap().size(), QSize(33, 44));
        QCOMPARE(Form21->focusWidget(), passwordBox());

        pick(QStringLiteral("user1")); // no photo on the server
        // Checked without waiting: the earlier photo must be gone as soon as another name is
        // picked, or the wrong face would stand beside the name.
        QVERIFY(image->pixmap().size() != QSize(33, 44));
    }

    // The photo of a name picked before another comes late and must not show.
    void latePhotoOfAnEarlierPickDoesNotShow()
    {
        addUser(QStringLiteral("Kovács Éva"), QStringLiteral("x"), QStringLiteral("0"));
        start();
        {
            // The delayed address is set after start() and only around this pick, so the form has
            // to take the address at the moment of picking. The pick of user2 below goes to the
            // plain address again.
            ProgramFolder late(params, dashboardConfig(QStringLiteral("delay/1/")));
            pick(QStringLiteral("Kovács Éva"));
        }
        // The name as UTF-8 bytes, percent-encoded: "á" is C3 A1, the blank is 20 and "É" is C3
        // 89.
        const QString asked = QStringLiteral("/Kov%C3%A1cs%20%C3%89va.jpg");
        // The server reports "delaying" when it holds the request and "delayed" when it is done
        // with it. Waiting for the first line makes sure the early request is under way before the
        // second name is picked; without it the two might not overlap.
        QCOMPARE(dashboard->waitForLine(QStringLiteral("delaying ") + asked), QStringLiteral("delaying ") + asked);
        pick(QStringLiteral("user2"));
        QTRY_COMPARE(photo()->pixmap().size(), QSize(22, 22));
        QCOMPARE(dashboard->waitForLine(QStringLiteral("delayed ") + asked), QStringLiteral("delayed ") + asked);
        QTest::qWait(300); // time for the late photo to arrive, were it taken
        QCOMPARE(photo()->pixmap().size(), QSize(22, 22));
    }

    // A photo server that never answers, or drips, never keeps the login form waiting: each pick shows the
    // drawn "no photo" at once, and the event loop runs on.
    void pickingNamesNeverWaitsForThePhotoServer_data() { StallingServers::addRows(); }

    void pickingNamesNeverWaitsForThePhotoServer()
    {
        QFETCH(QString, server);
        addUser(QStringLiteral("Kovács Éva"), QStringLiteral("x"), QStringLiteral("0"));
        ProgramFolder stalled(params, dashboardConfig(server));
        start();
        // Started after the forms are made, so the time spent building them does not count as a
        // stall.
        StallMeter meter;
        pick(QStringLiteral("Kovács Éva"));
        // Taken right after the pick, with no wait, so this is the picture shown at once;
        // everything later is compared with it.
        const QImage noPhoto = photo()->pixmap().toImage();
        // Each round gives the previous pick 250 ms to go wrong, then picks the next name. The
        // last name has its own wait after the loop, and it is the first name again, picked while
        // earlier requests may still be open.
        for (const char *user : {"user1", "user2", "Kovács Éva"}) {
            QTest::qWait(250);
            QCOMPARE(photo()->pixmap().toImage(), noPhoto);
            pick(QString::fromUtf8(user));
        }
        QTest::qWait(250);
        QCOMPARE(photo()->pixmap().toImage(), noPhoto);
        qInfo("longest stall of the interface thread: %lld ms", meter.longest());
        QCOMPARE_LT(meter.longest(), StallMeter::kWaitedForAPeerMs);
    }

    void photoServerDownStillPicksTheName()
    {
        // Nothing listens on this port, so the connection fails. The login must go through without
        // a message about the photo.
        ProgramFolder down(params,
                           QStringLiteral("[dashboard]\nurl=http://127.0.0.1:%1/Dashboard/\n").arg(unusedPort()));
        start();
        MessageBoxes boxes;
        login(QStringLiteral("user0"), QStringLiteral("titok0"));
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(Form1->loggedIn());
    }

    void adminCommandSetsPasswords()
    {
        QTemporaryDir dir;
        // The program is copied to a directory of its own so that it finds the config.ini written
        // beside it, with the connection of the test database.
        QVERIFY(QFile::copy(QStringLiteral(VP_BINARY_DIR "/" VP_PROGRAM_NAME),
                            dir.filePath(QStringLiteral(VP_PROGRAM_NAME))));
        QFile config(dir.filePath(QStringLiteral("config.ini")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(ProgramFolder::configText(params).toUtf8());
        config.close();
        // Runs the command once and gives its exit code. Closing the write channel ends the input,
        // so a program that reads on for another line gets the end of input instead of waiting.
        const auto run = [&](const QStringList &args, const QByteArray &input) {
            QProcess p;
            p.start(dir.filePath(QStringLiteral(VP_PROGRAM_NAME)), args);
            p.write(input);
            p.closeWriteChannel();
            p.waitForFinished(60000);
            return p.exitCode();
        };
        // The administrator's password on the first line, the user's on the second.
        const QByteArray admin = params.password.toUtf8() + '\n';
        // Put behind the arguments of each call that logs in to the database as administrator;
        // such calls also need the administrator's password as the first input line.
        const QStringList asAdmin{"--user", params.user};
        QCOMPARE(run({"--set-password", "Új Ügyintéző", "--level", "3"}, "Hosszú Jelszó 1\n"), 2);       // no --user
        // "jelszo12" has eight characters, long enough, so only the missing level can cause the
        // refusal: a user not yet in the table needs one.
        QCOMPARE(run(QStringList{"--set-password", "Új Ügyintéző"} + asAdmin, admin + "jelszo12\n"), 2); // no level
        QCOMPARE(
            run(QStringList{"--set-password", "Új Ügyintéző", "--level", "3"} + asAdmin, admin + "Hosszú Jelszó 1\n"),
            0);
        QCOMPARE(run(QStringList{"--set-password", "user4"} + asAdmin, admin + "masik\n"), 2); // shorter than 8
        // No level is given here either, but user4 is already in the table, so the command
        // succeeds, and the level read back below is still "4".
        QCOMPARE(run(QStringList{"--set-password", "user4"} + asAdmin, admin + "masik-jelszo\n"), 0);
        QVERIFY(Passwords::isHash(stored(QStringLiteral("Új Ügyintéző"))));
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT level FROM login WHERE user = 'user4'")), QStringLiteral("4"));

        start();
        login(QStringLiteral("Új Ügyintéző"), QStringLiteral("Hosszú Jelszó 1"));
        // Six tabs are what level 3 sees in the table of levels above, so the level given on the
        // command line has reached the ribbon.
        QCOMPARE(Form1->ribbon()->visibleTabCaptions().size(), 6);
        start();
        login(QStringLiteral("user4"), QStringLiteral("masik-jelszo"));
        QVERIFY(Form1->loggedIn());
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
