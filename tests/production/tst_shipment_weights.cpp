// The shipment weights form: the chosen delivery's weight and nothing else changes, the list shows it,
// coming back refreshes the list and keeps the row, a refused weight keeps what was typed, and the form
// works beside the control panel.
#include "app/form_table.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/labeled_edit.h"
#include "production/shipment_weights_form.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives one string per delivery in ID order, such as "2=2450.50". IFNULL turns a missing weight
// into the word NULL, because CONCAT with a NULL argument would return NULL for the whole string
// and the ID would be lost too.
QStringList weights()
{
    Sql q(QStringLiteral("SELECT CONCAT(ID, '=', IFNULL(kg, 'NULL')) FROM beszallitasok ORDER BY ID"));
    q.exec();
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

} // namespace

// Every test starts from the three deliveries that init() inserts, opens the form through open()
// and checks two sides: what the table holds, read by weights(), and what the user sees, read by
// editTexts() and grid().
class TestShipmentWeights : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // A QPointer turns null when the form is destroyed, so the delete in cleanup() does no harm if
    // open() failed or the form is already gone.
    QPointer<TForm35> form;

    LabeledEdit *edit(int n) const
    {
        return FormControls::find<LabeledEdit>(form, QStringLiteral("LabeledEdit%1").arg(n));
    }
    DataGrid *grid() const { return FormControls::find<DataGrid>(form, "DBGrid1"); }

    // Reads LabeledEdit1 to LabeledEdit7 in number order, with the weight last. Emptied fields
    // compare equal to QStringList(7), since Qt treats a null and an empty string as equal.
    QStringList editTexts() const
    {
        QStringList out;
        for (int n = 1; n <= 7; ++n)
            out << edit(n)->text();
        return out;
    }

    // The form as the ribbon button opens it, with the user in it.
    void open()
    {
        FormTable::open(QStringLiteral("SpkLargeButton32"), nullptr);
        form = Form35;
        QVERIFY(form);
        QTRY_VERIFY(form->isActiveWindow());
        // Waits for the three rows of init(), so that a click on a row index cannot come before
        // the list is there.
        QTRY_COMPARE(grid()->rows()->rowCount(), 3);
    }

