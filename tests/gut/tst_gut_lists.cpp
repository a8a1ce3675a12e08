// Gut lists: the print buttons each search shows, the buyer required, both ends of an interval, the metre and
// quantity texts, the summary also under ONLY_FULL_GROUP_BY, and every template's columns and variables read
// back from its PDF.
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "gut/gut_data.h"
#include "gut/gut_lists_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/host_program.h"
#include "support/message_boxes.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include <optional>

// The batches are written once and the tests only read them; each test gets a new TForm55. A
// helper fills in one of the three searches and presses its button, after which the tests look at
// the grid, at the print buttons, at the values frReport1GetValue gives for the last search, or at
// the report a print button makes.
class TestGutLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    std::optional<FormUnderTest<TForm55>> f;

    // The names are gone through in a fixed order, so the result can be compared with a literal
    // list. isVisible() is true only while the form itself is shown, so the form has to be open on
    // the screen.
    QStringList visiblePrintButtons() const
    {
        QStringList shown;
        for (const char *name : {"BitBtn2", "BitBtn4", "BitBtn6", "Button1", "Button2"})
            if (f->control(name)->isVisible())
                shown << QString::fromLatin1(name);
        return shown;
    }
    // The list as the user sees it once it is read.
    QStringList listed() const
    {
        // The grid fills after the search has returned, so reading the column without waiting
        // could give a list that is not complete.
        f->control<DataGrid>("DBGrid1")->waitUntilLoaded();
        return GridClicks::column(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam"));
    }

    void byBuyer(const QString &buyer)
    {
        f->control<QComboBox>("DBLookupComboBox1")->setCurrentText(buyer);
        f->control<QPushButton>("BitBtn1")->click();
    }
    // The two interval searches have date fields of their own: this one uses pickers 1 and 2,
    // betweenTo uses 3 and 4. Dates set for one do not carry over to the other.
    void between(const QDate &from, const QDate &to)
    {
        f->control<QDateEdit>("DateTimePicker1")->setDate(from);
        f->control<QDateEdit>("DateTimePicker2")->setDate(to);
        f->control<QPushButton>("BitBtn3")->click();
    }
    void betweenTo(const QDate &from, const QDate &to, const QString &buyer)
    {
        f->control<QDateEdit>("DateTimePicker3")->setDate(from);
        f->control<QDateEdit>("DateTimePicker4")->setDate(to);
        f->control<QComboBox>("DBLookupComboBox2")->setCurrentText(buyer);
        f->control<QPushButton>("BitBtn5")->click();
    }
    QStringList summary() const
    {
        QStringList out;
        // "?" marks a name the form gives no value for, which keeps it apart from the empty text
        // that stands for a search without results.
        for (const char *name : {"min", "max", "ossz"})
            out << TForm55::frReport1GetValue(QString::fromLatin1(name)).value_or(QStringLiteral("?"));
        return out;
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        TestDatabase::create(QStringLiteral("gut_lists"));
        folder = std::make_unique<ProgramFolder>();
        // These are the source tree's own templates, one for each of the five print buttons, so a
        // changed column or variable in any of them reaches the templates test.
        for (const char *name : {"belvevo.lrf", "belvevodatumkozott.lrf", "belvevodatumkozottvevovel.lrf",
                                 "batchlist.lrf", "declaration.lrf"}) {
            QFile file(QStringLiteral(VP_SOURCE_DIR "/templates/") + QString::fromLatin1(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            folder->addTemplate(QString::fromLatin1(name), file.readAll());
        }
        TestDatabase::exec(QStringLiteral("INSERT INTO bvevo (vneve) VALUES ('Bél-Trade Kft.'), ('Casings GmbH')"));
        // Three batches to Casings GmbH in March (10, 20, 30), one the day after the interval, one to another
        // buyer, one closed and not shipped, one open.
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, cimzett, kidatum, "
            "keszito, "
            "db) VALUES "
            "('1/21', '2021-02-01', 'gyomor', 'hordó', '2021-02-20', '2022-02-20', 'Casings GmbH', '2021-03-01', "
            "'Kiss Anna', '10'), "
            "('2/21', '2021-02-02', 'vékonybél', 'kád', '2021-02-10', '2022-02-10', 'Casings GmbH', '2021-03-15', "
            "'', '20'), "
            "('3/21', '2021-02-03', 'bélháj', 'láda', '2021-02-25', '2022-02-25', 'Casings GmbH', '2021-03-31', "
            "'Nagy Béla', '30'), "
            "('4/21', '2021-02-04', 'gyomor', 'hordó', '2021-02-26', '2022-02-26', 'Casings GmbH', '2021-04-01', "
            "'', '12.3'), "
            "('5/21', '2021-02-05', 'gyomor', 'hordó', '2021-02-27', '2022-02-27', 'Bél-Trade Kft.', '2021-03-10', "
            "'', ''), "
            "('6/21', '2021-02-06', 'gyomor', 'hordó', '2021-02-28', '2022-02-28', '', '', '', '8'), "
            "('7/21', '2021-02-07', 'gyomor', 'hordó', '', '', '', '', '', '')"));
    }

    // A new form for each test and data row: no search has been made yet and no buyer is picked.
    void init() { f.emplace(); }
    void cleanup() { f.reset(); }

    void buttonsPerSearch()
    {
        QCOMPARE(visiblePrintButtons(), QStringList());
        QCOMPARE(f->control<QComboBox>("DBLookupComboBox1")->currentIndex(), -1);
        QCOMPARE(f->control<QComboBox>("DBLookupComboBox2")->currentIndex(), -1);
        byBuyer(QStringLiteral("Casings GmbH"));
        QCOMPARE(visiblePrintButtons(), QStringList{"BitBtn2"});
        // All four batches shipped to this buyer, highest number first and whatever their date;
        // 5/21 went to the other buyer.
        QCOMPARE(listed(), (QStringList{"4/21", "3/21", "2/21", "1/21"}));
        between(QDate(2021, 3, 1), QDate(2021, 3, 31));
        QCOMPARE(visiblePrintButtons(), QStringList{"BitBtn4"});
        betweenTo(QDate(2021, 3, 1), QDate(2021, 3, 31), QStringLiteral("Casings GmbH"));
        // A search hides the buttons of the one before it and shows its own. Only the search by
        // interval and buyer has three.
        QCOMPARE(visiblePrintButtons(), (QStringList{"BitBtn6", "Button1", "Button2"}));
        byBuyer(QStringLiteral("Bél-Trade Kft."));
        QCOMPARE(visiblePrintButtons(), QStringList{"BitBtn2"});
        QCOMPARE(listed(), QStringList{"5/21"});
        Screenshot::save(f->form.get(), QStringLiteral("TForm55"));
    }

    // Inclusive at both ends: the first and last day of March are in, 1 April is not.
    void intervalEnds()
    {
        between(QDate(2021, 3, 1), QDate(2021, 3, 31));
        // 1/21 was shipped on the first day and 3/21 on the last, and both are in; 4/21 misses by
        // one day. 5/21 is in because this search does not ask for a buyer. Moving each end
        // inwards by a day then drops exactly 1/21 and 3/21.
        QCOMPARE(listed(), (QStringList{"5/21", "3/21", "2/21", "1/21"}));
        between(QDate(2021, 3, 2), QDate(2021, 3, 30));
        QCOMPARE(listed(), (QStringList{"5/21", "2/21"}));
        QCOMPARE(TForm55::frReport1GetValue(QStringLiteral("adatum")), std::optional<QString>("2021-03-02"));
        QCOMPARE(TForm55::frReport1GetValue(QStringLiteral("adatum1")), std::optional<QString>("2021-03-30"));
    }

    // With no buyer picked nothing is searched and nothing changes.
    void buyerRequired()
    {
        MessageBoxes boxes;
        // A successful search first, so that there is a list, a button and a buyer for the refused
        // presses to leave alone.
        byBuyer(QStringLiteral("Casings GmbH"));
        f->control<QComboBox>("DBLookupComboBox1")->setCurrentIndex(-1);
        f->control<QPushButton>("BitBtn1")->click();
        // This search has a buyer box of its own, DBLookupComboBox2, which has been empty since
        // the form opened.
        f->control<QPushButton>("BitBtn5")->click();
        QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("Válassz vevőt a listából!"),
                                             QStringLiteral("Válassz vevőt a listából!")}));
        QCOMPARE(listed().size(), 4);
        QCOMPARE(visiblePrintButtons(), QStringList{"BitBtn2"});
        // The report value belongs to the last search that ran and not to the box, which is empty
        // by now.
        QCOMPARE(TForm55::frReport1GetValue(QStringLiteral("vevo")), std::optional<QString>("Casings GmbH"));
    }

    void metreAndSummary_data()
    {
        QTest::addColumn<QString>("sqlMode");
        QTest::newRow("session mode") << QString();
        QTest::newRow("ONLY_FULL_GROUP_BY") << "ONLY_FULL_GROUP_BY,STRICT_TRANS_TABLES";
    }
    void metreAndSummary()
    {
        QFETCH(QString, sqlMode);
        // Set before the search, since the mode counts when the query runs. An empty text leaves
        // the session's mode as it is.
        if (!sqlMode.isEmpty())
            TestDatabase::exec(QStringLiteral("SET SESSION sql_mode = '%1'").arg(sqlMode));
        betweenTo(QDate(2021, 3, 1), QDate(2021, 4, 1), QStringLiteral("Casings GmbH"));
        QVERIFY(f->control<DataGrid>("DBGrid1")->waitUntilLoaded());
        // Each quantity is multiplied by 9.5: 12.3 gives 116.85, 30 gives 285, 20 gives 190 and 10
        // gives 95.
        QCOMPARE(GridClicks::column(f->control<DataGrid>("DBGrid1"), QStringLiteral("meter")),
                 (QStringList{"116.85", "285", "190", "95"}));
        // Earliest and latest closing date (2/21 and 4/21), then the sum of the quantities: 10 +
        // 20 + 30 + 12.3 = 72.3.
        QCOMPARE(summary(), (QStringList{"2021-02-10", "2021-02-26", "72.3"}));
        betweenTo(QDate(2021, 5, 1), QDate(2021, 5, 31), QStringLiteral("Casings GmbH"));
        QCOMPARE(listed(), QStringList());
        // With no batch found the three values are known but empty, so the "?" of summary() must
        // not appear.
        QCOMPARE(summary(), (QStringList{"", "", ""}));
        betweenTo(QDate(2021, 3, 1), QDate(2021, 3, 31), QStringLiteral("Bél-Trade Kft."));
        // A single batch is both the earliest and the latest. Its quantity is empty and counts as
        // 0, unlike the search without results, where the sum is empty too.
        QCOMPARE(summary(), (QStringList{"2021-02-27", "2021-02-27", "0"}));
        // cleanup() only closes the form, so the mode is put back here for the tests that follow.
        TestDatabase::exec(
            QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,STRICT_ALL_TABLES,"
                           "ERROR_FOR_DIVISION_BY_ZERO,NO_ZERO_IN_DATE,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION'"));
    }

    void templates_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("expected");
        // Common to all five reports: the three March batches to Casings GmbH, with the content
        // and the consumable-until date of 3/21.
        const QStringList rows{"3/21", "bélháj", "2022-02-25", "2/21", "1/21"};
        // Without an interval the report also has 4/21, shipped on 1 April.
        QTest::newRow("by buyer") << "buyer"
                                  << "BitBtn2"
                                  << "belvevo.lrf"
                                  << (rows + QStringList{"Kiszállított tárolók vevőnként", "Vevő: Casings GmbH",
                                                         "Nagy Béla", "2021-03-31", "4/21"});
        QTest::newRow("interval") << "interval"
                                  << "BitBtn4"
                                  << "belvevodatumkozott.lrf"
                                  << (rows + QStringList{"Kiadás: 2021-03-01 - 2021-03-31", "Bél-Trade Kft."});
        // The totals follow from the three batches: 285 + 190 + 95 = 570 metres and 10 + 20 + 30 =
        // 60 pieces. The latest closing is 2021-02-25 and not the 26th, because 4/21 lies outside
        // the interval.
        QTest::newRow("interval and buyer")
            << "both"
            << "BitBtn6"
            << "belvevodatumkozottvevovel.lrf"
            << (rows + QStringList{"Vevő: Casings GmbH", "Kiadás: 2021-03-01 - 2021-03-31", "285", "190", "95", "570",
                                   "Lezárás: 2021-02-10 - 2021-02-25", "Összes mennyiség: 60"});
        QTest::newRow("batch list") << "both"
                                    << "Button1"
                                    << "batchlist.lrf"
                                    << (rows + QStringList{"Batch list", "Casings GmbH", "2021-03-01 - 2021-03-31",
                                                           "Metre", "285", "570", "60"});
        QTest::newRow("declaration") << "both"
                                     << "Button2"
                                     << "declaration.lrf"
                                     << (rows + QStringList{"Declaration", "Casings GmbH", "2021-02-10", "2021-02-25",
                                                            "Total quantity / Összes mennyiség: 60"});
    }
    void templates()
    {
        QFETCH(QString, search);
        QFETCH(QString, button);
        QFETCH(QString, templateName);
        QFETCH(QStringList, expected);
        const QDate from(2021, 3, 1), to(2021, 3, 31);
        // The search has to come before the print button, as it decides which rows and which
        // values the report gets.
        if (search == QLatin1String("buyer"))
            byBuyer(QStringLiteral("Casings GmbH"));
        else if (search == QLatin1String("interval"))
            between(from, to);
        else
            betweenTo(from, to, QStringLiteral("Casings GmbH"));
        PreviewCapture capture;
        FormControls::find<QPushButton>(f->form.get(), qPrintable(button))->click();
        // Keeps the event loop running until the report arrives or the time is up, so the capture
        // is not read too early. A second report would fail the comparison as well.
        QTRY_COMPARE(capture.reports().size(), 1);
        QCOMPARE(capture.last().templateName, templateName);
        const QString text = capture.lastText();
        // Three parts are expected in every report besides its own: the maker, a page count of 1/1
        // and today's date. The date comes from the clock and not from the test data.
        for (const QString &part : expected + QStringList{QStringLiteral("Veltamar Kft."), QStringLiteral("1/1"),
                                                          TextValues::shortDate(QDate::currentDate())})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
        if (search == QLatin1String("buyer") && button == QLatin1String("BitBtn2"))
            QVERIFY(!text.contains(QStringLiteral("5/21")));
        // chopped(4) takes off ".lrf", so belvevo.lrf is saved as gut_belvevo.png, the ending
        // being added by pdftoppm. Each data row has another template, so no picture overwrites
        // another.
        const QString png = QDir::temp().filePath(QStringLiteral("gut_") + templateName.chopped(4));
        HostProgram::execute(QStringLiteral("pdftoppm"),
                             {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                              QStringLiteral("-singlefile"), capture.last().pdf, png});
    }
};

QTEST_MAIN(TestGutLists)
#include "tst_gut_lists.moc"
