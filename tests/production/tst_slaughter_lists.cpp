// The slaughter lists form against the real database: each list of a day, month or year, their order,
// sums and totals, the month mask, and which "Nyomtat" a search offers.
#include "core/app_paths.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "production/slaughter_lists_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/preview_capture.h"
#include "support/production_rows.h"
#include "support/program_folder.h"
#include "support/save_dialog.h"
#include "support/screenshot.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Adds to the shared form helper what these tests repeat: lookup by a QString name, a press that
// waits for the list, and the visible result of a search.
struct Form : FormUnderTest<TForm18>
{
    template <typename W>
    W *find(const QString &name) const
    {
        // The temporary buffer behind qPrintable lives until the end of this full expression, so
        // the name stays valid for the whole lookup.
        return control<W>(qPrintable(name));
    }
    // A press, and the list as the user sees it once it is read.
    void press(const QString &name) const
    {
        // The wait belongs to the press: rows, total and column names read before the list is
        // loaded could still be those of the search before. A test that wants the unfinished state
        // clicks the button directly.
        find<QPushButton>(name)->click();
        grid()->waitUntilLoaded();
    }
    QStringList column(const QString &name) const { return GridClicks::column(grid(), name); }
    QString total() const { return label("Label1")->text(); }
    // Goes through all four "Nyomtat" buttons in a fixed order, so comparing the result with a
    // single name also proves that the other three are hidden.
    QStringList visiblePrints() const
    {
        QStringList out;
        for (const char *name : {"BitBtn4", "BitBtn5", "BitBtn6", "Button2"})
            if (button(name)->isVisible())
                out << QString::fromLatin1(name);
        return out;
    }
};

// March and April 2024 only, one April batch recorded after a later day's; one batch in 2023.
void addSlaughter()
{
    // The expected numbers come from these batches: March 2024 has 20 + 10 + 5 = 35, with 15 of
    // them on 5 March; April has 7 + 2 = 9; the year 2024 has 44. D2 with its 3 animals must stay
    // out of every 2024 list.
    addDelivery(Delivery("D1").on("2024-03-01").count(100));
    addDelivery(Delivery("D2").on("2023-12-30").count(100));
    ProductionRows::addBatch("D1", "2024-03-04", 20, "1 - 20");
    ProductionRows::addBatch("D1", "2024-03-05", 10, "21 - 30");
    ProductionRows::addBatch("D1", "2024-03-05", 5, "31 - 35");
    ProductionRows::addBatch("D1", "2024-04-02", 7, "1 - 7");
    // Recorded after the batch of 2 April but dated the day before, so a list ordered by date
    // differs from one in recording order.
    ProductionRows::addBatch("D1", "2024-04-01", 2, "8 - 9");
    ProductionRows::addBatch("D2", "2023-12-31", 3, "1 - 3");
}

} // namespace

