// The yearly delivery browser against the real database: what each ribbon button's title lists, the sort
// choices, the reset on every return of the user, and the XLS export of the list as shown.
#include "app/form_table.h"
#include "forms/data_grid.h"
#include "forms/radio_group.h"
#include "statistics/delivery_browser_form.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/production_rows.h"
#include "support/save_dialog.h"
#include "support/screenshot.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

const QStringList kColumns = {"ID",     "datum",    "ora",     "tenyeszet",   "cim",     "rendszam",   "pot",
                              "db",     "bervagas", "kod",     "sorsz_intra", "szallas", "integrator", "levagott",
                              "orszag", "ht",       "kg",      "megye",       "fert",    "tkod",       "bizt",
                              "okod",   "kitkod",   "kidatum", "impszall",    "nemjel",  "intrakabo"};

// Four deliveries of 2020 (two on one day, at 7 and 14), breeders and plates each in another order than
// the days, and one delivery in each other year from 2018 to 2023.
void addDeliveries()
{
    addDelivery(Delivery("A20").on("2020-01-05").at(7).from("Bodnár Kft.", "Baja", "3").byTruck("KLM-200", "P-1"));
    addDelivery(Delivery("B20").on("2020-01-05").at(14).from("Ács Tanya", "Apc", "1").byTruck("ABC-900", "P-2"));
    addDelivery(
        Delivery("C20").on("2020-06-15").at(7).from("Zsigmond Béla", "Zalaegerszeg", "9").byTruck("XYZ-100", "P-3"));
    addDelivery(Delivery("D20")
                    .on("2020-12-31")
                    .at(14)
                    .from("Csonka Pál", "Csongrád", "5")
                    .byTruck("DEF-300", "P-4")
                    .set("kg", "1100.00")
                    .set("kidatum", "2019-12-30"));
    const QStringList others = {"2019-12-31", "2021-01-01", "2018-03-03", "2022-07-01", "2023-11-11"};
    for (const QString &day : others)
        addDelivery(Delivery(QStringLiteral("E") + day.left(4)).on(day).at(7));
}

// The form as a ribbon button opens it: the title from its form-table row, shown and active (which loads
// the list), every row read.
struct Browser
{
    std::unique_ptr<TForm2> form = std::make_unique<TForm2>();

    explicit Browser(const QString &title)
    {
        form->setCaptions(form->windowTitle(), title);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        waitLoaded();
    }

