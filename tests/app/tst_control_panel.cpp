// The control panel: its ribbon as the plant knows it, the hidden controls, background, tray and notice.
#include "app/background_picture.h"
#include "app/control_panel_form.h"
#include "app/popup_notifier.h"
#include "app/ribbon.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/test_database.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TestControlPanel : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    QTemporaryDir pictures;
    std::unique_ptr<PeerProcess> dashboard;

    std::unique_ptr<TForm1> panel(const QString &dashboardUrl)
    {
        TestDatabase::ProgramFolder folder(params, QStringLiteral("[dashboard]\nurl=%1\n").arg(dashboardUrl));
        return std::make_unique<TForm1>();
    }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("control_panel"));
        for (int n = 1; n <= 9; ++n) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(n * 36, 160, 200));
            picture.save(pictures.filePath(QStringLiteral("%1.png").arg(n)));
        }
        dashboard = std::make_unique<PeerProcess>(QStringLiteral("http_server.py"), QStringList{pictures.path()});
    }

    void ribbonHasEveryTabInItsOrder()
    {
        auto form = panel(dashboard->baseUrl());
        Ribbon *r = form->ribbon();
        QCOMPARE(r->tabNames(),
                 (QStringList{"SpkTab1", "SpkTab2", "SpkTab10", "SpkTab5", "SpkTab3", "SpkTab4", "SpkTab12", "SpkTab7",
                              "SpkTab9", "SpkTab8", "SpkTab14", "SpkTab13", "SpkTab6", "SpkTab11"}));
        QCOMPARE(r->tabCaption(QStringLiteral("SpkTab4")), QStringLiteral("Szállítólevél - Bárca"));
        QCOMPARE(r->paneNames(QStringLiteral("SpkTab7")),
                 (QStringList{"SpkPane15", "SpkPane16", "SpkPane18", "SpkPane27"}));
        QCOMPARE(r->paneCaption(QStringLiteral("SpkPane43")), QStringLiteral("NebiH"));
        QCOMPARE(r->paneCaption(QStringLiteral("SpkPane40")), QStringLiteral("2023"));
        QCOMPARE(r->button(QStringLiteral("SpkLargeButton30"))->text(), QStringLiteral("Vágási satisztika"));
        QCOMPARE(r->button(QStringLiteral("SpkLargeButton27"))->text(), QStringLiteral("Hétvégére marad"));
        QCOMPARE(r->button(QStringLiteral("SpkLargeButton13"))->text(), QStringLiteral("Új igazolás nyomtatása"));
        int buttons = 0;
        for (const QString &tab : r->tabNames())
            buttons += int(r->paneNames(tab).size());
        QCOMPARE(buttons, 43);
        // design state: three parts hidden, "Statisztika" selected
        QVERIFY(!r->isTabVisible(QStringLiteral("SpkTab1")));
        QVERIFY(!r->isTabVisible(QStringLiteral("SpkTab8")));
        QVERIFY(!r->isPaneVisible(QStringLiteral("SpkPane14")));
        QCOMPARE(r->selectedTab(), QStringLiteral("SpkTab12"));
    }

    void startsDisabledBehindTheLogin()
    {
        auto form = panel(dashboard->baseUrl());
        form->show();
        QVERIFY(!form->isEnabled());
        QVERIFY(!form->ribbon()->isVisible());
        QVERIFY(!form->findChild<QWidget *>(QStringLiteral("Panel2"))->isVisible());
        QVERIFY(!form->findChild<QWidget *>(QStringLiteral("Panel3"))->isVisible());
        QVERIFY(!form->mayOpen(QStringLiteral("SpkLargeButton13")));
        QCOMPARE(form->windowTitle(), QStringLiteral("Veltamar Kft. - Vezérlőpult"));
        QStringList status;
        for (int i = 0; i < 6; ++i)
            status << form->statusPanel(i)->text();
        QCOMPARE(status, (QStringList{"Veltamar Kft. Vezérlőpult", "Verzió: ", "10.5", "build 20250106",
                                      "Felhasználó:", "..."}));
        QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("10.5"));
    }

    void neverShownControlsStayHiddenAndDisabled()
    {
        auto form = panel(dashboard->baseUrl());
        form->show();
        form->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        for (const char *name : {"BitBtn1", "Button1", "Panel4", "Panel5", "GroupBox1", "BitBtn2"}) {
            auto *w = form->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(w && !w->isVisible() && !w->isEnabled(), name);
        }
    }

    void backgroundComesFromTheDashboardOrStaysQuiet()
    {
        MessageBoxes boxes;
        auto form = panel(dashboard->baseUrl());
        QVERIFY(form->findChild<BackgroundPicture *>(QStringLiteral("Image1"))->hasPicture());

        auto quiet = panel(QStringLiteral("http://127.0.0.1:%1/Dashboard/").arg(unusedPort()));
        quiet->findChild<QAction *>(QStringLiteral("MenuItem6"))->trigger();
        QVERIFY(!quiet->findChild<BackgroundPicture *>(QStringLiteral("Image1"))->hasPicture());

        // a page that is not a picture
        auto notPicture = panel(dashboard->baseUrl() + QStringLiteral("status/404/"));
        QVERIFY(!notPicture->findChild<BackgroundPicture *>(QStringLiteral("Image1"))->hasPicture());
        QCOMPARE(boxes.texts(), QStringList());
    }

    void minimisedWindowComesBackMaximised()
    {
        auto form = panel(dashboard->baseUrl());
        form->show();
        form->showMinimized();
        form->findChild<QAction *>(QStringLiteral("MenuItem1"))->trigger();
        QTRY_VERIFY(form->isMaximized());
        QVERIFY(form->isVisible());
    }

    void trayCertificateNeedsALoginAndTheRight()
    {
        auto form = panel(dashboard->baseUrl());
        QAction *item = form->findChild<QAction *>(QStringLiteral("MenuItem4"));
        QCOMPARE(item->text(), QStringLiteral("Mosási igazolás"));
        form->hide();
        item->trigger();
        QVERIFY(!form->isVisible()); // before a login nothing opens
        form->logIn(QStringLiteral("4"), QStringLiteral("karbantartó"));
        item->trigger();
        QVERIFY(!form->isVisible()); // level 4 does not see "Mosási igazolás"
        form->logIn(QStringLiteral("3"), QStringLiteral("iroda"));
        item->trigger();
        QVERIFY(form->isVisible());
    }

    void noticeShowsPlainText()
    {
        auto form = panel(dashboard->baseUrl());
        PopupNotifier *notice = form->notifier();
        QVERIFY(!notice->isVisible());
        notice->showNotice(QStringLiteral("Új üzenet"), QStringLiteral("<b>Kovács</b> <img src=x>"));
        QVERIFY(notice->isVisible());
        const auto labels = notice->findChildren<QLabel *>();
        for (const QLabel *l : labels)
            QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(notice->text(), QStringLiteral("<b>Kovács</b> <img src=x>"));
    }
};

QTEST_MAIN(TestControlPanel)
#include "tst_control_panel.moc"
