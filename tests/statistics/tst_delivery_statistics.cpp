// The delivery statistics against the real database: every direction in both orders (rows, summary,
// totals, no match), the direction change that keeps its text, the search following fast typing with only
// the newest result shown, "Nyomtat" and "XLS mentés" during a running search, and the templates read back
// from the PDF they print.
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/radio_group.h"
#include "statistics/delivery_search.h"
#include "statistics/delivery_statistics_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/production_rows.h"
#include "support/program_folder.h"
#include "support/save_dialog.h"
#include "support/screenshot.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Five deliveries: two of one day at 7 and 14, contract slaughter with and without household mark,
// integrators, intra numbers, plates sharing a prefix, localities sharing a fragment.
void addDeliveries()
{
    // Three of the five rows share this breeder and locality, with counts 40, 60 and 20. A search
    // for the breeder therefore gives 3 deliveries and 120 in total, and 2 and 100 once it is
    // limited to 2021.
    const QString svinjo = QStringLiteral("Svinjo Kft.");
    const QString almas = QStringLiteral("Bácsalmás");
    addDelivery(Delivery("0001")
                    .on("2021-03-15")
                    .at(7)
                    .count(40)
                    .from(svinjo, almas, "7")
                    .byTruck("AA-100", "P-1")
                    .set("integrator", "Pig Integra Zrt."));
    // This has the same day as the row above but a later hour, so only ora can show how the two
    // are ordered. No integrator is set here, which leaves 0001 as the only row that "Integra"
    // finds.
    addDelivery(
        Delivery("INTRA.21.5").on("2021-03-15").at(14).count(60).from(svinjo, almas, "7").byTruck("AA-101", "P-2"));
    // The only row with ht set to "I", so "Háztáji" finds it alone. It is also contract slaughter
    // and counts under "Bérvágás" together with 0003: 30 + 50 = 80.
    addDelivery(Delivery("0002")
                    .on("2021-04-02")
                    .count(30)
                    .from("Kiss Tanya", "Baja", "101")
                    .byTruck("BB-200", "")
                    .contract()
                    .set("ht", "I"));
    // Contract slaughter without the household mark, which keeps "Bérvágás" and "Háztáji" apart.
    // The plate extends the AA-1 prefix to three rows (40 + 60 + 50 = 150), and the locality
    // shares only "Bács" with Bácsalmás.
    addDelivery(Delivery("0003")
                    .on("2022-05-10")
                    .count(50)
                    .from("Nagy Farm", "Bácsbokod", "8")
                    .byTruck("AA-102", "")
                    .contract());
    // The second INTRA number, in another year and with a plate outside the AA prefix. Changing
    // any count in these five rows changes the totals expected throughout the tests below: 40 + 60
    // + 30 + 50 + 20 = 200.
    addDelivery(
        Delivery("INTRA.23.1").on("2023-01-05").at(14).count(20).from(svinjo, almas, "7").byTruck("CC-300", "P-3"));
}

// Twenty thousand deliveries of 2019, so a broad search is still being read while the user goes on.
void addBusyYear()
{
    // seq % 365 runs from 0 to 364, so the days cover 2019-01-01 to 2019-12-31 and nothing else.
    // None of the five small deliveries is of 2019, so a search for that year finds exactly these
    // 20000 rows.
    TestDatabase::exec(QStringLiteral(
        "INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, db, sorsz_intra, integrator, orszag, ht) "
        "SELECT DATE_FORMAT('2019-01-01' + INTERVAL (seq % 365) DAY, '%Y-%m-%d'), 7, CONCAT('Tenyésztő ', seq % 50), "
        "'Baja', 10, CONCAT('B', seq), '-', 'B', 'N' FROM seq_1_to_20000"));
}