    DataGrid *grid() const { return FormControls::find<DataGrid>(form.get(), "DBGrid1"); }
    RadioGroup *group(int n) const
    {
        return FormControls::find<RadioGroup>(form.get(), qPrintable(QStringLiteral("RadioGroup%1").arg(n)));
    }
    QList<int> choices() const { return {group(1)->itemIndex(), group(2)->itemIndex(), group(3)->itemIndex()}; }
    QStringList ids() const { return GridClicks::column(grid(), QStringLiteral("sorsz_intra")); }
    void waitLoaded() const { QTRY_VERIFY_WITH_TIMEOUT(!grid()->isLoading(), 20000); }
    // Clicks an item of a group as the user does, on its mark.
    void choose(int groupNumber, int item) const
    {
        QRadioButton *button = group(groupNumber)->item(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
};

QString titleOf(const char *button) { return QString::fromUtf8(FormTable::find(QLatin1String(button))->title); }

} // namespace

class TestDeliveryBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("delivery_browser"));
        addDeliveries();
    }

    // Each ribbon button opens the form modally with the form's own caption and its title; the title alone
    // decides the rows.
    void listsByTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("ids"); // newest first
        QTest::newRow("SpkLargeButton5") << titleOf("SpkLargeButton5") << QStringList{"E2018"};
        QTest::newRow("SpkLargeButton6") << titleOf("SpkLargeButton6") << QStringList{"E2019"};
        QTest::newRow("SpkLargeButton7") << titleOf("SpkLargeButton7") << QStringList{"D20", "C20", "B20", "A20"};
        QTest::newRow("SpkLargeButton8") << titleOf("SpkLargeButton8") << QStringList{"E2021"};
        QTest::newRow("SpkLargeButton38") << titleOf("SpkLargeButton38") << QStringList{"E2022"};
        QTest::newRow("SpkLargeButton40") << titleOf("SpkLargeButton40") << QStringList{"E2023"};
        QTest::newRow("SpkLargeButton9") << titleOf("SpkLargeButton9")
                                         << QStringList{"E2023", "E2022", "E2021", "D20",  "C20",
                                                        "B20",   "A20",   "E2019", "E2018"};
        QTest::newRow("a year without a button") << QStringLiteral("-= 2024 =-") << QStringList();
        QTest::newRow("a year's title with a blank more") << QStringLiteral("-= 2020 =- ") << QStringList();
        QTest::newRow("the form's caption") << QStringLiteral("Beszállítások") << QStringList();
    }

    void listsByTitle()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, ids);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (const FormEntry *entry = FormTable::find(row)) {
            QCOMPARE(QString::fromLatin1(entry->form), QStringLiteral("TForm2"));
            QVERIFY(entry->modal);
            QVERIFY(!entry->caption);
        }
        Browser b(title);
        QCOMPARE(b.form->windowTitle(), QStringLiteral("Beszállítások"));
        QCOMPARE(b.ids(), ids);
        if (ids.isEmpty()) {
            QCOMPARE(b.grid()->rows()->columnCount(), 0);
            return;
        }
        QCOMPARE(b.grid()->rows()->columns(), kColumns);
        for (int c = 0; c < kColumns.size(); ++c)
            QCOMPARE(b.grid()->model()->headerData(c, Qt::Horizontal).toString(), kColumns.at(c));
        // the database's text, NULL as empty
        if (ids.contains(QStringLiteral("D20"))) {
            const int d = b.grid()->rowOf(QStringLiteral("sorsz_intra"), QStringLiteral("D20"));
            QCOMPARE(b.grid()->rows()->value(d, QStringLiteral("kg")), QStringLiteral("1100.00"));
            QCOMPARE(b.grid()->rows()->value(d, QStringLiteral("ora")), QStringLiteral("14"));
            QCOMPARE(b.grid()->rows()->value(d + 1, QStringLiteral("kg")), QString());
        }
        // columns fitted to every row
        QList<int> widths;
        for (int c = 0; c < kColumns.size(); ++c)
            widths << b.grid()->columnWidth(c);
        b.grid()->fitColumns();
        for (int c = 0; c < kColumns.size(); ++c)
            QCOMPARE(b.grid()->columnWidth(c), widths.at(c));
        if (title == titleOf("SpkLargeButton7"))
            Screenshot::save(b.form.get(), QStringLiteral("delivery_browser_2020"));
    }

    // A change of a group's choice sorts; the chosen item clicked again does nothing; a choice in one
    // group leaves the others as they are, and the last change decides the order.
    void sortsOnAChangeOfChoice_data()
    {
        QTest::addColumn<QList<int>>("steps"); // group, item, group, item, ...
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("choices");
        QTest::newRow("day ascending") << QList<int>{1, 0} << QStringList{"A20", "B20", "C20", "D20"}
                                       << QList<int>{0, -1, -1};
        QTest::newRow("day descending") << QList<int>{1, 0, 1, 1} << QStringList{"D20", "C20", "B20", "A20"}
                                        << QList<int>{1, -1, -1};
        QTest::newRow("breeder ascending")
            << QList<int>{2, 0} << QStringList{"B20", "A20", "D20", "C20"} << QList<int>{-1, 0, -1};
        QTest::newRow("breeder descending")
            << QList<int>{2, 1} << QStringList{"C20", "D20", "A20", "B20"} << QList<int>{-1, 1, -1};
        QTest::newRow("plate ascending") << QList<int>{3, 0} << QStringList{"B20", "D20", "A20", "C20"}
                                         << QList<int>{-1, -1, 0};
        QTest::newRow("plate descending")
            << QList<int>{3, 1} << QStringList{"C20", "A20", "D20", "B20"} << QList<int>{-1, -1, 1};
        QTest::newRow("breeder, then plate")
            << QList<int>{2, 0, 3, 1} << QStringList{"C20", "A20", "D20", "B20"} << QList<int>{-1, 0, 1};
        QTest::newRow("plate, breeder, then day")
            << QList<int>{3, 0, 2, 1, 1, 0} << QStringList{"A20", "B20", "C20", "D20"} << QList<int>{0, 1, 0};
    }

    void sortsOnAChangeOfChoice()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, choices);
        Browser b(titleOf("SpkLargeButton7"));
        QCOMPARE(b.choices(), (QList<int>{-1, -1, -1}));
        QSignalSpy loads(b.grid(), &DataGrid::loaded);
        for (int i = 0; i < steps.size(); i += 2) {
            b.choose(steps.at(i), steps.at(i + 1));
            QVERIFY(b.grid()->isLoading());
            b.waitLoaded();
        }
        QCOMPARE(loads.count(), steps.size() / 2);
        QCOMPARE(b.ids(), ids);
        QCOMPARE(b.choices(), choices);

        // the chosen item again: no statement, the rows and the current row stay
        GridClicks::click(b.grid(), 2);
        b.choose(steps.at(steps.size() - 2), steps.last());
        QVERIFY(!b.grid()->isLoading());
        QTest::qWait(100);
        QCOMPARE(loads.count(), steps.size() / 2);
        QCOMPARE(b.grid()->currentRowIndex(), 2);
        QCOMPARE(b.ids(), ids);
    }

    // The user's return from another window clears the choices and lists newest first again; the form's
    // own save dialog and message box closing do not.
    void returnOfTheUserResets()
    {
        Browser b(titleOf("SpkLargeButton7"));
        b.choose(2, 1);
        b.waitLoaded();
        b.choose(3, 0);
        b.waitLoaded();
        QCOMPARE(b.choices(), (QList<int>{-1, 1, 0}));

        QSignalSpy loads(b.grid(), &DataGrid::loaded);
        QTemporaryDir folder;
        MessageBoxes boxes;
        SaveDialog::answer(b.form.get(), folder.filePath(QStringLiteral("lista.xls")));
        FormControls::find<QPushButton>(b.form.get(), "BitBtn1")->click();
        QCOMPARE(boxes.texts(), QStringList{"XLS mentése sikerült!"});
        SaveDialog::answer(b.form.get(), QString());
        FormControls::find<QPushButton>(b.form.get(), "BitBtn1")->click();
        b.form->activateWindow(); // the closing dialog gives the activation back
        QTRY_VERIFY(b.form->isActiveWindow());
        QTest::qWait(100);
        QCOMPARE(loads.count(), 0);
        QCOMPARE(b.choices(), (QList<int>{-1, 1, 0}));
        QCOMPARE(b.ids(), (QStringList{"B20", "D20", "A20", "C20"}));

        FormControls::returnFromAnotherWindow(b.form.get());
        b.waitLoaded();
        QCOMPARE(loads.count(), 1);
        QCOMPARE(b.choices(), (QList<int>{-1, -1, -1}));
        QCOMPARE(b.ids(), (QStringList{"D20", "C20", "B20", "A20"}));
    }

    // "XLS mentés": the raw column names as the header, every row in the order shown, also when the list
    // is still being read at the press.
    void exportsTheListAsShown()
    {
        constexpr int kMore = 20000;
        TestDatabase::exec(
            QStringLiteral(
                "INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, rendszam, pot, db, kod, "
                "sorsz_intra, integrator, levagott, orszag, ht, fert, intrakabo, kg) "
                "SELECT DATE_FORMAT('2022-01-01' + INTERVAL (seq % 365) DAY, '%Y-%m-%d'), 7 + 7 * (seq % 2), "
                "CONCAT('Tenyésztő ', seq % 350), 'Szeged', CONCAT('R', LPAD(seq, 6, '0')), 'P-9', 10, '1', "
                "CONCAT('S', seq), '-', 'Y', 'B', 'N', 'N', CONCAT('S', seq), '950.50' FROM seq_1_to_%1")
                .arg(kMore));
        Browser b(titleOf("SpkLargeButton9"));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("beszállítások"));
        MessageBoxes boxes;
        SaveDialog::answer(b.form.get(), file);
        b.choose(3, 1); // plates descending, read in the background
        QVERIFY(b.grid()->isLoading());
        FormControls::find<QPushButton>(b.form.get(), "BitBtn1")->click();
        QCOMPARE(boxes.texts(), QStringList{"XLS mentése sikerült!"});
        QVERIFY(!b.grid()->isLoading());
        const QStringList shown = b.ids();
        QCOMPARE(shown.size(), kMore + 9);

        const ReadBack back = readSpreadsheet(file + QStringLiteral(".xls"));
        QCOMPARE(back.sheets.size(), 1);
        const QJsonArray rows = back.sheets.first();
        QCOMPARE(rows.size(), shown.size() + 1);
        QJsonArray header;
        for (const QString &name : kColumns)
            header.append(name);
        QCOMPARE(rows.at(0).toArray(), header);
        const int id = int(kColumns.indexOf(QStringLiteral("sorsz_intra")));
        QStringList written;
        for (qsizetype r = 1; r < rows.size(); ++r)
            written << rows.at(r).toArray().at(id).toString();
        QCOMPARE(written, shown);
        const int first = b.grid()->rowOf(QStringLiteral("sorsz_intra"), QStringLiteral("S20000"));
        QCOMPARE(rows.at(first + 1).toArray().at(0).toDouble(), b.grid()->rows()->value(first, 0).toDouble());
        QCOMPARE(rows.at(first + 1).toArray().at(kColumns.indexOf(QStringLiteral("kg"))).toDouble(), 950.5);
    }
};

QTEST_MAIN(TestDeliveryBrowser)
#include "tst_delivery_browser.moc"
