// The trade balance and authority export forms against the real database: TForm36's own purchases by
// county, TForm58's deliveries from infected areas (all time on opening, a range on "Keres") and TForm59's
// NéBiH report in its value forms, with their exports read back.
#include "forms/data_grid.h"
#include "statistics/authority_report_form.h"
#include "statistics/infected_areas_form.h"
#include "statistics/statistics_forms.h"
#include "statistics/trade_balance_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/production_rows.h"
#include "support/save_dialog.h"
#include "support/screenshot.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Every row of the grid, its cells joined by "|".
QStringList shown(const DataGrid *grid)
{
    QStringList out;
    const TextTableModel *rows = grid->rows();
    for (int r = 0; r < rows->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows->columnCount(); ++c)
            cells << rows->value(r, c);
        out << cells.join('|');
    }
    return out;
}

template <typename F>
void setRange(const F &f, const QDate &first, const QDate &last)
{
    f.template control<QDateEdit>("DateTimePicker1")->setDate(first);
    f.template control<QDateEdit>("DateTimePicker2")->setDate(last);
}

// Saves through the form's "XLS mentés" under chosen; returns the message boxes' texts.
QStringList save(QWidget *form, QPushButton *button, const QString &chosen)
{
    SaveDialog::answer(form, chosen);
    MessageBoxes boxes;
    button->click();
    return boxes.texts();
}

// May 2024 own purchases in two counties, an integrator's, a contract one, and one of June.
void addPurchases()
{
    addDelivery(Delivery("A1").on("2024-05-10").set("megye", "Csongrád-Csanád").set("kg", "1100.00"));
    addDelivery(Delivery("A2")
                    .on("2024-05-03")
                    .count(25)
                    .from("Nagy Farm", "Mohács", "7")
                    .set("megye", "Baranya")
                    .set("kg", "800.50"));
    addDelivery(Delivery("A3").on("2024-05-01").set("megye", "Csongrád-Csanád"));
    addDelivery(Delivery("X1").on("2024-05-05").set("megye", "Baranya").set("integrator", "Pick Szeged"));
    addDelivery(Delivery("X2").on("2024-05-06").set("megye", "Baranya").contract());
    addDelivery(Delivery("X3").on("2024-06-01").set("megye", "Baranya"));
}

// Certified deliveries from infected areas over two years, and one that is not.
void addInfectedAreaDeliveries()
{
    addDelivery(Delivery("F1").on("2024-01-10").count(30).set("fert", "I").set("megye", "Baranya"));
    addDelivery(Delivery("F2").on("2024-06-15").count(20).set("fert", "I").set("megye", "Tolna"));
    addDelivery(Delivery("F3").on("2023-12-01").count(10).set("fert", "I").set("megye", "Somogy"));
    addDelivery(Delivery("N1").on("2024-02-01").count(99));
}

// A foreign delivery with an intra-trade number, a domestic one with a document serial, one outside.
void addReportedDeliveries()
{
    const auto reported = [](Delivery d) {
        return d.set("tkod", "HU1234567").set("bizt", "BEJELENTES").set("kitkod", "SK9988").set("impszall", "IMP-1");
    };
    addDelivery(reported(Delivery("INTRA.EU.123.456"))
                    .on("2025-01-06")
                    .byTruck("ABC-123", "XYZ-987")
                    .set("okod", "SK")
                    .set("kidatum", "2025-01-05")
                    .set("kg", "1100.00"));
    addDelivery(reported(Delivery("S-100"))
                    .on("2025-01-07")
                    .count(12)
                    .byTruck("AB-12-CD", "")
                    .set("okod", "HU")
                    .set("kidatum", "2025-01-07")
                    .set("nemjel", "2"));
    addDelivery(reported(Delivery("S-200")).on("2025-02-01"));
}

} // namespace

class TestAuthorityExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("authority_exports")); }
    void init() { TestDatabase::reset(); }

    // The ribbon's buttons of the four statistics forms: the form, the captions the control panel gives it
    // (TForm58 keeps its own and has no title panel) and whether it blocks the control panel.
    void formTableRows()
    {
        struct Row
        {
            QString button, form, caption, title;
            bool modal;
        };
        const QList<Row> expected = {
            {"SpkLargeButton30", "TForm37", "Vágási statisztikák", " -= Vágási statisztikák =- ", false},
            {"SpkLargeButton31", "TForm36", "1099 Áruforgalmi statisztika lekérdezés",
             " -= 1099 Áruforgalmi statisztika lekérdezés =- ", false},
            {"SpkLargeButton42", "TForm58", QString(), QString(), true},
            {"SpkLargeButton43", "TForm59", "NéBiH beszállítás feladás", "NéBiH beszállítás feladás", true},
        };
        const FormEntries &rows = StatisticsForms::formTable();
        for (const Row &want : expected) {
            const auto entry = std::find_if(rows.begin(), rows.end(),
                                            [&](const FormEntry &e) { return want.button == QLatin1String(e.button); });
            QVERIFY2(entry != rows.end(), qPrintable(want.button));
            QCOMPARE(QString::fromLatin1(entry->form), want.form);
            QCOMPARE(QString::fromUtf8(entry->caption), want.caption);
            QCOMPARE(QString::fromUtf8(entry->title), want.title);
            QCOMPARE(entry->modal, want.modal);
        }
    }

    // TForm36: the period's own purchases without integrator, by county and then by day; Enter queries.
    void tradeBalanceListsOwnPurchasesByCountyThenDay()
    {
        addPurchases();
        FormUnderTest<TForm36> f(FormUnderTest<TForm36>::Shown::Active);
        QCOMPARE(QApplication::focusWidget(), f.edit("Edit1"));
        QTest::keyClicks(f.edit("Edit1"), "2024-05");
        QTest::keyClick(f.edit("Edit1"), Qt::Key_Return);
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->columns(), (QStringList{"datum", "megye", "beszallito", "db", "kg"}));
        QCOMPARE(shown(f.grid()), (QStringList{"2024-05-03|Baranya|Nagy Farm - Mohács|25|800.50",
                                               "2024-05-01|Csongrád-Csanád|Kiss Tanya - Bácsalmás|40|",
                                               "2024-05-10|Csongrád-Csanád|Kiss Tanya - Bácsalmás|40|1100.00"}));
        f.form->setCaptions("1099 Áruforgalmi statisztika lekérdezés",
                            " -= 1099 Áruforgalmi statisztika lekérdezés =- ");
        Screenshot::save(f.form.get(), QStringLiteral("tform36"));

        f.edit("Edit1")->setText("2024");
        f.press("Button1");
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->rowCount(), 4);
    }

    // Coming back only focuses the period; closing the window empties the list and the period.
    void tradeBalanceActivationFocusesAndCloseClears()
    {
        addPurchases();
        FormUnderTest<TForm36> f(FormUnderTest<TForm36>::Shown::Active);
        f.edit("Edit1")->setText("2024-05");
        f.press("Button1");
        QTRY_VERIFY(!f.grid()->isLoading());
        f.button("BitBtn2")->setFocus();
        FormControls::returnFromAnotherWindow(f.form.get());
        QCOMPARE(QApplication::focusWidget(), f.edit("Edit1"));
        QCOMPARE(f.text("Edit1"), QStringLiteral("2024-05"));
        QCOMPARE(f.grid()->rows()->rowCount(), 3);
        f.form->close();
        QCOMPARE(f.text("Edit1"), QString());
        QCOMPARE(f.grid()->rows()->rowCount(), 0);
    }

    void tradeBalanceSavesWithXlsAppended()
    {
        addPurchases();
        FormUnderTest<TForm36> f;
        f.edit("Edit1")->setText("2024-05");
        f.press("Button1");
        QTRY_VERIFY(!f.grid()->isLoading());
        QTemporaryDir folder;
        const QString file = folder.filePath("stat.xls");
        QCOMPARE(save(f.form.get(), f.button("BitBtn2"), folder.filePath("stat")),
                 QStringList{"XLS mentése sikerült! \r" + QDir::toNativeSeparators(file)});
        const ReadBack back = readSpreadsheet(file);
        QCOMPARE(back.sheets.value(0),
                 (QJsonArray{QJsonArray{"datum", "megye", "beszallito", "db", "kg"},
                             QJsonArray{"2024-05-03", "Baranya", "Nagy Farm - Mohács", 25, 800.5},
                             QJsonArray{"2024-05-01", "Csongrád-Csanád", "Kiss Tanya - Bácsalmás", 40},
                             QJsonArray{"2024-05-10", "Csongrád-Csanád", "Kiss Tanya - Bácsalmás", 40, 1100}}));
    }

    // TForm58: every certified delivery and the all-time total on opening; "Keres" narrows both to the
    // range of delivery days, both ends included; a range without any gives an empty total.
    void infectedAreasOpenWithAllTimeAndNarrowToTheRange()
    {
        addInfectedAreaDeliveries();
        FormUnderTest<TForm58> f;
        QCOMPARE(f.form->windowTitle(),
                 QStringLiteral("Igazolással rendelkező beszállítások a fertőzött területekről"));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate::currentDate());
        QTRY_VERIFY(f.label("Label3")->isVisible());
        QVERIFY(!f.grid()->isLoading());
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("60"));
        QCOMPARE(FormControls::accessibleName(f.label("Label3")), QStringLiteral("Összesen: 60"));
        QCOMPARE(f.grid()->rows()->columns(), (QStringList{"datum", "tenyeszet", "cim", "megye", "db", "fert"}));
        QCOMPARE(shown(f.grid()), (QStringList{"2024-06-15|Kiss Tanya|Bácsalmás|Tolna|20|I",
                                               "2024-01-10|Kiss Tanya|Bácsalmás|Baranya|30|I",
                                               "2023-12-01|Kiss Tanya|Bácsalmás|Somogy|10|I"}));
        QCOMPARE(f.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        Screenshot::save(f.form.get(), QStringLiteral("tform58"));

        setRange(f, QDate(2024, 1, 10), QDate(2024, 6, 15));
        f.press("Button1");
        QTRY_COMPARE(f.label("Label3")->text(), QStringLiteral("50"));
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(GridClicks::column(f.grid(), "datum"), (QStringList{"2024-06-15", "2024-01-10"}));

        setRange(f, QDate(2022, 1, 1), QDate(2022, 12, 31));
        f.press("Button1");
        QTRY_COMPARE(f.label("Label3")->text(), QString());
        QVERIFY(f.label("Label3")->isVisible());
        QCOMPARE(FormControls::accessibleName(f.label("Label3")), QStringLiteral("Összesen:"));
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->rowCount(), 0);
    }

    void infectedAreasSaveWithXlsAppended()
    {
        addInfectedAreaDeliveries();
        FormUnderTest<TForm58> f;
        QTRY_VERIFY(f.label("Label3")->isVisible());
        QTemporaryDir folder;
        const QString file = folder.filePath("stat.xls");
        QCOMPARE(save(f.form.get(), f.button("BitBtn1"), folder.filePath("stat")),
                 QStringList{"XLS mentése sikerült! \r" + QDir::toNativeSeparators(file)});
        const ReadBack back = readSpreadsheet(file);
        QCOMPARE(back.sheets.value(0).size(), 4);
        QCOMPARE(back.sheets.value(0).at(1), (QJsonArray{"2024-06-15", "Kiss Tanya", "Bácsalmás", "Tolna", 20, "I"}));
    }

    // TForm59: the report's columns in their value forms: an intra-trade number only in intrakabo and
    // without its dots, a document serial only in sorsz_intra, days with dots, plates without dashes, the
    // count twice, NULL weight empty.
    void authorityReportValueForms()
    {
        addReportedDeliveries();
        FormUnderTest<TForm59> f;
        setRange(f, QDate(2025, 1, 6), QDate(2025, 1, 31));
        f.press("BitBtn1");
        QTRY_VERIFY(!f.grid()->isLoading());
        QCOMPARE(f.grid()->rows()->columns(),
                 (QStringList{"tkod", "bizt", "okod", "sorsz_intra", "intrakabo", "kitkod", "kidatum", "kidb",
                              "impszall", "bedatum", "bedb", "rendszam", "pot", "kg", "nemjel"}));
        QCOMPARE(shown(f.grid()),
                 (QStringList{"HU1234567|BEJELENTES|HU|S-100||SK9988|2025.01.07|12|IMP-1|2025.01.07|12|AB12CD|||2",
                              "HU1234567|BEJELENTES|SK||INTRAEU123456|SK9988|2025.01.05|40|IMP-1|2025.01.06|40|"
                              "ABC123|XYZ987|1100.00|0"}));
        f.form->setCaptions("NéBiH beszállítás feladás", "NéBiH beszállítás feladás");
        Screenshot::save(f.form.get(), QStringLiteral("tform59"));
    }

    // The report is saved as XLSX under the name chosen (".xlsx" added to a bare name); the counts, the
    // weight and the unreported count are number cells, everything else text.
    void authorityReportSavesXlsxWithNumberCells_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "nebih"
                                   << "nebih.xlsx";
        QTest::newRow("with extension") << "nebih.xlsx"
                                        << "nebih.xlsx";
    }

    void authorityReportSavesXlsxWithNumberCells()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        addReportedDeliveries();
        FormUnderTest<TForm59> f;
        setRange(f, QDate(2025, 1, 6), QDate(2025, 1, 6));
        f.press("BitBtn1");
        QTemporaryDir folder;
        const QString file = folder.filePath(written);
        QCOMPARE(save(f.form.get(), f.button("BitBtn2"), folder.filePath(chosen)),
                 QStringList{"XLS mentése sikerült! \r" + QDir::toNativeSeparators(file)});
        const ReadBack back = readSpreadsheet(file);
        QCOMPARE(back.sheets.value(0).size(), 2);
        QCOMPARE(back.sheets.value(0).at(1),
                 (QJsonArray{"HU1234567", "BEJELENTES", "SK", QJsonValue(), "INTRAEU123456", "SK9988", "2025.01.05", 40,
                             "IMP-1", "2025.01.06", 40, "ABC123", "XYZ987", 1100, 0}));
    }
};

QTEST_MAIN(TestAuthorityExports)
#include "tst_authority_exports.moc"
