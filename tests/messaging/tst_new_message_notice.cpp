// The control panel's new-message notice against the real database, with the messages written by another
// workstation through a connection of its own: every sixth tick, only the newest message, exact names, the
// first id, a restart, the login and its rights, plain text, and a server that is away.
#include "app/control_panel_form.h"
#include "app/popup_notifier.h"
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "messaging/messenger_form.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

const QString kNotice =
    QStringLiteral("Idő: 2024.03.01. 8:00:00\r\nFeladó: Nagy\r\nCímzett: Kovács\r\nÜzenet: @  szia");

} // namespace

class TestNewMessageNotice : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    QTimer *startedTimer = nullptr; // the last control panel's Timer1
    bool timerWasRunning = false;   // as start-up left it

    // A control panel started with this chat name in config.ini. Its timer is stopped: the test gives the
    // ticks itself, so a tick never comes from waiting.
    std::unique_ptr<TForm1> start(const QString &chatName)
    {
        ProgramFolder folder(
            params, QStringLiteral("[dashboard]\nurl=http://127.0.0.1:9/\n[CHAT]\nusername=%1\n").arg(chatName));
        auto panel = std::make_unique<TForm1>();
        panel->show();
        startedTimer = FormControls::find<QTimer>(panel.get(), "Timer1");
        timerWasRunning = startedTimer->isActive();
        startedTimer->stop();
        return panel;
    }

    void send(const QString &receiver, const QString &message = QStringLiteral("@  szia"))
    {
        {
            QSqlDatabase second = Database::openNamed(params, QStringLiteral("second-workstation"));
            Sql(QStringLiteral("INSERT INTO chatdb (time, sender, delim, receiver, message) VALUES "
                               "('2024.03.01. 8:00:00', 'Nagy', '=>', :pr, :pm)"),
                second)
                .bind(QStringLiteral("pr"), receiver)
                .bind(QStringLiteral("pm"), message)
                .exec();
            second.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("second-workstation"));
    }

    // n ticks of the control panel's one-second timer.
    static void ticks(TForm1 *panel, int n)
    {
        for (int i = 0; i < n; ++i)
            panel->Timer1Timer();
    }

    static QToolButton *closeButton(TForm1 *panel) { return FormControls::find<QToolButton>(panel->notifier()); }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        params = TestDatabase::create(QStringLiteral("new_message_notice"));
    }
    void init()
    {
        TestDatabase::reset();
        send(QStringLiteral("Senki")); // id 1, never announced
    }
    void cleanup() { delete Form34.data(); }

    void announcesOnTheSixthTick()
    {
        auto panel = start(QStringLiteral("Kovács"));
        QVERIFY(timerWasRunning);
        QCOMPARE(startedTimer->interval(), 1000);
        panel->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        send(QStringLiteral("Kovács"));
        ticks(panel.get(), 5);
        QVERIFY(!panel->notifier()->isVisible());
        ticks(panel.get(), 1);
        QVERIFY(panel->notifier()->isVisible());
        QCOMPARE(panel->notifier()->title(), QStringLiteral("Új üzenet!"));
        QCOMPARE(panel->notifier()->text(), kNotice);
        QCOMPARE(panel->lastAnnouncedMessageId(), qint64(2));
        Screenshot::save(panel->notifier(), QStringLiteral("notice"));

        // Announced once; the next message after the next six ticks.
        panel->notifier()->hide();
        ticks(panel.get(), 6);
        QVERIFY(!panel->notifier()->isVisible());
        send(QStringLiteral("Kovács"), QStringLiteral("@  <b>újra</b> <img src=x>"));
        ticks(panel.get(), 6);
        QVERIFY(panel->notifier()->text().endsWith(QStringLiteral("Üzenet: @  <b>újra</b> <img src=x>")));
        for (const QLabel *l : panel->notifier()->findChildren<QLabel *>())
            QCOMPARE(l->textFormat(), Qt::PlainText);
    }

    // Only the newest message of the whole table is looked at, its receiver compared exactly.
    void onlyTheNewestMessageForExactlyThisName_data()
    {
        QTest::addColumn<QString>("chatName");
        QTest::addColumn<QStringList>("receivers");
        QTest::addColumn<bool>("announced");
        QTest::newRow("for us") << "Kovács" << QStringList{"Kovács"} << true;
        QTest::newRow("followed by another") << "Kovács" << QStringList{"Kovács", "Nagy"} << false;
        QTest::newRow("letter case") << "Kovács" << QStringList{"kovács"} << false;
        QTest::newRow("accent") << "Kovács" << QStringList{"Kovacs"} << false;
        QTest::newRow("trailing blank") << "Kovács" << QStringList{"Kovács "} << false;
        QTest::newRow("no name, no receiver") << "" << QStringList{""} << true;
        QTest::newRow("no name, a receiver") << "" << QStringList{"Kovács"} << false;
    }
    void onlyTheNewestMessageForExactlyThisName()
    {
        QFETCH(QString, chatName);
        QFETCH(QStringList, receivers);
        QFETCH(bool, announced);
        auto panel = start(chatName);
        panel->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        for (const QString &r : receivers)
            send(r);
        ticks(panel.get(), 6);
        QCOMPARE(panel->notifier()->isVisible(), announced);
    }

    // Message 1 is never announced; after a restart the newest message is announced again.
    void firstIdAndRestart()
    {
        TestDatabase::reset();
        send(QStringLiteral("Kovács")); // id 1
        {
            auto panel = start(QStringLiteral("Kovács"));
            panel->logIn(QStringLiteral("0"), QStringLiteral("admin"));
            ticks(panel.get(), 6);
            QVERIFY(!panel->notifier()->isVisible());
            send(QStringLiteral("Kovács")); // id 2
            ticks(panel.get(), 6);
            QVERIFY(panel->notifier()->isVisible());
        }
        auto restarted = start(QStringLiteral("Kovács"));
        restarted->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        ticks(restarted.get(), 6);
        QVERIFY(restarted->notifier()->isVisible());
        QCOMPARE(restarted->lastAnnouncedMessageId(), qint64(2));
    }

    // Before a login nothing is read, and closing a notice opens nothing.
    void nothingBeforeALogin()
    {
        auto panel = start(QStringLiteral("Kovács"));
        send(QStringLiteral("Kovács"));
        ticks(panel.get(), 18);
        QVERIFY(!panel->notifier()->isVisible());
        QCOMPARE(panel->lastAnnouncedMessageId(), qint64(1));
        panel->PopupNotifier1Close();
        QVERIFY(!Form34);
    }

    // A level without "Üzenetküldő" sees the notice but gets no messenger; one with it gets the messenger.
    void closingTheNoticeOpensTheMessengerWhereTheLevelAllows()
    {
        auto panel = start(QStringLiteral("Kovács"));
        panel->logIn(QStringLiteral("4"), QStringLiteral("karbantartó"));
        send(QStringLiteral("Kovács"));
        ticks(panel.get(), 6);
        QVERIFY(panel->notifier()->isVisible());
        QTest::mouseClick(closeButton(panel.get()), Qt::LeftButton);
        QVERIFY(!panel->notifier()->isVisible());
        QVERIFY(!Form34);

        auto allowed = start(QStringLiteral("Kovács"));
        allowed->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        ticks(allowed.get(), 6);
        QString caption;
        QTimer::singleShot(0, this, [&caption] {
            QTRY_VERIFY(Form34 && Form34->isVisible());
            caption = Form34->windowTitle();
            Form34->close();
        });
        QTest::mouseClick(closeButton(allowed.get()), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Egy rém egyszerű Üzenetküldő"));
    }

    // A message that comes while a modal form is open: the form does not keep the user from closing the notice.
    void noticeClosableOverAModalForm()
    {
        auto panel = start(QStringLiteral("Kovács"));
        panel->logIn(QStringLiteral("4"), QStringLiteral("karbantartó"));
        QDialog modal(panel.get());
        bool closedWhileModal = false;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(modal.isVisible());
            send(QStringLiteral("Kovács"));
            ticks(panel.get(), 6);
            QVERIFY(panel->notifier()->isVisible());
            // through the window system, where a modal window blocks the windows behind it
            QToolButton *close = closeButton(panel.get());
            QTest::mouseClick(panel->notifier()->windowHandle(), Qt::LeftButton, {},
                              close->mapTo(panel->notifier(), close->rect().center()));
            closedWhileModal = !panel->notifier()->isVisible();
            modal.reject();
        });
        modal.exec();
        QVERIFY(closedWhileModal);
    }

    // A failing read is said once, not every six seconds; the notices go on when the table is back.
    void failingPollIsSaidOnce()
    {
        auto panel = start(QStringLiteral("Kovács"));
        panel->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        TestDatabase::exec(QStringLiteral("RENAME TABLE chatdb TO chatdb_away"));
        MessageBoxes boxes;
        ticks(panel.get(), 18);
        QCOMPARE(boxes.texts().size(), 1);
        TestDatabase::exec(QStringLiteral("RENAME TABLE chatdb_away TO chatdb"));
        send(QStringLiteral("Kovács"));
        ticks(panel.get(), 6);
        QVERIFY(panel->notifier()->isVisible());
        QCOMPARE(boxes.texts().size(), 1);
    }
};

QTEST_MAIN(TestNewMessageNotice)
#include "tst_new_message_notice.moc"
