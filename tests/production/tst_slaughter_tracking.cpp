// The handover tracking form against the real database: the delivery list and its searches, a
// delivery's batches and totals, by mouse and by keyboard.
#include "forms/data_grid.h"
#include "production/slaughter_tracking_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/production_rows.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Builds the waiting into the form's driver: both construction and press() end with listed(), so a
// test can compare the delivery list on its next line. Rows must be in the database before a Form
// is made, because the list is already being read during construction.
struct Form : FormUnderTest<TForm17>
{
    Form() { listed(); }
    // The delivery list is read in the background: waits until all of it is there.
    void listed() const { QTRY_VERIFY(!grid("DBGrid1")->isLoading()); }
    // Hides the inherited press() to add the wait. Clicks sent with QTest::mouseClick or keyClick
    // bypass it, so those tests wait for themselves.
    void press(const char *name) const
    {
        // The qualified name reaches the inherited method; a plain press(name) would call itself
        // without end.
        FormUnderTest::press(name);
        listed();
    }
    // Identifiers in row order, so comparing with a list checks the sorting as well as the
    // contents.
    QStringList deliveries() const { return GridClicks::column(grid("DBGrid1"), QStringLiteral("sorsz_intra")); }
};

// Stores four deliveries, deliberately not in date order. Three are from 2024, one of them in
// October, and OLD is from 2023, so that searches by year and by "2024-0" give different results.
void addThreeDeliveries()
{
    addDelivery(Delivery("JAN").on("2024-01-15").count(20));
    addDelivery(Delivery("INTRA.EU.555").on("2024-03-04").count(30));
    addDelivery(Delivery("OCT").on("2024-10-02").count(12));
    addDelivery(Delivery("OLD").on("2023-12-30").count(8));
}

} // namespace

