// The slaughter statistics form against the real database: each kind of slaughter by period and by range,
// the join with the deliveries, the total, Enter in the period, the reset on every return to the window,
// separate windows, and the XLS export with ".xls" always appended.
#include "forms/data_grid.h"
#include "statistics/slaughter_statistics_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/production_rows.h"
#include "support/save_dialog.h"
#include "support/screenshot.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using ProductionRows::addBatch;
using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

const QStringList kColumns{"datum", "db", "tenyeszet", "cim", "sorsz_intra", "kod"};

struct Form : FormUnderTest<TForm37>
{
    using FormUnderTest::FormUnderTest;

    void choose(int kind) const { control<QComboBox>("ComboBox1")->setCurrentIndex(kind); }
    void setRange(const QDate &first, const QDate &last) const
    {
        control<QDateEdit>("DateTimePicker1")->setDate(first);
        control<QDateEdit>("DateTimePicker2")->setDate(last);
    }
    void typePeriod(const QString &period) const
    {
        edit("LabeledEdit1")->clear();
        QTest::keyClicks(edit("LabeledEdit1"), period);
    }
    // The rows and the total arrive from their lanes, in either order.
    void waitForResult() const { QTRY_VERIFY(label("Label2")->isVisible() && !grid()->isLoading()); }
    QString total() const { return label("Label2")->text(); }
    // "datum db sorsz_intra" of every row, top to bottom.
    QStringList shown() const
    {
        QStringList out;
        const TextTableModel *rows = grid()->rows();
        for (int r = 0; r < rows->rowCount(); ++r)
            out << QStringList{rows->value(r, "datum"), rows->value(r, "db"), rows->value(r, "sorsz_intra")}.join(' ');
        return out;
    }
};

// March 2024 of every kind: own domestic, contract (large), contract household, own foreign; days around
// the month and a batch whose delivery is not in beszallitasok.
void addSlaughter()
{
    addDelivery(Delivery("OWN1").on("2024-03-01"));
    addDelivery(Delivery("CON1").on("2024-03-02").contract());
    addDelivery(Delivery("HT1").on("2024-03-03").contract().set("ht", "I"));
    addDelivery(Delivery("FOR1").on("2024-03-04").set("orszag", "K").from("Svinjo d.o.o.", "Subotica", "88"));
    addBatch("OWN1", "2024-02-29", 6);
    addBatch("OWN1", "2024-03-04", 10);
    addBatch("CON1", "2024-03-05", 7);
    addBatch("HT1", "2024-03-06", 3);
    addBatch("FOR1", "2024-03-07", 4);
    addBatch("OWN1", "2024-03-20", 5);
    addBatch("OWN1", "2024-04-01", 2);
    TestDatabase::exec("INSERT INTO vagas (datum, kod, sorsz_intra, tenyeszet, cim, db, bdatum, szallas, sorszam, "
                       "bervagas) VALUES ('2024-03-08', '5', 'GHOST', 'Nincs Tanya', 'Sehol', 9, '2024-03-08', '1', "
                       "'1 - 9', '')");
}

} // namespace

class TestSlaughterStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("slaughter_statistics")); }
    void init() { TestDatabase::reset(); }

    void opensWithTheFirstKindTodayAndNoTotal()
    {
        Form f;
        const auto *kinds = f.control<QComboBox>("ComboBox1");
        QCOMPARE(kinds->currentIndex(), 0);
        QStringList items;
        for (int i = 0; i < kinds->count(); ++i)
            items << kinds->itemText(i);
        QCOMPARE(items, (QStringList{"Csak SAJÁT vágás", "Csak BÉR vágás", "Csak KÜLFÖLDI vágás", "Csak BELFÖLDI vágás",
                                     "Csak HÁZTÁJI vágás", "Csak NAGYBÉR vágás"}));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate::currentDate());
        QCOMPARE(f.control<QDateEdit>("DateTimePicker2")->date(), QDate::currentDate());
        QVERIFY(f.label("Label2")->isHidden());
        QCOMPARE(f.total(), QStringLiteral("0"));
    }

    // Every kind by the month "2024-03" and by the range 2024-03-05 to 2024-03-20 (both days included):
    // the batches whose delivery is of that kind, newest slaughter day first, and their total. A batch
    // without its delivery never shows.
    void kindsByPeriodAndRange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("byRange");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        const QString own20 = "2024-03-20 5 OWN1", for07 = "2024-03-07 4 FOR1", ht06 = "2024-03-06 3 HT1",
                      con05 = "2024-03-05 7 CON1", own04 = "2024-03-04 10 OWN1";
        QTest::newRow("own, period") << 0 << false << QStringList{own20, for07, own04} << "19";
        QTest::newRow("own, range") << 0 << true << QStringList{own20, for07} << "9";
        QTest::newRow("contract, period") << 1 << false << QStringList{ht06, con05} << "10";
        QTest::newRow("contract, range") << 1 << true << QStringList{ht06, con05} << "10";
        QTest::newRow("foreign, period") << 2 << false << QStringList{for07} << "4";
        QTest::newRow("foreign, range") << 2 << true << QStringList{for07} << "4";
        QTest::newRow("domestic, period") << 3 << false << QStringList{own20, ht06, con05, own04} << "25";
        QTest::newRow("domestic, range") << 3 << true << QStringList{own20, ht06, con05} << "15";
        QTest::newRow("household, period") << 4 << false << QStringList{ht06} << "3";
        QTest::newRow("household, range") << 4 << true << QStringList{ht06} << "3";
        QTest::newRow("large contract, period") << 5 << false << QStringList{con05} << "7";
        QTest::newRow("large contract, range") << 5 << true << QStringList{con05} << "7";
    }

    void kindsByPeriodAndRange()
    {
        QFETCH(int, kind);
        QFETCH(bool, byRange);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        addSlaughter();
        Form f;
        f.choose(kind);
        f.typePeriod("2024-03");
        f.setRange(QDate(2024, 3, 5), QDate(2024, 3, 20));
        f.press(byRange ? "Button2" : "Button1");
        f.waitForResult();
        QCOMPARE(f.grid()->rows()->columns(), kColumns);
        QCOMPARE(f.shown(), rows);
        QCOMPARE(f.total(), total);
    }

    void rowsCarryTheBatchAndTheDeliveryIdentifier()
    {
        addSlaughter();
        Form f;
        f.choose(2);
        f.typePeriod("2024-03-07");
        f.press("Button1");
        f.waitForResult();
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
        QStringList row;
        for (int c = 0; c < f.grid()->rows()->columnCount(); ++c)
            row << f.grid()->rows()->value(0, c);
        QCOMPARE(row, (QStringList{"2024-03-07", "4", "Svinjo d.o.o.", "Subotica", "FOR1", "88"}));
        f.form->setCaptions("Vágási statisztikák", " -= Vágási statisztikák =- ");
        Screenshot::save(f.form.get(), QStringLiteral("tform37_foreign"));
    }

    // A year lists its batches, another period nothing: an empty list and an empty total.
    void periodsOfOtherLengths_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("total");
        QTest::newRow("year") << "2024" << 5 << "27";
        QTest::newRow("day") << "2024-03-04" << 1 << "10";
        QTest::newRow("nothing") << "2019" << 0 << "";
    }

    void periodsOfOtherLengths()
    {
        QFETCH(QString, period);
        QFETCH(int, rows);
        QFETCH(QString, total);
        addSlaughter();
        Form f;
        f.typePeriod(period);
        f.press("Button1");
        f.waitForResult();
        QCOMPARE(f.grid()->rows()->rowCount(), rows);
        QCOMPARE(f.total(), total);
        // A screen reader reads the total with its caption.
        QCOMPARE(FormControls::accessibleName(f.label("Label2")), (QStringLiteral("Összesen: ") + total).trimmed());
    }

    // Enter in "Időszak:" runs the period's search (not the range's), and the focus stays in the field, as
    // it comes back there after "Keres".
    void enterSearchesThePeriodAndKeepsTheFocus()
    {
        addSlaughter();
        Form f(Form::Shown::Active);
        f.setRange(QDate(2024, 4, 1), QDate(2024, 4, 30));
        f.typePeriod("2024-03");
        QTest::keyClick(f.edit("LabeledEdit1"), Qt::Key_Return);
        f.waitForResult();
        QCOMPARE(f.total(), QStringLiteral("19"));
        QCOMPARE(QApplication::focusWidget(), f.edit("LabeledEdit1"));

        f.control<QComboBox>("ComboBox1")->setFocus();
        f.press("Button2");
        f.waitForResult();
        QCOMPARE(f.shown(), QStringList{"2024-04-01 2 OWN1"});
        QCOMPARE(QApplication::focusWidget(), f.edit("LabeledEdit1"));
    }

    // Coming back from another window clears the period and hides the total; the list stays.
    void returningClearsThePeriodAndTheTotalOnly()
    {
        addSlaughter();
        Form f(Form::Shown::Active);
        f.typePeriod("2024-03");
        f.press("Button1");
        f.waitForResult();
        MessageBoxes boxes;
        FormControls::returnFromAnotherWindow(f.form.get());
        QCOMPARE(f.text("LabeledEdit1"), QString());
        QVERIFY(f.label("Label2")->isHidden());
        QCOMPARE(f.total(), QStringLiteral("0"));
        QCOMPARE(f.grid()->rows()->rowCount(), 3);
        QCOMPARE(QApplication::focusWidget(), f.edit("LabeledEdit1"));
        QCOMPARE(boxes.texts(), QStringList());
    }

    // Two windows side by side: each keeps its own kind, list and total.
    void windowsKeepTheirOwnState()
    {
        addSlaughter();
        Form own;
        Form foreign;
        own.typePeriod("2024-03");
        foreign.choose(2);
        foreign.typePeriod("2024-03");
        own.press("Button1");
        foreign.press("Button1");
        own.waitForResult();
        foreign.waitForResult();
        QCOMPARE(own.total(), QStringLiteral("19"));
        QCOMPARE(foreign.total(), QStringLiteral("4"));
        QCOMPARE(own.grid()->rows()->rowCount(), 3);
        QCOMPARE(foreign.grid()->rows()->rowCount(), 1);
    }

    // "XLS mentés" writes the list under the chosen name with ".xls" appended, even after ".xls", and names
    // the file written in its message.
    void savesWithXlsAppended_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain name") << "lista"
                                    << "lista.xls";
        QTest::newRow("name with .xls") << "lista.xls"
                                        << "lista.xls.xls";
    }

    void savesWithXlsAppended()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        addSlaughter();
        Form f;
        f.choose(1);
        f.typePeriod("2024-03");
        f.press("Button1");
        f.waitForResult();
        QTemporaryDir folder;
        SaveDialog::answer(f.form.get(), folder.filePath(chosen));
        MessageBoxes boxes;
        f.press("BitBtn1");
        const QString file = folder.filePath(written);
        QCOMPARE(boxes.texts(), QStringList{"XLS mentése sikerült! \r" + QDir::toNativeSeparators(file)});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
        const ReadBack back = readSpreadsheet(file);
        QCOMPARE(back.sheets.value(0),
                 (QJsonArray{QJsonArray{"datum", "db", "tenyeszet", "cim", "sorsz_intra", "kod"},
                             QJsonArray{"2024-03-06", 3, "Kiss Tanya", "Bácsalmás", "HT1", "12"},
                             QJsonArray{"2024-03-05", 7, "Kiss Tanya", "Bácsalmás", "CON1", "12"}}));
    }

    void cancelledSaveWritesNothing()
    {
        addSlaughter();
        Form f;
        f.typePeriod("2024");
        f.press("Button1");
        f.waitForResult();
        SaveDialog::answer(f.form.get(), QString());
        MessageBoxes boxes;
        f.press("BitBtn1");
        QCOMPARE(boxes.texts(), QStringList());
    }
};

QTEST_MAIN(TestSlaughterStatistics)
#include "tst_slaughter_statistics.moc"