// The database and the template folder are set up once for the whole run, while the tables are
// emptied before each test. A test therefore adds its own batches first and then opens its own
// form, which goes away with the test.
class TestSlaughterLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("slaughter_lists"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    void init() { TestDatabase::reset(); }

    // Before the first search there is no list to print or total, so the total label and all four
    // print buttons are hidden, while the date and both year boxes already hold today's values.
    void opensWithTheCurrentYearAndNothingToPrint()
    {
        Form f;
        const QString year = QString::number(QDate::currentDate().year());
        QCOMPARE(f.find<QComboBox>(QStringLiteral("ComboBox1"))->currentText(), year);
        QCOMPARE(f.find<QComboBox>(QStringLiteral("ComboBox2"))->currentText(), year);
        QCOMPARE(f.find<QComboBox>(QStringLiteral("ComboBox1"))->itemText(0), QStringLiteral("2018"));
        QCOMPARE(f.find<QComboBox>(QStringLiteral("ComboBox1"))->count(), 8);
        QCOMPARE(f.find<QDateEdit>(QStringLiteral("DateTimePicker1"))->date(), QDate::currentDate());
        // displayText is used because it includes the blanks of the input mask; text() would leave
        // the unfilled positions out.
        QCOMPARE(f.find<QLineEdit>(QStringLiteral("MaskEdit1"))->displayText(), QStringLiteral("____-__"));
        QVERIFY(f.find<QLabel>(QStringLiteral("Label1"))->isHidden());
        QCOMPARE(f.visiblePrints(), QStringList());
    }

    // Both batches belong to the same day and delivery, so only the order of recording tells them
    // apart: "21 - 30" with 10 animals comes before "31 - 35" with 5, which makes the total 15.
    void dayListInRecordingOrder()
    {
        addSlaughter();
        Form f;
        f.find<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 3, 5));
        f.find<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(true); // chooses the template only
        f.press(QStringLiteral("BitBtn1"));
        QCOMPARE(f.grid()->rows()->columns(), (QStringList{"bdatum", "kod", "sorsz_intra", "tenyeszet", "cim", "db",
                                                           "szallas", "sorszam", "bervagas"}));
        QCOMPARE(f.column("sorszam"), (QStringList{"21 - 30", "31 - 35"}));
        QCOMPARE(f.total(), QStringLiteral("15"));
        QVERIFY(f.find<QLabel>(QStringLiteral("Label1"))->isVisible());
        QCOMPARE(f.visiblePrints(), QStringList{"BitBtn4"});
    }

    // Each row names one search, the columns it must show, the rows in order, the total and the
    // one print button it offers. The rows are shortened to "first|last" column, so what stands
    // after the bar depends on the list: a count where db or SUM(db) comes last, the pen where
    // szallas does.
    void lists_data()
    {
        QTest::addColumn<QString>("period"); // the text typed into the month mask or the year box
        QTest::addColumn<QString>("box");    // the summing check box to tick, or ""
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("rows"); // first and last column of each row
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("print");
        const QStringList monthItems{"datum", "kod", "sorsz_intra", "tenyeszet", "cim", "db"};
        const QStringList yearItems{"datum", "bdatum", "kod", "sorsz_intra", "tenyeszet", "cim", "db", "szallas"};
        // The two batches of 5 March stay separate here, 10 and 5; ticking CheckBox2 in the next
        // row joins them into one line of 15. The total is 35 either way.
        QTest::newRow("month, items") << "202403"
                                      << ""
                                      << "BitBtn2" << monthItems
                                      << QStringList{"2024-03-04|20", "2024-03-05|10", "2024-03-05|5"} << "35"
                                      << "BitBtn5";
        QTest::newRow("month, per day") << "202403"
                                        << "CheckBox2"
                                        << "BitBtn2" << QStringList{"datum", "SUM(db)"}
                                        << QStringList{"2024-03-04|20", "2024-03-05|15"} << "35"
                                        << "BitBtn5";
        // Five digits leave the last place of the mask open. The search then runs to an empty list
        // that still has its columns, the total is an empty text rather than 0, and the print
        // button appears all the same.
        QTest::newRow("incomplete month") << "20243"
                                          << ""
                                          << "BitBtn2" << monthItems << QStringList{} << ""
                                          << "BitBtn5";
        // The 2 after each date is the pen from szallas, not a count. The batch of 1 April comes
        // before that of 2 April although it was recorded later, so this list goes by date.
        QTest::newRow("year, items") << "2024"
                                     << ""
                                     << "BitBtn3" << yearItems
                                     << QStringList{"2024-03-04|2", "2024-03-05|2", "2024-03-05|2", "2024-04-01|2",
                                                    "2024-04-02|2"}
                                     << "44"
                                     << "BitBtn6";
        // honap is the bare month number, without year or leading zero: March gives "3|35" and
        // April "4|9".
        QTest::newRow("year, per month") << "2024"
                                         << "CheckBox3"
                                         << "BitBtn3" << QStringList{"honap", "SUM(db)"} << QStringList{"3|35", "4|9"}
                                         << "44"
                                         << "BitBtn6";
        // Only D2's batch of 31 December falls into 2023, which gives month 12 with 3 animals.
        QTest::newRow("year typed outside the list")
            << "2023"
            << "CheckBox3"
            << "BitBtn3" << QStringList{"honap", "SUM(db)"} << QStringList{"12|3"} << "3"
            << "BitBtn6";
        // As with the incomplete month, a year without batches gives an empty total, but the
        // columns and the print button are there.
        QTest::newRow("year without slaughter") << "2019"
                                                << ""
                                                << "BitBtn3" << yearItems << QStringList{} << ""
                                                << "BitBtn6";
        // The per-day list of a year has a button and a year box of its own, Button1 and
        // ComboBox2, and no check box takes part in it.
        QTest::newRow("year per day") << "2024"
                                      << ""
                                      << "Button1" << QStringList{"datum", "SUM(db)"}
                                      << QStringList{"2024-03-04|20", "2024-03-05|15", "2024-04-01|2", "2024-04-02|7"}
                                      << "44"
                                      << "Button2";
    }

    // One body serves all the rows: it fills the input that belongs to the button, ticks the
    // summing box if there is one, searches and compares everything the user can see.
    void lists()
    {
        QFETCH(QString, period);
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QString, print);
        addSlaughter();
        Form f;
        // The month goes in as key presses, so it passes through the input mask: the six digits of
        // "202403" become 2024-03, as the dash is a fixed part of the mask. The year boxes take
        // their text directly, ComboBox2 for Button1 and ComboBox1 for BitBtn3.
        if (button == QLatin1String("BitBtn2"))
            QTest::keyClicks(f.find<QLineEdit>(QStringLiteral("MaskEdit1")), period);
        else
            f.find<QComboBox>(button == QLatin1String("Button1") ? QStringLiteral("ComboBox2")
                                                                 : QStringLiteral("ComboBox1"))
                ->setCurrentText(period);
        if (!box.isEmpty())
            f.find<QCheckBox>(box)->setChecked(true);
        f.press(QStringLiteral("BitBtn1")); // another group's search first: its "Nyomtat" goes away
        f.press(button);
        QCOMPARE(f.grid()->rows()->columns(), columns);
        QStringList shown;
        // Takes the last column by the expected column count. The column names were compared just
        // before, so the index is known to fit the list.
        for (int r = 0; r < f.grid()->rows()->rowCount(); ++r)
            shown << f.grid()->rows()->value(r, 0) + QLatin1Char('|') + f.grid()->rows()->value(r, columns.size() - 1);
        QCOMPARE(shown, rows);
        QCOMPARE(f.total(), total);
        QCOMPARE(f.visiblePrints(), QStringList{print});
        Screenshot::save(f.form.get(), QStringLiteral("tform18_") + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The template follows the check box as it is when "Nyomtat" is pressed, not as it was at the search;
    // the list printed is the one searched, with the group's variables, and the button goes away.
    void printsWithTheTemplateOfTheBoxAtPrintTime_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("checkedAtPrint");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("printed");
        // Formatted by the program's own helper, so the expected text follows the short date
        // format that the helper uses.
        const QString day = TextValues::shortDate(QDate(2024, 3, 5));
        // The texts in the last column are pieces looked for in the printed report, not its whole
        // content. This row checks one delivery line, both serial ranges and the sum of 10 + 5.
        QTest::newRow("day") << "BitBtn1"
                             << "CheckBox1" << false << "BitBtn4"
                             << "napivagas.lrf"
                             << QStringList{
                                    "Napi vágás", "Vágás napja: " + day, "2024-03-01 12 D1 Kiss Tanya", "21 - 30",
                                    "31 - 35",    "Összesen: 15 db"};
        // The same search and print button as the row above; only the ticked CheckBox1 leads to
        // the other template, with its line for the veterinary signature.
        QTest::newRow("day, veterinary") << "BitBtn1"
                                         << "CheckBox1" << true << "BitBtn4"
                                         << "orvosinapivagas.lrf"
                                         << QStringList{"Napi vágás - állatorvosi ellenőrzésre", "Vágás napja: " + day,
                                                        "Összesen: 15 db", "Hatósági állatorvos aláírása"};
        QTest::newRow("month, items") << "BitBtn2"
                                      << "CheckBox2" << false << "BitBtn5"
                                      << "havitetelesvagas.lrf"
                                      << QStringList{"Havi vágás tételesen", "Hónap: 2024-03", "2024-03-04 12 D1",
                                                     "Összesen: 35 db"};
        QTest::newRow("month, per day") << "BitBtn2"
                                        << "CheckBox2" << true << "BitBtn5"
                                        << "haviosszvagas.lrf"
                                        << QStringList{"Havi vágás napi összesítésben", "Hónap: 2024-03",
                                                       "2024-03-04 20", "2024-03-05 15", "Összesen: 35 db"};
        // The printed line begins with the slaughter date, followed by the delivery date, the code
        // and the delivery's serial, in the column order of the year's item list.
        QTest::newRow("year, items") << "BitBtn3"
                                     << "CheckBox3" << false << "BitBtn6"
                                     << "evesteteles.lrf"
                                     << QStringList{"Éves vágás tételesen", "Év: 2024", "2024-04-01 2024-03-01 12 D1",
                                                    "Összesen: 44 db"};
        QTest::newRow("year, per month")
            << "BitBtn3"
            << "CheckBox3" << true << "BitBtn6"
            << "evesosszvagas.lrf"
            << QStringList{"Éves vágás havi összesítésben", "Év: 2024", "Hónap", "3 35", "4 9", "Összesen: 44 db"};
        // This search has no check box, so box is empty and the body leaves out every step that
        // would look one up.
        QTest::newRow("year per day") << "Button1"
                                      << "" << false << "Button2"
                                      << "evesnaponta.lrf"
                                      << QStringList{"Éves vágás napi összesítésben", "Év: 2024", "2024-04-02 7",
                                                     "Összesen: 44 db"};
    }

    void printsWithTheTemplateOfTheBoxAtPrintTime()
    {
        QFETCH(QString, search);
        QFETCH(QString, box);
        QFETCH(bool, checkedAtPrint);
        QFETCH(QString, print);
        QFETCH(QString, templateName);
        QFETCH(QStringList, printed);
        addSlaughter();
        Form f;
        // All inputs are filled whichever search runs. That keeps the body free of cases, and each
        // search takes only the input of its own group.
        f.find<QDateEdit>(QStringLiteral("DateTimePicker1"))->setDate(QDate(2024, 3, 5));
        QTest::keyClicks(f.find<QLineEdit>(QStringLiteral("MaskEdit1")), QStringLiteral("202403"));
        f.find<QComboBox>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("2024"));
        f.find<QComboBox>(QStringLiteral("ComboBox2"))->setCurrentText(QStringLiteral("2024"));
        if (!box.isEmpty())
            f.find<QCheckBox>(box)->setChecked(checkedAtPrint);
        // The box already has its final state here, because for the month and the year it also
        // decides whether the search lists items or sums. Template and list then match, and the
        // texts expected in the report can be found.
        f.press(search);
        const int searchedRows = f.grid()->rows()->rowCount();
        // Turned over and back after the search: neither change may run the search again or alter
        // the rows. CheckBox1 is left out of this because it has no influence on the day's list.
        if (!box.isEmpty() && search != QLatin1String("BitBtn1"))
            f.find<QCheckBox>(box)->setChecked(!checkedAtPrint); // the list stays as searched...
        if (!box.isEmpty())
            f.find<QCheckBox>(box)->setChecked(checkedAtPrint); // ...the box at print time decides
        // Has to exist before the press, so that the report which the press opens is caught and
        // its template name and text can be read.
        PreviewCapture capture;
        f.press(print);
        QCOMPARE(capture.reports().size(), 1);
        QCOMPARE(capture.last().templateName, templateName);
        // Printing must leave the list on screen as it was searched.
        QCOMPARE(f.grid()->rows()->rowCount(), searchedRows);
        const QString text = capture.lastText();
        // These three pieces are expected on every template: the company line, the print date
        // label and a page number showing that the report fits on one page.
        for (const QString &expected : printed + QStringList{"Veltamar Kft.", "Nyomtatva:", "1/1. oldal"})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
        // Once printed, the button is gone until the next search offers it again.
        QVERIFY(f.find<QPushButton>(print)->isHidden());
    }

    // "Nyomtat" pressed while the list is still being read prints the whole list.
    void printedWhileTheListIsRead()
    {
        addSlaughter();
        Form f;
        f.find<QComboBox>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("2024"));
        // Clicked directly instead of through press(), which would wait for the list and so remove
        // the very state this test is about.
        f.find<QPushButton>(QStringLiteral("BitBtn3"))->click(); // the year's items, not waited for
        PreviewCapture capture;
        f.find<QPushButton>(QStringLiteral("BitBtn6"))->click();
        QCOMPARE(capture.reports().size(), 1);
        const QString text = capture.lastText();
        // Rows from the beginning, the middle and the later part of the year. A report made from a
        // partly read list would lack some of them.
        for (const char *row : {"2024-03-04 2024-03-01", "2024-03-05 2024-03-01", "2024-04-01 2024-03-01"})
            QVERIFY2(text.contains(QLatin1String(row)), qPrintable(text));
    }

    // Changing the box between "Keres" and "Nyomtat" changes the template, not the list.
    void boxChangedAfterTheSearchChangesOnlyTheTemplate()
    {
        addSlaughter();
        Form f;
        QTest::keyClicks(f.find<QLineEdit>(QStringLiteral("MaskEdit1")), QStringLiteral("202403"));
        f.press(QStringLiteral("BitBtn2")); // items
        f.find<QCheckBox>(QStringLiteral("CheckBox2"))->setChecked(true);
        PreviewCapture capture;
        f.press(QStringLiteral("BitBtn5"));
        QCOMPARE(capture.last().templateName, QStringLiteral("haviosszvagas.lrf"));
        // Six columns are the month's items; the summed list would have only two, datum and
        // SUM(db), although the template that was just used is the one for sums.
        QCOMPARE(f.grid()->rows()->columns().size(), 6); // still the items
    }

    // A print that fails for want of its template names the missing file in one message and keeps
    // the button, so the user can print the same list later without searching again.
    void missingTemplateKeepsTheButton()
    {
        addSlaughter();
        // Declared before the form, so it outlives it: whenever the form looks for a template
        // during this test, the folder has none.
        const ProgramFolder empty; // no templates
        Form f;
        f.press(QStringLiteral("Button1"));
        MessageBoxes boxes;
        f.press(QStringLiteral("Button2"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(QStringLiteral("evesnaponta.lrf")));
        QVERIFY(f.find<QPushButton>(QStringLiteral("Button2"))->isVisible());
    }

    // "XLS mentés" saves whichever list is on screen, its column names first, and names the file.
    void savesTheShownList_data()
    {
        // The expected sheet has the column names as its first row. Counts and month numbers are
        // compared as numbers, while dates are compared as text in the form 2024-03-04.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QJsonArray>("sheet");
        QTest::newRow("year per month") << "BitBtn3"
                                        << "CheckBox3"
                                        << QJsonArray{QJsonArray{"honap", "SUM(db)"}, QJsonArray{3, 35},
                                                      QJsonArray{4, 9}};
        QTest::newRow("month per day") << "BitBtn2"
                                       << "CheckBox2"
                                       << QJsonArray{QJsonArray{"datum", "SUM(db)"}, QJsonArray{"2024-03-04", 20},
                                                     QJsonArray{"2024-03-05", 15}};
    }

    void savesTheShownList()
    {
        QFETCH(QString, search);
        QFETCH(QString, box);
        QFETCH(QJsonArray, sheet);
        addSlaughter();
        Form f;
        // Month and year are both filled in, so the same body can run either search; the ticked
        // box makes both of them the summed kind.
        QTest::keyClicks(f.find<QLineEdit>(QStringLiteral("MaskEdit1")), QStringLiteral("202403"));
        f.find<QComboBox>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("2024"));
        f.find<QCheckBox>(box)->setChecked(true);
        f.press(search);
        QTemporaryDir folder;
        // The accented file name also checks that the path survives the way through the dialog,
        // the writer and the message.
        const QString file = folder.filePath(QStringLiteral("vágás.xls"));
        // The answer is arranged before the press, because the press itself opens the dialog and
        // the test gets control back only after it has closed.
        SaveDialog::answer(f.form.get(), file);
        MessageBoxes boxes;
        f.press(QStringLiteral("SpeedButton1"));
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("XLS mentése sikerült! \r") + QDir::toNativeSeparators(file)});
        // Reads the written file back, so the check covers what really got onto the disk and not
        // only the success message.
        const ReadBack back = readSpreadsheet(file);
        QCOMPARE(back.sheets.value(0), sheet);
    }

    void cancelledSaveWritesNothing()
    {
        addSlaughter();
        Form f;
        f.press(QStringLiteral("Button1"));
        QTemporaryDir folder;
        // An empty answer stands for the user cancelling the dialog. The press must then end
        // quietly, without even the message about a successful save.
        SaveDialog::answer(f.form.get(), QString());
        MessageBoxes boxes;
        f.press(QStringLiteral("SpeedButton1"));
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_MAIN(TestSlaughterLists)
#include "tst_slaughter_lists.moc"