// Adds to the common form fixture what these tests share: reading a column of either grid,
// reaching the search object to wait for it, and running a whole search in one call.
struct Form : FormUnderTest<TForm15>
{
    QComboBox *box(const char *name) const { return control<QComboBox>(name); }
    // Reads the delivery rows by default; pass "DBGrid2" for the summary grid.
    QStringList column(const QString &name, const char *grid = "DBGrid1") const
    {
        return GridClicks::column(control<DataGrid>(grid), name);
    }
    DeliverySearch *search() const { return FormControls::find<DeliverySearch>(form.get()); }
    // Sets the year and the order, chooses the direction and types the text (if any) as a user does.
    void find(const QString &direction, const QString &year, bool descending, const QString &text) const
    {
        // Year and order come before the direction because changing them does not start a search,
        // while changing the direction does. Set afterwards, they would not be used until the next
        // keystroke.
        box("ComboBox2")->setCurrentText(year);
        control<RadioGroup>("RadioGroup1")->setItemIndex(descending ? 1 : 0);
        // Starts a search with whatever Edit1 holds at this moment; on a new form that is the
        // empty text.
        box("ComboBox1")->setCurrentText(direction);
        // An empty text types nothing and does not clear the box, so the search started by the
        // direction change is the one waited for. Text left from an earlier call would stay and
        // still be searched for.
        if (!text.isEmpty()) {
            edit("Edit1")->setFocus();
            // Selecting everything makes the typed text replace the old one instead of being added
            // to it.
            edit("Edit1")->selectAll();
            FormControls::type(edit("Edit1"), text);
        }
        // A failing QVERIFY returns only from this helper. The calling test is marked as failed
        // but runs on, so comparisons after it may fail as a consequence.
        QVERIFY(search()->waitUntilComplete());
    }
    // The number of deliveries, then the sum of their db. With no match these are "0" and an empty
    // text, not two zeros.
    QStringList totals() const { return {label("Label6")->text(), label("Label8")->text()}; }
};

} // namespace