// Each test stores its deliveries and batches, builds a Form over them, then acts through the
// named controls and compares grids, labels or the printed sheet. The database is created once and
// reset before every test, so no test may count on rows stored by another.
class TestSlaughterTracking : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("slaughter_tracking"));
        // Kept in a member so that the folder outlives initTestCase and is still there for the
        // printing test.
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    // QtTest calls this before every data row too, so each search starts with an empty choice of
    // its own rows.
    void init() { TestDatabase::reset(); }

    void opensWithEveryDeliveryNewestFirst()
    {
        addThreeDeliveries();
        Form f;
        QCOMPARE(f.grid("DBGrid1")->rows()->columns(), (QStringList{"datum", "kod", "sorsz_intra", "tenyeszet", "cim",
                                                                    "db", "rendszam", "pot", "bervagas", "szallas"}));
        QCOMPARE(f.deliveries(), (QStringList{"OCT", "INTRA.EU.555", "JAN", "OLD"}));
        // isHidden() asks whether the label itself was hidden, whereas !isVisible() would also
        // hold if only its window were not shown.
        QVERIFY(f.label("Label4")->isHidden());
        QVERIFY(f.label("Label1")->isHidden());
    }

    void choosingShowsTheBatchesAndTotals()
    {
        addThreeDeliveries();
        // The batches are stored as 5, 7 and 6 March, so the newest-first order expected below
        // cannot come from the order of storing.
        ProductionRows::addBatch("INTRA.EU.555", "2024-03-05", 10, "1 - 10");
        ProductionRows::addBatch("INTRA.EU.555", "2024-03-07", 5, "11 - 15");
        ProductionRows::addBatch("INTRA.EU.555", "2024-03-06", 15, "1 - 15");
        Form f;
        f.choose("INTRA.EU.555");
        DataGrid *batches = f.grid("DBGrid2");
        QCOMPARE(batches->rows()->columns(), (QStringList{"datum", "kod", "sorsz_intra", "tenyeszet", "cim", "db",
                                                          "bdatum", "szallas", "sorszam", "bervagas"}));
        QCOMPARE(GridClicks::column(batches, "datum"), (QStringList{"2024-03-07", "2024-03-06", "2024-03-05"}));
        QCOMPARE(GridClicks::column(batches, "sorszam"), (QStringList{"11 - 15", "1 - 15", "1 - 10"}));
        QVERIFY(f.label("Label4")->isVisible());
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("30"));
        // Equal to Label4 only because everything was handed over: Label4 shows the delivery's
        // count of 30, Label1 the batch sum 10 + 5 + 15.
        QCOMPARE(f.label("Label1")->text(), QStringLiteral("30"));
        Screenshot::save(f.form.get(), QStringLiteral("tform17_chosen"));

        // nothing handed over: an empty batch list and an empty total, not "0"
        f.choose("JAN");
        QCOMPARE(batches->rows()->rowCount(), 0);
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("20"));
        // The total label stays visible although its text is empty; choosing a delivery shows it,
        // whether or not there are batches.
        QVERIFY(f.label("Label1")->isVisible());
        QCOMPARE(f.label("Label1")->text(), QString());
    }

    // Unlike the slaughter form, the keyboard chooses exactly as the mouse does.
    void keyboardChoosesLikeTheMouse()
    {
        addThreeDeliveries();
        ProductionRows::addBatch("INTRA.EU.555", "2024-03-05", 10, "1 - 10");
        Form f;
        f.choose("OCT");
        f.grid("DBGrid1")->setFocus();
        // OCT is the newest and so the top row; one step down lands on INTRA.EU.555, the only
        // delivery with a batch here.
        QTest::keyClick(f.grid("DBGrid1"), Qt::Key_Down);
        QCOMPARE(GridClicks::column(f.grid("DBGrid2"), "sorszam"), QStringList{"1 - 10"});
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("30"));
        // Only 10 of the 30 were handed over, so a mix-up of the two labels would show.
        QCOMPARE(f.label("Label1")->text(), QStringLiteral("10"));
    }

    void searches_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("whole identifier") << "LabeledEdit1"
                                          << "BitBtn3"
                                          << "INTRA.EU.555" << QStringList{"INTRA.EU.555"};
        // The identifier has to match whole: "555" finds nothing although INTRA.EU.555 ends with
        // it.
        QTest::newRow("part of the identifier") << "LabeledEdit1"
                                                << "BitBtn3"
                                                << "555" << QStringList{};
        QTest::newRow("year") << "LabeledEdit2"
                              << "BitBtn2"
                              << "2024" << QStringList{"OCT", "INTRA.EU.555", "JAN"};
        // The date is matched from its beginning: "2024-0" fits 2024-03-04 and 2024-01-15 but not
        // 2024-10-02.
        QTest::newRow("January to September") << "LabeledEdit2"
                                              << "BitBtn2"
                                              << "2024-0" << QStringList{"INTRA.EU.555", "JAN"};
        QTest::newRow("one day") << "LabeledEdit2"
                                 << "BitBtn2"
                                 << "2024-03-04" << QStringList{"INTRA.EU.555"};
        // An empty date does not narrow the list, so all four deliveries come back.
        QTest::newRow("nothing typed") << "LabeledEdit2"
                                       << "BitBtn2"
                                       << "" << QStringList{"OCT", "INTRA.EU.555", "JAN", "OLD"};
    }

    void searches()
    {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        addThreeDeliveries();
        // The batch is dated 2024 but its delivery 2023. OLD must still be absent from the 2024
        // searches, which shows that they go by the delivery's day.
        ProductionRows::addBatch("OLD", "2024-01-02", 8, "1 - 8");
        Form f;
        // Most rows search OLD out of the list, so the batch and the total checked at the end can
        // only come from this earlier choice.
        f.choose("OLD");
        f.edit(qPrintable(field))->setText(typed);
        f.press(qPrintable(button));
        QCOMPARE(f.deliveries(), found);
        // the last choice stays on screen until another delivery is chosen
        QCOMPARE(f.grid("DBGrid2")->rows()->rowCount(), 1);
        QCOMPARE(f.label("Label1")->text(), QStringLiteral("8"));
    }

    // As a user searches by day: the day typed into "Dátum:" and the date group's "Keres" clicked with the
    // mouse, whatever "Szállítólevél száma:" holds.
    // Typed, then "Keres" pressed by the mouse or by Enter on it after Tab, with the number field empty or
    // filled and searched first.
    void daySearchTypedAndPressed_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("number field empty, mouse") << "" << false;
        QTest::newRow("number field filled, mouse") << "JAN" << false;
        QTest::newRow("number field empty, Tab and Enter") << "" << true;
        QTest::newRow("number field filled, Tab and Enter") << "JAN" << true;
    }
    void daySearchTypedAndPressed()
    {
        QFETCH(QString, number);
        QFETCH(bool, byKeyboard);
        addThreeDeliveries();
        Form f;
        f.form->activateWindow();
        // Focus and the Tab key work only in an active window, so the test does not type before it
        // is one.
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClicks(f.edit("LabeledEdit1"), number);
        if (!number.isEmpty()) {
            QTest::mouseClick(f.button("BitBtn3"), Qt::LeftButton);
            // The direct click skips Form::press(), so the wait has to be asked for here.
            f.listed();
            QCOMPARE(f.deliveries(), QStringList{number});
        }
        f.edit("LabeledEdit2")->setFocus();
        QTest::keyClicks(f.edit("LabeledEdit2"), QStringLiteral("2024-03-04"));
        if (byKeyboard) {
            QTest::keyClick(f.edit("LabeledEdit2"), Qt::Key_Tab);
            // Fixes the tab order: the date group's button comes right after its field, so Enter
            // reaches the right search.
            QCOMPARE(QApplication::focusWidget(), f.button("BitBtn2"));
            QTest::keyClick(f.button("BitBtn2"), Qt::Key_Return);
        } else {
            QTest::mouseClick(f.button("BitBtn2"), Qt::LeftButton);
        }
        // JAN arrived on 2024-01-15, so with "JAN" still in the number field a search joining both
        // fields would find nothing. The comparison retries because the old list may still be
        // showing after the click.
        QTRY_COMPARE(f.deliveries(), QStringList{"INTRA.EU.555"});
        Screenshot::save(f.form.get(), QStringLiteral("tform17_day"));
    }

    void clearListsEverythingAgain()
    {
        addThreeDeliveries();
        Form f;
        f.choose("JAN");
        f.edit("LabeledEdit1")->setText(QStringLiteral("JAN"));
        f.press("BitBtn3");
        // Typed but not searched for, so that clearing has text to remove from both fields.
        f.edit("LabeledEdit2")->setText(QStringLiteral("2024-01"));
        QCOMPARE(f.deliveries(), QStringList{"JAN"});
        f.press("BitBtn4");
        QCOMPARE(f.deliveries().size(), 4);
        // Clearing drops the choice as well, unlike a search, which keeps it on screen.
        QVERIFY(f.label("Label4")->isHidden());
        QVERIFY(f.label("Label1")->isHidden());
        QVERIFY(f.edit("LabeledEdit1")->text().isEmpty());
        QVERIFY(f.edit("LabeledEdit2")->text().isEmpty());
    }

    // The sheet of the last chosen delivery: its batches, the delivery's day, pens and count, the total.
    // The heading shows the delivery's pens, each batch line the pens it came from.
    void printsTheChosenDeliverysSheet()
    {
        addDelivery(Delivery("JAN").on("2024-01-15").count(20));
        addDelivery(Delivery("INTRA.EU.555").on("2024-03-04").count(30).pens(QStringLiteral(" 2 5")));
        ProductionRows::addBatch("INTRA.EU.555", "2024-03-05", 10, "1 - 10", QStringLiteral("5"));
        // No pens are given here, and the printed line is expected to show 2, against 5 for the
        // other batch.
        ProductionRows::addBatch("INTRA.EU.555", "2024-03-06", 20, "11 - 30");
        Form f;
        f.choose("INTRA.EU.555");
        // Has to exist before the button is pressed in order to catch the report.
        PreviewCapture capture;
        f.press("BitBtn1");
        QCOMPARE(capture.reports().size(), 1);
        QCOMPARE(capture.last().templateName, QStringLiteral("vagas.lrf"));
        const QStringList lines = PdfReader::lines(PdfReader::text(capture.last().pdf));
        QVERIFY(lines.contains(QStringLiteral("Veltamar Kft.")));
        QVERIFY(lines.contains(QStringLiteral("Vágásra adás nyomonkövetése")));
        QVERIFY(lines.contains(QStringLiteral("Beérkezés: 2024-03-04 Szállás: 2 5 Beérkezett: 30 db")));
        // Headings share lines in the extracted text, so each is looked for inside the joined
        // text; the failure message names the missing one.
        for (const char *heading : {"Vágás napja", "Kód", "Sorszám / Intra", "Tenyésztő", "Cím", "Darab", "Beérkezés",
                                    "Szállás", "Vágási sorszám", "Bérvágás"})
            QVERIFY2(lines.join(QLatin1Char('\n')).contains(QString::fromUtf8(heading)), heading);
        QVERIFY(
            lines.contains(QStringLiteral("2024-03-06 12 INTRA.EU.555 Kiss Tanya Bácsalmás 20 2024-03-04 2 11 - 30")));
        QVERIFY(
            lines.contains(QStringLiteral("2024-03-05 12 INTRA.EU.555 Kiss Tanya Bácsalmás 10 2024-03-04 5 1 - 10")));
        // The sum of the two batches, 10 + 20.
        QVERIFY(lines.contains(QStringLiteral("Levágott összesen: 30 db")));
        // The print time varies, so only the beginning and the end of the footer are compared.
        QVERIFY(lines.last().startsWith(QStringLiteral("Nyomtatva: ")));
        QVERIFY(lines.last().endsWith(QStringLiteral("1/1. oldal")));
        Screenshot::save(f.form.get(), QStringLiteral("tform17_after_print"));

        // nothing handed over: the empty form with an empty total
        f.choose("JAN");
        f.press("BitBtn1");
        const QString empty = capture.lastText();
        // With no batches the total is left blank between the label and "db", as on the form,
        // rather than printed as 0.
        QVERIFY(empty.contains(QStringLiteral("Levágott összesen: db")));
        QVERIFY(empty.contains(QStringLiteral("Beérkezés: 2024-01-15 Szállás: 2 Beérkezett: 20 db")));
    }
};

QTEST_MAIN(TestSlaughterTracking)
#include "tst_slaughter_tracking.moc"