private slots:
    void initTestCase() { params = TestDatabase::create(QStringLiteral("shipment_weights")); }

    void init()
    {
        TestDatabase::reset();
        // The tests count on IDs 1, 2 and 3 in this order. The list shows them the other way
        // round: grid row 0 is ID 3, row 1 is ID 2 and row 2 is ID 1. Only ID 2 starts with a
        // weight.
        TestDatabase::exec(
            QStringLiteral("INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, db, sorsz_intra, kg) VALUES "
                           "('2024-03-04', 7, 'Kiss Tanya', 'Bácsalmás', 40, 'AB100', NULL), "
                           "('2024-03-05', 7, 'Nagy Farm', 'Kiskőrös', 25, 'INTRA.EU.12345', 2450.50), "
                           "('2024-03-05', 14, 'Tóth Béla', 'Baja', 12, 'CD200', NULL)"));
    }

    void cleanup() { delete form; }

    void opensBesideTheControlPanel()
    {
        open();
        QVERIFY(!form->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(form->windowTitle(), QStringLiteral("Szállítmány súlyok felvitele"));
        QCOMPARE(FormControls::find<QLabel>(form, "Panel3")->text(),
                 QStringLiteral(" -= Szállítmány súlyok felvitele =- "));
        QCOMPARE(grid()->rows()->columns(),
                 (QStringList{"ID", "datum", "sorsz_intra", "tenyeszet", "cim", "db", "kg"}));
        QCOMPARE(grid()->rows()->value(0, QStringLiteral("ID")), QStringLiteral("3"));
        QCOMPARE(editTexts(), QStringList(7));
    }

    // Each row gives the text typed as the weight, whether Enter or the button saves it, and the
    // whole table afterwards. The column keeps two decimals, so "1980" comes back as 1980.00, and
    // an emptied field is stored as NULL, not as zero.
    void savingSetsTheChosenDeliveryOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("Frissít") << "2450.5" << false << QStringList{"1=NULL", "2=2450.50", "3=NULL"};
        QTest::newRow("Enter") << "1980" << true << QStringList{"1=NULL", "2=1980.00", "3=NULL"};
        QTest::newRow("emptied: not known") << "" << false << QStringList{"1=NULL", "2=NULL", "3=NULL"};
    }
    void savingSetsTheChosenDeliveryOnly()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QStringList, stored);
        open();
        // Row 1 is ID 2, the middle delivery, so a save that reached a neighbouring row or the
        // whole table would show up in weights().
        GridClicks::click(grid(), 1);
        QCOMPARE(editTexts(),
                 (QStringList{"2", "2024-03-05", "INTRA.EU.12345", "Nagy Farm", "Kiskőrös", "25", "2450.50"}));
        edit(7)->setText(typed);
        Screenshot::save(form, QStringLiteral("tform35_chosen"));
        if (enter) {
            edit(7)->setFocus();
            // This is the Enter of the numeric keypad, which Qt reports as Key_Enter; the main
            // keyboard's key is Key_Return.
            QTest::keyClick(edit(7), Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            FormControls::find<QPushButton>(form, "Button1")->click();
        }
        QCOMPARE(weights(), stored);
        QCOMPARE(editTexts(), QStringList(7));
        // The row shows the weight as stored, where the user was; the list is not read again.
        QVERIFY(!grid()->isLoading());
        QCOMPARE(grid()->currentRowIndex(), 1);
        // mid(2) cuts off the "2=" prefix: "2=1980.00" leaves "1980.00". "2=NULL" becomes an empty
        // string, which is how the grid gives a missing weight.
        QCOMPARE(grid()->rows()->value(1, QStringLiteral("kg")), stored.at(1).mid(2).replace("NULL", ""));
    }

    // Coming back reads the list afresh (another workstation's weight shows) and keeps the row the user was
    // on; the fields are empty again.
    void returningRefreshesAndKeepsTheRow()
    {
        open();
        GridClicks::click(grid(), 2);
        // Changes ID 3 in grid row 0 while the user stands on row 2, so the refreshed value and
        // the kept row are checked on different deliveries.
        TestDatabase::exec(QStringLiteral("UPDATE beszallitasok SET kg = 800 WHERE ID = 3"));
        FormControls::returnFromAnotherWindow(form);
        QTRY_COMPARE(grid()->rows()->value(0, QStringLiteral("kg")), QStringLiteral("800.00"));
        QTRY_COMPARE(grid()->currentRowIndex(), 2);
        QCOMPARE(grid()->current(QStringLiteral("ID")), QStringLiteral("1"));
        QCOMPARE(editTexts(), QStringList(7));
    }

    // With no row clicked there is no delivery to update: the press writes nothing and shows no
    // message, yet the typed 500 is cleared.
    void savingWithoutAChoiceChangesNothing()
    {
        open();
        edit(7)->setText(QStringLiteral("500"));
        MessageBoxes boxes;
        FormControls::find<QPushButton>(form, "Button1")->click();
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(weights(), (QStringList{"1=NULL", "2=2450.50", "3=NULL"}));
        QCOMPARE(editTexts(), QStringList(7));
    }

    // The database refuses letters; closing its error box is no return of the user, so nothing is lost.
    void refusedWeightKeepsWhatWasTyped()
    {
        open();
        GridClicks::click(grid(), 0);
        edit(7)->setText(QStringLiteral("sok"));
        MessageBoxes boxes;
        FormControls::find<QPushButton>(form, "Button1")->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("Az adatbázis nem fogadta el a módosítást")));
        // Lets the event loop handle whatever follows the closing of the box, such as the form
        // becoming active again. Without the wait, a refresh set off by that would empty the
        // fields only after the check.
        QTest::qWait(100);
        QCOMPARE(editTexts(), (QStringList{"3", "2024-03-05", "CD200", "Tóth Béla", "Baja", "12", "sok"}));
        QCOMPARE(weights(), (QStringList{"1=NULL", "2=2450.50", "3=NULL"}));
    }
};

QTEST_MAIN(TestShipmentWeights)
#include "tst_shipment_weights.moc"
