// The daily slaughter listing against the real database: choosing, the over-listing check, serial ranges,
// the running total that outlives the form, "Törlés", and the two-minute refresh.
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "production/daily_listing_data.h"
#include "production/daily_listing_form.h"
#include "production/handover_count.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/production_rows.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Holds one opened TForm24 for a test and adds the keyboard entry of a count. choose(), edit(),
// grid() and the other accessors come from the base, so a test usually chooses a delivery, lists a
// count, then reads the controls and the table behind them.
struct Form : FormUnderTest<TForm24>
{
    // The window has to be active: Qt reports a focus widget only then, and enter() as well as the
    // hasFocus() check depend on it.
    Form() : FormUnderTest(Shown::Active) {}
    // Types the count and presses Enter in "Kiadható: ". As on a keyboard, the key's release goes to the
    // control that has the focus once the press was handled.
    void list(const QString &count) const
    {
        // Replaces the proposed amount whole; typed keys could end up beside the digits already
        // there.
        edit("Edit5")->setText(count);
        enter(edit("Edit5"));
    }
    // Press and release are sent separately because handling the press may move the focus.
    // QTest::keyClick would deliver both to the same widget and miss what the release does
    // elsewhere.
    static void enter(QWidget *on)
    {
        QTest::keyPress(on, Qt::Key_Return);
        // The focus is looked up after the press; if no widget has it, the release goes back to
        // the one that was pressed.
        QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : on, Qt::Key_Return);
    }
};

// Gives a row of the list as seven values joined by '|', in ID order. An empty bervagas leaves
// "||", and section('|', 6) picks out the serial range, as "1 - 12".
QStringList listLines()
{
    return TestDatabase::rows(
        QStringLiteral("SELECT ktenyeszto, kcim, kdb, bervagas, sorsz_intra, kod, sorszam FROM temp_kiir ORDER BY ID"));
}

} // namespace

// The tests put deliveries and hand-overs into the database, work the form through its controls,
// and compare what it shows with what temp_kiir holds. Only the test with several workstations
// goes past the form and calls DailyListingData directly from threads.
class TestDailyListing : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program