// Qt Test calls init() before each test function and again before each data row, so a test may add
// rows or change the form without affecting the next one. The database and the program folder are
// set up once for the whole run.
class TestDeliveryStatistics : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("delivery_statistics"));
        // Kept in a member so that the folder object outlives this function; the printing tests
        // need the templates much later.
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    void init()
    {
        // The reset also removes the 20000 rows of addBusyYear(). Left in place, they would turn
        // the 5 deliveries expected for an empty "Dátum" search into 20005.
        TestDatabase::reset();
        addDeliveries();
    }

    void opensWithNoDirection()
    {
        Form f;
        // Index -1 means that no item is chosen, so the user has to pick a direction before the
        // form can search.
        QCOMPARE(f.box("ComboBox1")->currentIndex(), -1);
        QCOMPARE(f.box("ComboBox2")->currentText(), QStringLiteral("Teljes"));
        QCOMPARE(f.control<RadioGroup>("RadioGroup1")->itemIndex(), 1);
        for (const char *hidden : {"Label4", "Label5", "Label6", "Label8", "ComboBox2"})
            QVERIFY2(!f.control(hidden)->isVisible(), hidden);
        // Three of the five deliveries are of 2021, so a search by day would have filled the grid.
        // Without a direction the text must lead to nothing, and the totals stay hidden.
        QTest::keyClicks(f.edit("Edit1"), QStringLiteral("2021"));
        QCOMPARE(f.grid()->rows()->rowCount(), 0);
        QVERIFY(!f.label("Label6")->isVisible());
    }

    // Each row names one column to check in the delivery grid (key, rows) and one in the summary
    // grid (summaryKey, summary). The columns are picked so that their values show which rows
    // matched and in which order.
    void directions_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("summaryKey");
        QTest::addColumn<QStringList>("summary");
        QTest::addColumn<QStringList>("totals");

        // Two deliveries are of this day, which is why it appears twice in the expected lists;
        // where only these two match, ora tells them apart.
        const QString day = QStringLiteral("2021-03-15");
        // Both March deliveries fall into a single summary row with 2 deliveries; the total is 40
        // + 60 = 100. The later hour comes first, so the order covers the hour as well as the day.
        QTest::newRow("Dátum, a month, newest first")
            << "Dátum"
            << "Teljes" << true << "2021-03"
            << "ora" << QStringList{"14", "7"} << "beszallitas" << QStringList{"2"} << QStringList{"2", "100"};
        QTest::newRow("Dátum, a month, oldest first")
            << "Dátum"
            << "Teljes" << false << "2021-03"
            << "ora" << QStringList{"7", "14"} << "osszesen" << QStringList{"100"} << QStringList{"2", "100"};
        // An empty text does not restrict anything, and the summary is still one row, now counting
        // 5 deliveries.
        QTest::newRow("Dátum, empty: every delivery")
            << "Dátum"
            << "Teljes" << true << ""
            << "datum" << QStringList{"2023-01-05", "2022-05-10", "2021-04-02", day, day} << "beszallitas"
            << QStringList{"5"} << QStringList{"5", "200"};
        // The text starts inside the name, so a breeder matches by fragment. Three deliveries
        // collapse into one summary row.
        QTest::newRow("Tenyésztő, every year") << "Tenyésztő"
                                               << "Teljes" << false << "vinjo"
                                               << "datum" << QStringList{day, day, "2023-01-05"} << "tenyeszet"
                                               << QStringList{"Svinjo Kft."} << QStringList{"3", "120"};
        // Capitals find "Svinjo Kft." as well, so case does not matter. The year drops the
        // delivery of 2023, leaving 120 - 20 = 100.
        QTest::newRow("Tenyésztő, one year")
            << "Tenyésztő"
            << "2021" << true << "SVINJO"
            << "datum" << QStringList{day, day} << "osszesdb" << QStringList{"100"} << QStringList{"2", "100"};
        // The year still applies when no text is given: 40 + 60 + 30 = 130. The summary is ordered
        // by breeder, not by day.
        QTest::newRow("Tenyésztő, empty: the year's deliveries")
            << "Tenyésztő"
            << "2021" << false << ""
            << "datum" << QStringList{day, day, "2021-04-02"} << "tenyeszet" << QStringList{"Kiss Tanya", "Svinjo Kft."}
            << QStringList{"3", "130"};
        QTest::newRow("Rendszám, a prefix") << "Rendszám"
                                            << "Teljes" << false << "AA-1"
                                            << "datum" << QStringList{day, day, "2022-05-10"} << "rendszam"
                                            << QStringList{"AA-100", "AA-101", "AA-102"} << QStringList{"3", "150"};
        QTest::newRow("Rendszám, descending summary")
            << "Rendszám"
            << "Teljes" << true << "AA-1"
            << "datum" << QStringList{"2022-05-10", day, day} << "rendszam" << QStringList{"AA-102", "AA-101", "AA-100"}
            << QStringList{"3", "150"};
        // "A-1" occurs inside AA-100 but not at its beginning, so unlike breeder and locality a
        // plate has to match from its first character.
        QTest::newRow("Rendszám, a prefix is no fragment")
            << "Rendszám"
            << "Teljes" << false << "A-1"
            << "datum" << QStringList{} << "rendszam" << QStringList{} << QStringList{"0", ""};
        // Finds INTRA.21.5 and INTRA.23.1, 60 + 20 = 80. Both come from the same breeder, so the
        // summary has one row.
        QTest::newRow("Sorszám/Intra") << "Sorszám/Intra"
                                       << "Teljes" << true << "INTRA"
                                       << "datum" << QStringList{"2023-01-05", day} << "tenyeszet"
                                       << QStringList{"Svinjo Kft."} << QStringList{"2", "80"};
        QTest::newRow("Integrátor") << "Integrátor"
                                    << "Teljes" << false << "Integra"
                                    << "integrator" << QStringList{"Pig Integra Zrt."} << "beerkezes"
                                    << QStringList{"1"} << QStringList{"1", "40"};
        // Bácsalmás matches three times and Bácsbokod once: 40 + 60 + 20 + 50 = 170. Baja lacks
        // the fragment and stays out.
        QTest::newRow("Helység, a fragment") << "Helység"
                                             << "Teljes" << false << "Bács"
                                             << "datum" << QStringList{day, day, "2022-05-10", "2023-01-05"} << "cim"
                                             << QStringList{"Bácsalmás", "Bácsbokod"} << QStringList{"4", "170"};
        QTest::newRow("Bérvágás") << "Bérvágás"
                                  << "Teljes" << true << ""
                                  << "datum" << QStringList{"2022-05-10", "2021-04-02"} << "osszesdb"
                                  << QStringList{"80"} << QStringList{"2", "80"};
        QTest::newRow("Háztáji") << "Háztáji"
                                 << "Teljes" << false << ""
                                 << "datum" << QStringList{"2021-04-02"} << "bervagas" << QStringList{"Bérvágás"}
                                 << QStringList{"1", "30"};
        // The marked delivery is of 2021, so 2022 gives nothing although a contract delivery
        // exists in that year. This shows both that the year applies here and that the household
        // mark is required.
        QTest::newRow("Háztáji, another year")
            << "Háztáji"
            << "2022" << false << ""
            << "datum" << QStringList{} << "bervagas" << QStringList{} << QStringList{"0", ""};
        QTest::newRow("no match") << "Tenyésztő"
                                  << "Teljes" << false << "nincs ilyen"
                                  << "datum" << QStringList{} << "tenyeszet" << QStringList{} << QStringList{"0", ""};
    }

    void directions()
    {
        QFETCH(QString, direction);
        QFETCH(QString, year);
        QFETCH(bool, descending);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        QFETCH(QString, summaryKey);
        QFETCH(QStringList, summary);
        QFETCH(QStringList, totals);
        Form f;
        f.find(direction, year, descending, text);
        QCOMPARE(f.column(key), rows);
        QCOMPARE(f.column(summaryKey, "DBGrid2"), summary);
        // The totals are polled rather than compared once, so the labels may be filled after the
        // rows are complete.
        QTRY_COMPARE(f.totals(), totals);
        QVERIFY(f.label("Label6")->isVisible() && f.label("Label8")->isVisible());
        // A screen reader reads each count with the word beside it.
        QCOMPARE(FormControls::accessibleName(f.label("Label6")),
                 (totals.at(0) + QStringLiteral(" beszállítás")).trimmed());
        // With no match the total is empty, and trimming turns " darab." into "darab.", so the
        // expected name has no leading blank.
        QCOMPARE(FormControls::accessibleName(f.label("Label8")), (totals.at(1) + QStringLiteral(" darab.")).trimmed());
        // "Dátum" takes its period from the typed text, so Label5 stands there in place of the
        // year box; the other directions show the year box instead.
        QCOMPARE(f.label("Label5")->isVisible(), direction == QStringLiteral("Dátum"));
        QCOMPARE(f.box("ComboBox2")->isVisible(), direction != QStringLiteral("Dátum"));
    }

    // Every direction in both orders: the descending rows and summary are the ascending ones reversed.
    void bothOrders_data()
    {
        // The text is empty in each row, so it is the direction change that starts the search,
        // over all years.
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summaryKey");
        // The summary of "Dátum" is a single row and equals its own reverse; the order shows in
        // the delivery days.
        QTest::newRow("Dátum") << "Dátum"
                               << ""
                               << "beszallitas";
        QTest::newRow("Tenyésztő") << "Tenyésztő"
                                   << ""
                                   << "tenyeszet";
        QTest::newRow("Rendszám") << "Rendszám"
                                  << ""
                                  << "rendszam";
        QTest::newRow("Sorszám/Intra") << "Sorszám/Intra"
                                       << ""
                                       << "tenyeszet";
        QTest::newRow("Integrátor") << "Integrátor"
                                    << ""
                                    << "tenyeszet";
        QTest::newRow("Helység") << "Helység"
                                 << ""
                                 << "cim";
        QTest::newRow("Bérvágás") << "Bérvágás"
                                  << ""
                                  << "bervagas";
        QTest::newRow("Háztáji") << "Háztáji"
                                 << ""
                                 << "bervagas";
    }

    void bothOrders()
    {
        QFETCH(QString, direction);
        QFETCH(QString, text);
        QFETCH(QString, summaryKey);
        // Two separate forms keep both results on screen at once, so neither has to be copied
        // before the other search runs.
        Form ascending;
        ascending.find(direction, QStringLiteral("Teljes"), false, text);
        Form descending;
        descending.find(direction, QStringLiteral("Teljes"), true, text);
        QStringList days = ascending.column(QStringLiteral("datum"));
        // An empty list equals its own reverse, so without this check a search that found nothing
        // would pass.
        QVERIFY(!days.isEmpty());
        std::reverse(days.begin(), days.end());
        // Only the days are compared. The two deliveries of 2021-03-15 look alike here; their
        // order by hour is checked by the "Dátum" rows of directions().
        QCOMPARE(descending.column(QStringLiteral("datum")), days);
        QStringList groups = ascending.column(summaryKey, "DBGrid2");
        std::reverse(groups.begin(), groups.end());
        QCOMPARE(descending.column(summaryKey, "DBGrid2"), groups);
        // Both sides are read again at each try, so it does not matter which form fills its labels
        // last. The order must not influence the totals.
        QTRY_COMPARE(descending.totals(), ascending.totals());
    }

    // The grids show the statement's own columns.
    void columnsAsTheStatementNamesThem()
    {
        Form f;
        f.find(QStringLiteral("Rendszám"), QStringLiteral("Teljes"), false, QStringLiteral("AA"));
        QCOMPARE(f.grid()->rows()->columns(),
                 (QStringList{"datum", "ora", "rendszam", "pot", "tenyeszet", "cim", "db", "bervagas"}));
        // directions() looks up its cells by column names such as these, so renaming a column in a
        // statement also means changing the keys in the test data.
        QCOMPARE(f.grid("DBGrid2")->rows()->columns(),
                 (QStringList{"rendszam", "pot", "beszallitas", "beszallitottdb"}));
        Screenshot::save(f.form.get(), QStringLiteral("tform15_rendszam"));
    }

    // A direction change that leaves the text as it was still searches, once, in the new direction.
    void directionChangeKeepingTheTextSearches()
    {
        Form f;
        // The text stays empty through all four searches of this test, so no keystroke can start
        // them; only the direction change does.
        f.find(QStringLiteral("Bérvágás"), QStringLiteral("Teljes"), false, QString());
        QCOMPARE(f.column(QStringLiteral("datum")), (QStringList{"2021-04-02", "2022-05-10"}));
        // Drops the delivery of 2022-05-10, which is contract slaughter without the household
        // mark, so the old rows cannot pass for the new result.
        f.find(QStringLiteral("Háztáji"), QStringLiteral("Teljes"), false, QString());
        QCOMPARE(f.column(QStringLiteral("datum")), QStringList{"2021-04-02"});
        QTRY_COMPARE(f.totals(), (QStringList{"1", "30"}));

        f.find(QStringLiteral("Tenyésztő"), QStringLiteral("Teljes"), false, QString());
        QCOMPARE(f.grid()->rows()->rowCount(), 5);
        f.find(QStringLiteral("Helység"), QStringLiteral("Teljes"), false, QString());
        // Both directions list all five deliveries for an empty text, so the row count could not
        // reveal a missing search. The summary's first column can: it is cim for localities.
        QCOMPARE(f.grid("DBGrid2")->rows()->columns().first(), QStringLiteral("cim"));
        QTRY_COMPARE(f.totals(), (QStringList{"5", "200"}));
    }

    // A change of the year or the order alone does not search; the next keystroke uses them.
    void yearAndOrderWaitForTheNextKeystroke()
    {
        Form f;
        f.find(QStringLiteral("Tenyésztő"), QStringLiteral("Teljes"), false, QStringLiteral("Svinjo"));
        f.box("ComboBox2")->setCurrentText(QStringLiteral("2023"));
        f.control<RadioGroup>("RadioGroup1")->setItemIndex(1);
        QVERIFY(f.search()->waitUntilComplete());
        // Still the three deliveries of all years; with 2023 applied there would be only one.
        QCOMPARE(f.grid()->rows()->rowCount(), 3);
        // Leaves "Svinj", which still matches the same breeder, so the drop from three rows to one
        // comes from the year alone.
        QTest::keyClick(f.edit("Edit1"), Qt::Key_Backspace);
        QVERIFY(f.search()->waitUntilComplete());
        QCOMPARE(f.column(QStringLiteral("datum")), QStringList{"2023-01-05"});
    }

    // Keystrokes faster than the database: only the newest one's rows and totals ever appear once it is
    // typed, and the settled screen belongs to the final text.
    void fastTypingShowsOnlyTheNewest()
    {
        // With these rows the first, unrestricted search has 20005 deliveries to read and can
        // still be running while the typing goes on.
        addBusyYear();
        Form f;
        f.box("ComboBox1")->setCurrentText(QStringLiteral("Dátum")); // every delivery, being read
        const QString final = QStringLiteral("2021-03-15");
        f.edit("Edit1")->setFocus();
        // Types all but the last character, "2021-03-1". The short waits let the event loop run,
        // so older searches really start and may deliver rows between the keystrokes.
        for (const QChar c : final.chopped(1)) {
            FormControls::type(f.edit("Edit1"), QString(c));
            QTest::qWait(3);
        }
        // Counted only from here on: until the last key is pressed, results of the shorter texts
        // may rightly appear.
        int stale = 0;
        // Watches the insertions instead of the final grid, since stale rows that appear briefly
        // and are replaced would leave no trace at the end.
        QObject::connect(f.grid()->rows(), &QAbstractItemModel::rowsInserted, f.form.get(),
                         [&](const QModelIndex &, int first, int last) {
                             for (int r = first; r <= last; ++r)
                                 stale += !f.grid()->rows()->value(r, QStringLiteral("datum")).startsWith(final);
                         });
        // The final day has 2 deliveries, so any other count belongs to an older text; "2021"
        // alone would give 3.
        QObject::connect(f.search(), &DeliverySearch::totals, f.form.get(),
                         [&](const QString &count) { stale += count != QLatin1String("2"); });
        // Must come after both connections, otherwise a quick result could arrive unobserved.
        FormControls::type(f.edit("Edit1"), final.right(1));
        QVERIFY(f.search()->waitUntilComplete());
        QTest::qWait(200); // anything an older keystroke still had on its way
        QCOMPARE(stale, 0);
        // The order was never touched, so the form's initial choice, descending, puts 14 before 7.
        QCOMPARE(f.column(QStringLiteral("ora")), (QStringList{"14", "7"}));
        QCOMPARE(f.totals(), (QStringList{"2", "100"}));
    }

    // "XLS mentés" right after a keystroke writes that keystroke's whole result, not a part of it.
    void exportDuringTheSearchWritesItsWholeResult()
    {
        addBusyYear();
        Form f;
        f.box("ComboBox1")->setCurrentText(QStringLiteral("Dátum"));
        // There is deliberately no wait after this: the 20000 matching rows should still be on
        // their way when the button is pressed.
        FormControls::type(f.edit("Edit1"), QStringLiteral("2019"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("ev2019.xls"));
        // The answer and the message box watcher are set up before the press, because the dialog
        // and the box both appear while the press is being handled.
        SaveDialog::answer(f.form.get(), file);
        MessageBoxes boxes;
        f.press("BitBtn2");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("XLS mentése sikerült!")});
        const ReadBack back = readSpreadsheet(file);
        const QJsonArray sheet = back.sheets.value(0);
        // The header and 20000 deliveries. A smaller number would mean that the file was written
        // from a partly read list.
        QCOMPARE(sheet.size(), 20001);
        QCOMPARE(sheet.at(0).toArray().toVariantList(),
                 (QVariantList{"datum", "ora", "kod", "sorsz_intra", "tenyeszet", "cim", "rendszam", "pot", "db",
                               "bervagas", "szallas", "integrator"}));
        // The order is the initial descending one, so the first row below the header is of the
        // last day in the busy year.
        QCOMPARE(sheet.at(1).toArray().at(0).toString(), QStringLiteral("2019-12-31"));
    }

    void printsWithTheDirectionsTemplate_data()
    {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("yearAfterwards"); // chosen after the search, before the print
        QTest::addColumn<QString>("templateName");
        // Pieces of text that must appear in the printed PDF, not its complete content.
        QTest::addColumn<QStringList>("printed");

        // Filled in per row; for example arg(2).arg(100) gives "Összesen: 2 beszállítás, 100
        // darab."
        const QString total = QStringLiteral("Összesen: %1 beszállítás, %2 darab.");
        QTest::newRow("Dátum") << "Dátum"
                               << "Teljes"
                               << "2021-03"
                               << ""
                               << "beszall_datum.lrf"
                               << QStringList{"Beszállítások dátum szerint", "Dátum: 2021-03",
                                              "Időszak: Teljes indőintervallum", "Pig Integra Zrt.",
                                              total.arg(2).arg(100)};
        // The box is switched to 2023 after the search, yet the print must say 2021 and total 2
        // and 100. The report therefore describes the search whose rows are shown, not the current
        // state of the controls.
        QTest::newRow("Tenyésztő, the year searched with")
            << "Tenyésztő"
            << "2021"
            << "Svinjo"
            << "2023"
            << "beszall_tenyeszto.lrf"
            << QStringList{"Tenyésztő: Svinjo", "Időszak: 2021", "Összesítés tenyésztőnként",
                           "Svinjo Kft. Bácsalmás 2 100", total.arg(2).arg(100)};
        // "AA-102 1 50" is one summary line: the plate, its number of deliveries and their sum.
        QTest::newRow("Rendszám") << "Rendszám"
                                  << "Teljes"
                                  << "AA"
                                  << ""
                                  << "beszall_rendszam.lrf"
                                  << QStringList{"Rendszám: AA", "Időszak: Teljes indőintervallum", "AA-102 1 50",
                                                 total.arg(3).arg(150)};
        QTest::newRow("Sorszám/Intra") << "Sorszám/Intra"
                                       << "Teljes"
                                       << "INTRA"
                                       << ""
                                       << "sor-int_beszall.lrf"
                                       << QStringList{"Sorszám / Intra: INTRA", "INTRA.23.1",
                                                      "Svinjo Kft. Bácsalmás 2 80", total.arg(2).arg(80)};
        QTest::newRow("Integrátor") << "Integrátor"
                                    << "Teljes"
                                    << "Integra"
                                    << ""
                                    << "integrator.lrf"
                                    << QStringList{"Integrátor: Integra", "Pig Integra Zrt.", total.arg(1).arg(40)};
        // "Ba" also finds "Bácsalmás", so the accent does not matter in the match. Baja gives 30
        // and Bácsalmás 40 + 60, together 130; Bácsbokod would match too, but its delivery is of
        // 2022.
        QTest::newRow("Helység") << "Helység"
                                 << "2021"
                                 << "Ba"
                                 << ""
                                 << "beszall_cim.lrf"
                                 << QStringList{"Helység: Ba", "Időszak: 2021", "Baja 1 30 Bérvágás", "Bácsalmás 2 100",
                                                total.arg(3).arg(130)};
        QTest::newRow("Bérvágás") << "Bérvágás"
                                  << "Teljes"
                                  << ""
                                  << ""
                                  << "beszall_ber.lrf"
                                  << QStringList{"Bérvágásra érkezett beszállítások", "Nagy Farm",
                                                 total.arg(2).arg(80)};
        // Shares its template with "Bérvágás"; the two prints differ in the rows and totals they
        // are given.
        QTest::newRow("Háztáji") << "Háztáji"
                                 << "Teljes"
                                 << ""
                                 << ""
                                 << "beszall_ber.lrf" << QStringList{"Kiss Tanya", total.arg(1).arg(30)};
    }

    void printsWithTheDirectionsTemplate()
    {
        QFETCH(QString, direction);
        QFETCH(QString, year);
        QFETCH(QString, text);
        QFETCH(QString, yearAfterwards);
        QFETCH(QString, templateName);
        QFETCH(QStringList, printed);
        Form f;
        f.find(direction, year, true, text);
        if (!yearAfterwards.isEmpty())
            f.box("ComboBox2")->setCurrentText(yearAfterwards);
        // Both watchers have to exist before the press so that they catch the preview, or the
        // message box of a failed print.
        PreviewCapture previews;
        MessageBoxes boxes;
        f.press("BitBtn1");
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.last()));
        QCOMPARE(previews.reports().size(), 1);
        QCOMPARE(previews.last().templateName, templateName);
        // The lines are joined with line breaks, so an expected piece made of several cells is
        // found only if the cells were printed on the same line.
        const QString pdfText = PdfReader::lines(PdfReader::text(previews.last().pdf)).join(u'\n');
        QVERIFY(pdfText.contains(QStringLiteral("Veltamar Kft.")));
        for (const QString &expected : printed)
            QVERIFY2(pdfText.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + pdfText));
        if (direction == QStringLiteral("Tenyésztő"))
            Screenshot::save(f.form.get(), QStringLiteral("tform15_tenyeszto"));
    }

    void noDirectionPrintsAndSavesNothing()
    {
        Form f;
        PreviewCapture previews;
        f.press("BitBtn1");
        f.press("BitBtn2");
        // Gives a delayed preview or dialog time to appear before the test concludes that nothing
        // happened.
        QTest::qWait(100);
        QVERIFY(previews.reports().isEmpty());
        QVERIFY(!f.control<QFileDialog>("SaveDialog1")->isVisible());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included here below it; without that the program would not link.
QTEST_MAIN(TestDeliveryStatistics)
#include "tst_delivery_statistics.moc"
