// The control panel: its ribbon as the plant knows it, the hidden controls, background, tray and notice.
#include "app/background_picture.h"
#include "app/control_panel_form.h"
#include "app/popup_notifier.h"
#include "app/ribbon.h"
#include "core/text_values.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/stall_meter.h"
#include "support/stalling_servers.h"
#include "support/test_database.h"

#include <QAction>
#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Runs the control panel against a test database and a local picture server. The database, the
// pictures and the server are made once and shared by the tests, while each test makes its own
// form, so a login or a hidden window does not carry over.
class TestControlPanel : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // Declared before the server, so it is destroyed after it: members go in reverse order, and
    // the folder outlives the process that was given its path.
    QTemporaryDir pictures;
    std::unique_ptr<PeerProcess> dashboard;

    // The program's folder with the dashboard server at url, while it lives.
    ProgramFolder dashboardAt(const QString &url) const
    {
        return ProgramFolder(params, QStringLiteral("[dashboard]\nurl=%1\n").arg(url));
    }

    // The program folder exists only until this returns, so the form has to pick up the
    // dashboard's address while it is being constructed.
    std::unique_ptr<TForm1> panel(const QString &dashboardUrl)
    {
        const auto folder = dashboardAt(dashboardUrl);
        return std::make_unique<TForm1>();
    }

    static BackgroundPicture *background(TForm1 *form) { return FormControls::find<BackgroundPicture>(form, "Image1"); }

    // Asks for a picture with the dashboard at url; returns the number of the picture asked.
    int askPicture(TForm1 *form, const QString &url)
    {
        const auto folder = dashboardAt(url);
        // The number is the file name without folder and ending: a result ending in
        // "/delay/1/7.png" gives "7.png", then "7", then 7.
        return background(form)->loadRandom().section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0).toInt();
    }

    // Hues run in steps of 36 degrees, from 36 for picture 1 to 324 for picture 9, so no two
    // pictures share a colour and a single pixel tells which one is shown.
    static QRgb pictureColour(int n) { return QColor::fromHsv(n * 36, 160, 200).rgb(); }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        params = TestDatabase::create(QStringLiteral("control_panel"));
        // The file names are the numbers askPicture() reads back, and the fill colour is the one
        // pictureColour() gives for the same number.
        for (int n = 1; n <= 9; ++n) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(pictureColour(n));
            picture.save(pictures.filePath(QStringLiteral("%1.png").arg(n)));
        }
        // Started after the pictures are written, so the folder is complete before the first
        // request.
        dashboard = std::make_unique<PeerProcess>(QStringLiteral("http_server.py"), QStringList{pictures.path()});
    }

    void ribbonHasEveryTabInItsOrder()
    {
        auto form = panel(dashboard->baseUrl());
        Ribbon *r = form->ribbon();
        // The order of the list counts as well as its content; the tab numbers do not follow the
        // order on the ribbon.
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
        // Despite the variable's name, the sum is of panes: the sizes of the pane lists of all
        // tabs.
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
        QVERIFY(!FormControls::find<QWidget>(form.get(), "Panel2")->isVisible());
        QVERIFY(!FormControls::find<QWidget>(form.get(), "Panel3")->isVisible());
        // The right to open is refused as well, so the lock does not rest on the hidden ribbon
        // alone.
        QVERIFY(!form->mayOpen(QStringLiteral("SpkLargeButton13")));
        QCOMPARE(form->windowTitle(), QStringLiteral("Veltamar Kft. - Vezérlőpult"));
        QStringList status;
        for (int i = 0; i < 6; ++i)
            status << form->statusPanel(i)->text();
        QCOMPARE(status, (QStringList{"Veltamar Kft. Vezérlőpult", "Verzió: ", "10.5", "build 20250106",
                                      "Felhasználó:", "..."}));
        QCOMPARE(FormControls::find<QLabel>(form.get(), "Label2")->text(), QStringLiteral("10.5"));
    }

    void neverShownControlsStayHiddenAndDisabled()
    {
        auto form = panel(dashboard->baseUrl());
        form->show();
        // A child of a hidden window is never visible, so the form is shown and logged in first;
        // otherwise the check below would pass for any control.
        form->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        for (const char *name : {"BitBtn1", "Button1", "Panel4", "Panel5", "GroupBox1", "BitBtn2"}) {
            auto *w = FormControls::find<QWidget>(form.get(), QString::fromLatin1(name));
            // The pointer is tested first, so a control that is missing fails the test under its
            // name instead of crashing it.
            QVERIFY2(w && !w->isVisible() && !w->isEnabled(), name);
        }
    }

    // Every day name and every week row of the calendar shows whole, in a month that spans six weeks.
    void calendarShowsEveryDayNameAndWeek()
    {
        auto form = panel(dashboard->baseUrl());
        form->resize(1280, 800);
        form->show();
        form->logIn(QStringLiteral("0"), QStringLiteral("admin"));
        auto *calendar = FormControls::find<QCalendarWidget>(form.get(), "Calendar1");
        // August 2026 begins on a Saturday. With weeks starting on Monday its first row holds only
        // the 1st and 2nd, and the 31st falls on the Monday of a sixth row.
        calendar->setCurrentPage(2026, 8);
        auto *days = FormControls::find<QTableView>(calendar, "qt_calendar_calendarview");
        QTRY_VERIFY(days->isVisible());
        const QAbstractItemModel *model = days->model();
        // One row of day names and six of weeks.
        QCOMPARE(model->rowCount(), 7);
        // Row 6, column 1 is the Monday of the last week, which confirms that the month really
        // fills six rows.
        QCOMPARE(model->index(6, 1).data().toString(), QStringLiteral("31"));
        const QRect last = days->visualRect(model->index(6, 7));
        // The rectangle is in viewport coordinates, so a bottom edge at or beyond the viewport's
        // height means that the last week is cut off.
        QVERIFY2(last.bottom() < days->viewport()->height(), "the sixth week is cut");
        // Column 0 is passed over, as the days start at column 1.
        for (int column = 1; column < model->columnCount(); ++column) {
            const QModelIndex name = model->index(0, column);
            // A day name may carry its own font, and its width has to be measured in that one; the
            // view's font serves when the model gives none.
            const QFont font =
                name.data(Qt::FontRole).isValid() ? name.data(Qt::FontRole).value<QFont>() : days->font();
            const QString text = name.data().toString();
            QVERIFY2(QFontMetrics(font).horizontalAdvance(text) < days->columnWidth(column), qPrintable(text));
        }
        Screenshot::save(FormControls::find<QWidget>(form.get(), "Panel3"), QStringLiteral("control_panel_calendar"));
    }

    void backgroundComesFromTheDashboardOrStaysQuiet()
    {
        // Made before the forms, so that a message box raised by a failed picture is recorded and
        // found by the last check.
        MessageBoxes boxes;
        auto form = panel(dashboard->baseUrl());
        QTRY_VERIFY(FormControls::find<BackgroundPicture>(form.get(), "Image1")->hasPicture());

        // Nothing listens on this port, so the request fails at the connection and not through an
        // answer of the server.
        auto quiet = panel(QStringLiteral("http://127.0.0.1:%1/Dashboard/").arg(unusedPort()));
        FormControls::find<QAction>(quiet.get(), "MenuItem6")->trigger();
        // The absence of a picture means something only once loading has ended, so the end is
        // waited for first.
        QTRY_VERIFY(!background(quiet.get())->isLoading());
        QVERIFY(!FormControls::find<BackgroundPicture>(quiet.get(), "Image1")->hasPicture());

        // a page that is not a picture
        auto notPicture = panel(dashboard->baseUrl() + QStringLiteral("status/404/"));
        QTRY_VERIFY(!background(notPicture.get())->isLoading());
        QVERIFY(!FormControls::find<BackgroundPicture>(notPicture.get(), "Image1")->hasPicture());
        QCOMPARE(boxes.texts(), QStringList());
    }

    // Two quick "Háttér módosítás": the first picture comes late and must not cover the second.
    void latePictureDoesNotCoverANewerOne()
    {
        auto form = panel(dashboard->baseUrl());
        form->resize(400, 300);
        form->show();
        // The path makes the server hold this answer back, which leaves time for the second
        // request to overtake it.
        const int first = askPicture(form.get(), dashboard->baseUrl() + QStringLiteral("delay/1/"));
        // Waits until the server reports that it has the first request; without this the second
        // could be asked before the first was really under way.
        QCOMPARE(dashboard->waitForLine(QStringLiteral("delaying /%1.png").arg(first)),
                 QStringLiteral("delaying /%1.png").arg(first));
        int second = 0;
        // The choice is random, so it is repeated until the number differs; the same picture twice
        // would have one colour and prove nothing.
        do
            second = askPicture(form.get(), dashboard->baseUrl());
        while (second == first);
        QTRY_VERIFY(background(form.get())->hasPicture());
        // The server has now released the late answer, so the wait that follows covers its
        // arrival.
        QCOMPARE(dashboard->waitForLine(QStringLiteral("delayed /%1.png").arg(first)),
                 QStringLiteral("delayed /%1.png").arg(first));
        QTest::qWait(300); // time for the late picture to arrive, were it taken
        Screenshot::save(form.get(), QStringLiteral("control_panel_picture"));
        const QImage shown = background(form.get())->grab().toImage();
        // Each picture is one flat colour, so the centre pixel is enough to tell the second from
        // the first.
        QCOMPARE(shown.pixel(shown.rect().center()), pictureColour(second));
    }

    // A picture server that never answers, or drips, does not hold up the start-up: the window is made and
    // the database opened while the picture is still on its way, and the event loop is never kept waiting.
    void startupNeverWaitsForThePictureServer_data() { StallingServers::addRows(); }

    void startupNeverWaitsForThePictureServer()
    {
        QFETCH(QString, server);
        const auto folder = dashboardAt(dashboard->baseUrl() + server);
        // Started before the form is made, so that a stall inside the constructor is measured too.
        StallMeter meter;
        QTest::qWait(50);
        auto form = std::make_unique<TForm1>();
        form->show();
        // Twice the limit checked below, so a wait for the server on this thread has time to
        // exceed it.
        QTest::qWait(int(2 * StallMeter::kWaitedForAPeerMs));
        QVERIFY(form->connected());
        // The picture must still be on its way here; had it arrived or failed, the short stall
        // would say nothing about a slow server.
        QVERIFY(background(form.get())->isLoading());
        QVERIFY(!background(form.get())->hasPicture());
        Screenshot::save(form.get(), QStringLiteral("control_panel_waiting_for_picture"));
        qInfo("longest stall of the interface thread: %lld ms", meter.longest());
        QCOMPARE_LT(meter.longest(), StallMeter::kWaitedForAPeerMs);
    }

    void minimisedWindowComesBackMaximised()
    {
        auto form = panel(dashboard->baseUrl());
        form->show();
        form->showMinimized();
        FormControls::find<QAction>(form.get(), "MenuItem1")->trigger();
        // The window system may apply the new state later, so it is polled and not checked at
        // once.
        QTRY_VERIFY(form->isMaximized());
        QVERIFY(form->isVisible());
    }

    void trayCertificateNeedsALoginAndTheRight()
    {
        auto form = panel(dashboard->baseUrl());
        QAction *item = FormControls::find<QAction>(form.get(), "MenuItem4");
        QCOMPARE(item->text(), QStringLiteral("Mosási igazolás"));
        // The window is hidden so that its visibility shows whether the menu item was let through.
        form->hide();
        item->trigger();
        QVERIFY(!form->isVisible()); // before a login nothing opens
        form->logIn(QStringLiteral("4"), QStringLiteral("karbantartó"));
        item->trigger();
        QVERIFY(!form->isVisible()); // level 4 does not see "Mosási igazolás"
        // The same item on the same form now passes, so the refusals above came from the missing
        // login and the level.
        form->logIn(QStringLiteral("3"), QStringLiteral("iroda"));
        item->trigger();
        QVERIFY(form->isVisible());
    }

    void noticeShowsPlainText()
    {
        auto form = panel(dashboard->baseUrl());
        PopupNotifier *notice = form->notifier();
        QVERIFY(!notice->isVisible());
        // The text holds markup on purpose: as rich text it would turn bold and ask for an image,
        // as plain text it appears letter by letter.
        notice->showNotice(QStringLiteral("Új üzenet"), QStringLiteral("<b>Kovács</b> <img src=x>"));
        QVERIFY(notice->isVisible());
        const auto labels = notice->findChildren<QLabel *>();
        // Every label of the notice is checked, so the title is held to the same rule as the
        // message.
        for (const QLabel *l : labels)
            QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(notice->text(), QStringLiteral("<b>Kovács</b> <img src=x>"));
    }
};

// Supplies main() and runs the private slots as tests, with initTestCase() before the others. The
// class has Q_OBJECT in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestControlPanel)
#include "tst_control_panel.moc"