private slots:
    // Runs once before the first test. The folder is kept in a member, not a local, so that the
    // templates are still there when the printing test needs them.
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("daily_listing"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    // QtTest calls this before every test function and every data row. Serials that begin at 1 and
    // exact row counts in temp_kiir rely on starting without another test's lines.
    void init() { TestDatabase::reset(); }

    void opensWithPendingDeliveriesAndTheStoredList()
    {
        addDelivery(Delivery("OLDER").on("2024-03-01"));
        addDelivery(Delivery("NEWER").on("2024-03-04"));
        // DONE has the newest date, so its absence from the grid below can only come from its
        // being slaughtered, not from the order.
        addDelivery(Delivery("DONE").on("2024-03-05").slaughtered());
        TestDatabase::exec(QStringLiteral("INSERT INTO temp_kiir (ktenyeszto, kcim, kdb, bervagas, sorsz_intra, kod, "
                                          "sorszam) VALUES ('Nagy Farm', 'Baja', 12, '', 'X1', '7', '1 - 12')"));
        // The form is opened after the rows are in, since this test is about what the opening
        // itself loads.
        Form f;
        QCOMPARE(f.grid("DBGrid1")->rows()->columns(),
                 (QStringList{"kod", "datum", "db", "tenyeszet", "cim", "bervagas", "sorsz_intra"}));
        QCOMPARE(GridClicks::column(f.grid("DBGrid1"), "sorsz_intra"), (QStringList{"NEWER", "OLDER"}));
        QCOMPARE(f.grid("DBGrid3")->rows()->columns(),
                 (QStringList{"kdb", "ktenyeszto", "kcim", "bervagas", "sorsz_intra", "kod", "sorszam"}));
        QCOMPARE(GridClicks::column(f.grid("DBGrid3"), "sorszam"), QStringList{"1 - 12"});
        QCOMPARE(f.grid("DBGrid3")->rowHeight(0), 26);
        // The total comes from the stored line's kdb of 12; nothing has been listed in this
        // opening.
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("12"));
        // Without a chosen delivery there is nothing to list, so the entry and its button start
        // disabled and the two count labels hidden.
        QVERIFY(!f.edit("Edit5")->isEnabled());
        QVERIFY(!f.button("BitBtn2")->isEnabled());
        QVERIFY(f.label("Label4")->isHidden());
        QVERIFY(f.label("Label1")->isHidden());
        auto *timer = f.control<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        QCOMPARE(f.form->countdown(), 120);
    }

    // Of 30 animals 10 are already handed over, so 20 are proposed. Entering 25 would make 10 + 25
    // = 35, more than 30: the entry is refused, the proposal of 20 comes back and no line is
    // stored.
    void overListingIsRefused()
    {
        addDelivery(Delivery("AB30").count(30));
        ProductionRows::addBatch("AB30", "2024-03-05", 10, "1 - 10");
        Form f;
        f.choose("AB30");
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("30"));
        QCOMPARE(f.label("Label1")->text(), QStringLiteral("10"));
        QCOMPARE(f.edit("Edit5")->text(), QStringLiteral("20"));
        QVERIFY(f.edit("Edit5")->hasFocus());
        QCOMPARE(GridClicks::column(f.grid("DBGrid2"), "db"), QStringList{"10"});
        // Created before the entry, so that it is in place when the refusal shows its message.
        MessageBoxes boxes;
        f.list(QStringLiteral("25"));
        QCOMPARE(boxes.texts(), QStringList{"A kiírás több, mint amennyi beérkezett: 10 + 25 = 35 Beérkezett: 30"});
        QCOMPARE(f.edit("Edit5")->text(), QStringLiteral("20"));
        QCOMPARE(ProductionRows::count("temp_kiir"), 0);
    }

    // Enter adds the line; the key's release lands on the pending list, which took the focus, and is no
    // choice there: nothing is proposed again, and a second Enter adds nothing.
    void enterTwiceAddsOneLine()
    {
        addDelivery(Delivery("AB20").on("2024-03-04").count(20).from("Kiss Tanya", "Bácsalmás", "12"));
        Form f;
        f.choose("AB20");
        f.list(QStringLiteral("12"));
        QCOMPARE(f.edit("Edit5")->text(), QString());
        // Were the release taken as a choice, the delivery would be proposed again and the entry
        // would be enabled here.
        QVERIFY(!f.edit("Edit5")->isEnabled());
        QVERIFY(!f.button("BitBtn2")->isEnabled());
        Screenshot::save(f.form.get(), QStringLiteral("tform24_after_enter"));
        // The second Enter goes wherever the focus is now, as it would for someone pressing the
        // key twice, not back to Edit5.
        Form::enter(QApplication::focusWidget());
        QCOMPARE(listLines(), QStringList{QStringLiteral("Kiss Tanya|Bácsalmás|12||AB20|12|1 - 12")});
    }

    // Covers both ways of adding: Enter for the first line, the button for the second. The first
    // takes 1 - 20, so the 15 animals of the second start at 21 and end at 20 + 15 = 35, which is
    // also the total.
    void twoLinesGetRunningSerials()
    {
        addDelivery(Delivery("AB20").on("2024-03-04").count(20).from("Kiss Tanya", "Bácsalmás", "12").contract());
        addDelivery(Delivery("AB15").on("2024-03-03").count(15).from("Nagy Farm", "Bácsalmás", "31"));
        Form f;
        f.choose("AB20");
        f.list(QStringLiteral("20"));
        // until the next choice nothing more can be listed
        QCOMPARE(f.edit("Edit5")->text(), QString());
        QVERIFY(!f.edit("Edit5")->isEnabled());
        QVERIFY(!f.button("BitBtn2")->isEnabled());
        f.choose("AB15");
        // The count is left as proposed, so the button lists the whole 15.
        f.button("BitBtn2")->click();
        QCOMPARE(listLines(), (QStringList{QStringLiteral("Kiss Tanya|Bácsalmás|20|Bérvágás|AB20|12|1 - 20"),
                                           QStringLiteral("Nagy Farm|Bácsalmás|15||AB15|31|21 - 35")}));
        QCOMPARE(GridClicks::column(f.grid("DBGrid3"), "sorszam"), (QStringList{"1 - 20", "21 - 35"}));
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("35"));
        // the listing writes only its own list
        QCOMPARE(ProductionRows::count("vagas"), 0);
        Screenshot::save(f.form.get(), QStringLiteral("tform24_list"));
    }

    // The check counts what was handed over in vagas only: a delivery can be listed again.
    void linesAlreadyListedAreNotCounted()
    {
        addDelivery(Delivery("AB30").count(30));
        Form f;
        f.choose("AB30");
        f.list(QStringLiteral("20"));
        f.choose("AB30");
        // The 20 just listed are not subtracted: 30 is proposed again, and the list may reach 50
        // for a delivery of 30.
        QCOMPARE(f.edit("Edit5")->text(), QStringLiteral("30"));
        f.list(QStringLiteral("30"));
        QCOMPARE(ProductionRows::count("temp_kiir"), 2);
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("50"));
    }

    // What is left is arrived minus handed over: 30 - 30 = 0 and 30 - 35 = -5. The negative figure
    // is shown as it is, not cut to 0.
    void nothingLeftDisablesTheEntry_data()
    {
        QTest::addColumn<int>("handedOver");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all handed over") << 30 << "0";
        QTest::newRow("over-handed") << 35 << "-5";
    }

    void nothingLeftDisablesTheEntry()
    {
        QFETCH(int, handedOver);
        QFETCH(QString, shown);
        addDelivery(Delivery("FULL").count(30));
        addDelivery(Delivery("OPEN").on("2024-03-01").count(30));
        ProductionRows::addBatch("FULL", "2024-03-05", handedOver);
        Form f;
        // OPEN is chosen first so that the entry is enabled. The disabled state checked afterwards
        // is then the work of choosing FULL and not left over from the opening.
        f.choose("OPEN");
        QVERIFY(f.button("BitBtn2")->isEnabled());
        f.choose("FULL");
        QCOMPARE(f.edit("Edit5")->text(), shown);
        QVERIFY(!f.edit("Edit5")->isEnabled());
        QVERIFY(!f.button("BitBtn2")->isEnabled());
    }

    // A count that is not a number gives the message of HandoverCount and stores nothing.
    // Comparing with invalidMessage() keeps the test independent of the wording.
    void refusedCount()
    {
        addDelivery(Delivery("AB30").count(30));
        Form f;
        f.choose("AB30");
        MessageBoxes boxes;
        f.list(QStringLiteral("húsz"));
        QCOMPARE(boxes.texts(), QStringList{HandoverCount::invalidMessage()});
        QCOMPARE(ProductionRows::count("temp_kiir"), 0);
    }

    void clearingEmptiesTheListAndRestartsTheSerials()
    {
        addDelivery(Delivery("AB30").count(30));
        Form f;
        f.choose("AB30");
        f.list(QStringLiteral("12"));
        f.button("BitBtn3")->click();
        QCOMPARE(ProductionRows::count("temp_kiir"), 0);
        QCOMPARE(f.grid("DBGrid3")->rows()->rowCount(), 0);
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("0"));
        // Listing a line disabled the entry, so the delivery has to be chosen again before the
        // next count.
        f.choose("AB30");
        f.list(QStringLiteral("7"));
        // After the 12 animals listed before, a numbering that went on would give 13 - 19; the
        // emptied list starts again at 1.
        QCOMPARE(listLines().value(0).section(QLatin1Char('|'), 6), QStringLiteral("1 - 7"));
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("7"));
    }

    // The list is the plant's, not one opening's: a new opening shows its total at once, and its lines
    // continue the list's numbering, wherever the earlier lines were added; the total is always the list's.
    void reopenedListContinuesItsSerialsAndTotal()
    {
        addDelivery(Delivery("AB30").count(30));
        {
            // The inner block destroys the first form, so the second one can know the list only
            // from the database.
            Form f;
            f.choose("AB30");
            f.list(QStringLiteral("20"));
            QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("20"));
        }
        // Stands for a line added elsewhere: 649 animals after the first 20 take 21 - 669, and 20
        // + 649 = 669 is the total the new opening must show.
        TestDatabase::exec(QStringLiteral("INSERT INTO temp_kiir (ktenyeszto, kcim, kdb, bervagas, sorsz_intra, kod, "
                                          "sorszam) VALUES ('Szabó Kft.', 'Szeged', 649, '', 'X9', '44', '21 - 669')"));
        Form f;
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("669"));
        f.choose("AB30");
        f.list(QStringLiteral("5"));
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("674"));
        // Index 2 is the third line; its 5 animals continue from 669, giving 670 - 674.
        QCOMPARE(listLines().value(2).section(QLatin1Char('|'), 6), QStringLiteral("670 - 674"));
    }

    // Two workstations list lines at the same moments: every line gets its own numbers, without a gap.
    void workstationsAtOnceNeverShareASerial()
    {
        constexpr int kStations = 3, kRounds = 4;
        const ConnectionParams params = Database::sharedParams();
        // The two semaphores line the threads up: each signals ready and waits, and the main
        // thread lets a round go only after kStations signals, so that the calls of addLine
        // overlap as much as possible.
        QSemaphore ready, go;
        QList<QThread *> threads;
        for (int i = 0; i < kStations; ++i) {
            // i is captured by value because the loop changes it while the threads run; the
            // semaphores and params are shared by reference and have to outlive the threads.
            threads << QThread::create([&, i] {
                // Each thread opens a connection under its own name, since Qt allows a connection
                // to be used only in the thread that created it.
                const QString name = QStringLiteral("listing%1").arg(i);
                {
                    // Lives in an inner block because the QSqlDatabase handle must be gone before
                    // removeDatabase() is called for its name.
                    QSqlDatabase db = Database::openNamed(params, name);
                    for (int round = 0; round < kRounds; ++round) {
                        ready.release();
                        go.acquire();
                        DailyListingData::addLine({QStringLiteral("W%1").arg(i), QString(), QStringLiteral("2"),
                                                   QString(), QStringLiteral("X%1").arg(i), QStringLiteral("1")},
                                                  2, db);
                    }
                }
                QSqlDatabase::removeDatabase(name);
            });
            threads.last()->start();
        }
        for (int round = 0; round < kRounds; ++round) {
            ready.acquire(kStations);
            go.release(kStations);
        }
        for (QThread *t : threads) {
            // The limit of 60 seconds turns stations that block each other into a failed test
            // instead of an endless wait.
            QVERIFY(t->wait(60000));
            delete t;
        }
        QStringList ranges;
        for (const QString &line : listLines())
            ranges << line.section(QLatin1Char('|'), 6);
        // Three stations with four rounds make 12 lines of 2 animals, so the ranges must run from
        // "1 - 2" (n = 0) to "23 - 24" (n = 11). A shared number or a gap breaks the comparison.
        QStringList expected;
        for (int n = 0; n < kStations * kRounds; ++n)
            expected << QStringLiteral("%1 - %2").arg(2 * n + 1).arg(2 * n + 2);
        // Sorted by the first number, since as text "11 - 12" would come before "3 - 4".
        std::sort(ranges.begin(), ranges.end(), [](const QString &a, const QString &b) {
            return a.section(QLatin1Char(' '), 0, 0).toInt() < b.section(QLatin1Char(' '), 0, 0).toInt();
        });
        QCOMPARE(ranges, expected);
    }

    void keyboardChoosesLikeTheMouse()
    {
        addDelivery(Delivery("FIRST").on("2024-03-05").count(30));
        addDelivery(Delivery("SECOND").on("2024-03-04").count(20));
        ProductionRows::addBatch("SECOND", "2024-03-05", 8);
        Form f;
        f.choose("FIRST");
        // Choosing moves the focus to the count, so it is put back on the list before the arrow
        // key.
        f.grid("DBGrid1")->setFocus();
        // The newest delivery stands first, so Down goes from FIRST to SECOND, where 20 - 8 = 12
        // are left. Labels, proposal and the hand-over list must follow without a click.
        QTest::keyClick(f.grid("DBGrid1"), Qt::Key_Down);
        QCOMPARE(f.label("Label1")->text(), QStringLiteral("8"));
        QCOMPARE(f.edit("Edit5")->text(), QStringLiteral("12"));
        QCOMPARE(GridClicks::column(f.grid("DBGrid2"), "db"), QStringList{"8"});
    }

    // The ticks show 120 down to 0 seconds; the 121st tick, the one that shows 0, reloads the pending list
    // and starts again at 120.
    void pendingListReloadsEvery121Seconds()
    {
        addDelivery(Delivery("FIRST").on("2024-03-01"));
        Form f;
        auto *timer = f.control<QTimer>("Timer1");
        timer->stop(); // the ticks below stand for the seconds; the refresh starts it again
        // Added after the form loaded its list, so it can appear only through a reload.
        addDelivery(Delivery("LATER").on("2024-03-02"));
        f.form->Timer1Timer();
        QCOMPARE(f.label("Label8")->text(), QStringLiteral("120 mp"));
        // Tick n shows 121 - n: the first shows 120, the 120th shows 1, and up to there the old
        // list stays.
        for (int tick = 2; tick <= 120; ++tick)
            f.form->Timer1Timer();
        QCOMPARE(f.label("Label8")->text(), QStringLiteral("1 mp"));
        QCOMPARE(GridClicks::column(f.grid("DBGrid1"), "sorsz_intra"), QStringList{"FIRST"});
        f.form->Timer1Timer();
        // The reload writes "120" without "mp", which tells it apart from the "120 mp" of an
        // ordinary tick.
        QCOMPARE(f.label("Label8")->text(), QStringLiteral("120"));
        QCOMPARE(GridClicks::column(f.grid("DBGrid1"), "sorsz_intra"), (QStringList{"LATER", "FIRST"}));
        QCOMPARE(f.form->countdown(), 120);
        QVERIFY(timer->isActive());
        // the real timer ticks on its own
        QTRY_COMPARE_WITH_TIMEOUT(f.label("Label8")->text(), QStringLiteral("120 mp"), 3000);
    }

    void refreshNowRestartsTheCountdown()
    {
        addDelivery(Delivery("FIRST").on("2024-03-01"));
        Form f;
        // Stopped so that real seconds do not add to the 30 ticks made by hand. The last of these
        // shows 91, well away from the 120 expected after the button.
        f.control<QTimer>("Timer1")->stop();
        for (int tick = 0; tick < 30; ++tick)
            f.form->Timer1Timer();
        addDelivery(Delivery("LATER").on("2024-03-02"));
        f.button("Button1")->click();
        QCOMPARE(GridClicks::column(f.grid("DBGrid1"), "sorsz_intra"), (QStringList{"LATER", "FIRST"}));
        QCOMPARE(f.label("Label8")->text(), QStringLiteral("120"));
        QCOMPARE(f.form->countdown(), 120);
    }

    // Closing the window does not destroy the form object here, so its timer and fields can still
    // be read: the timer has stopped and the unfinished count is cleared.
    void closingStopsTheTimer()
    {
        Form f;
        f.edit("Edit5")->setText(QStringLiteral("3"));
        f.form->close();
        QVERIFY(!f.control<QTimer>("Timer1")->isActive());
        QCOMPARE(f.edit("Edit5")->text(), QString());
    }

    // A list of no animals prints "ukobzas.lrf"; any other "kobzas.lrf" with the day and the total, which is
    // the sum of the lines printed, whoever added them.
    void printsTheListWithTheTemplateTheTotalChooses()
    {
        addDelivery(Delivery("AB30").count(30).from("Nagy Farm", "Baja", "31"));
        Form f;
        f.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 3, 6));
        // Has to exist before the first print; it collects the reports in order, and last() is the
        // newest.
        PreviewCapture capture;
        f.button("BitBtn1")->click();
        QCOMPARE(capture.last().templateName, QStringLiteral("ukobzas.lrf"));
        f.choose("AB30");
        f.list(QStringLiteral("12"));
        f.choose("AB30");
        f.list(QStringLiteral("8"));
        f.button("BitBtn1")->click();
        QCOMPARE(capture.last().templateName, QStringLiteral("kobzas.lrf"));
        const QString printed = capture.lastText();
        // The two lines give 12 + 8 = 20, with the second numbered 13 - 20. The expected texts
        // hold whole rows, so the order of the printed columns is checked too.
        for (const char *text : {"Veltamar Kft.", "Napi vágás kiírás", "Vágási sorszám", "Darab", "Tenyésztő",
                                 "Sorszám / Intra", "Bérvágás", "1 - 12 12 Nagy Farm Baja AB30 31",
                                 "13 - 20 8 Nagy Farm Baja AB30 31", "Összesen: 20 db", "1/1. oldal"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), text);
        // The line break after the date makes sure that nothing else follows it on that line.
        QVERIFY(printed.contains(QStringLiteral("Vágás napja: ") + TextValues::shortDate(QDate(2024, 3, 6)) +
                                 QLatin1Char('\n')));

        // another workstation added a line meanwhile: the print refreshes the list first
        TestDatabase::exec(QStringLiteral("INSERT INTO temp_kiir (ktenyeszto, kcim, kdb, bervagas, sorsz_intra, kod, "
                                          "sorszam) VALUES ('Szabó Kft.', 'Szeged', 5, '', 'X9', '44', '1 - 5')"));
        // Printed without choosing or listing anything first. The total is the sum of the counts,
        // 12 + 8 + 5 = 25, and does not depend on the added line's serials "1 - 5", which overlap
        // the first line's.
        f.button("BitBtn1")->click();
        const QString refreshed = PdfReader::text(capture.last().pdf);
        QVERIFY(refreshed.contains(QStringLiteral("Szabó Kft.")));
        QVERIFY2(refreshed.contains(QStringLiteral("Összesen: 25 db")), qPrintable(refreshed));
        QCOMPARE(f.edit("Edit8")->text(), QStringLiteral("25"));

        f.button("BitBtn3")->click();
        f.button("BitBtn1")->click();
        QCOMPARE(capture.last().templateName, QStringLiteral("ukobzas.lrf"));
        // One report for each press of the print button: the empty list, two lines, three lines
        // and the cleared list.
        QCOMPARE(capture.reports().size(), 4);
        Screenshot::save(f.form.get(), QStringLiteral("tform24_after_print"));
    }
};

// The form is made of widgets and needs a QApplication, which QTEST_MAIN sets up and the GUI-less
// variant would not.
QTEST_MAIN(TestDailyListing)
#include "tst_daily_listing.moc"
