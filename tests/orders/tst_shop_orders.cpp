// Shop orders against the real database: the sheet's weight estimates and extras, an order stored, listed,
// loaded, changed and stored again, shops added from the open order form, the hidden button, the migration.
#include "app/control_panel_form.h"
#include "core/schema_migrator.h"
#include "core/session.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "orders/order_form.h"
#include "orders/shop_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

namespace {

// Adds the typing and lookup helpers these tests share; edit, text, press and the rest come from
// the base. Controls are found by object name on each call, so a test names a box exactly as the
// form does.
struct Form : FormUnderTest<TForm39>
{
    // Types into a count as a user does: what was there selected and replaced.
    void typeCount(const char *name, const QString &text) const
    {
        QLineEdit *e = edit(name);
        e->setFocus();
        e->selectAll();
        // keyClicks with an empty string sends no key and would leave the selected text in place.
        // Backspace deletes the selection, which is how a user empties a box.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, text);
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    QCheckBox *check(const char *name) const { return control<QCheckBox>(name); }
    // If the box is not editable, setCurrentText picks the matching entry and does nothing when
    // there is none, so the shop must already be in the list when this is called.
    void chooseShop(const QString &name) const { combo("DBLookupComboBox1")->setCurrentText(name); }
};

// One row per stored line, with its order's date and shop repeated in front. The inner join drops
// an order without lines, and sorting by the line's ID gives the order in which the lines were
// inserted.
const QString kLines = QStringLiteral("SELECT r.datum, r.boltnev, t.sor, t.mennyiseg, t.egyseg, t.suly, t.extrak, "
                                      "t.megjegyzes FROM rendeles r JOIN rendelestetel t ON t.rendeles_id = r.ID "
                                      "ORDER BY t.ID");

} // namespace

// Tests act through the form's controls and then read the tables directly, so what was stored is
// checked apart from what the form shows. The connection parameters are kept because the control
// panel test needs them for its program folder.
class TestShopOrders : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    // Runs once, before the first test, whereas init runs again before each test and each data
    // row.
    void initTestCase() { params = TestDatabase::create(QStringLiteral("shop_orders")); }
    void init()
    {
        // Tests count the rows of whole tables, for example 0 orders after a refusal and 2 after a
        // change, so nothing may remain from the test before.
        TestDatabase::reset();
        // Inserted out of alphabetical order on purpose for the tests: a list that shows Ábel
        // before Hús must have been sorted by name, not by ID.
        TestDatabase::exec(QStringLiteral("INSERT INTO bolt (boltnev) VALUES ('Hús Bolt'), ('Ábel Hentes')"));
    }

    // Each row gives the count box, an optional unit box with its unit, the count typed, and the
    // weight expected in the weight box. An empty unitBox means the row leaves units alone.
    void weightEstimates_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("unitBox");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("weightBox");
        // Three pieces at 30 each give 3 x 30 = 90.
        QTest::newRow("fél x30") << "Edit1"
                                 << ""
                                 << ""
                                 << "3"
                                 << "90"
                                 << "Edit2";
        QTest::newRow("bőrös x40") << "Edit3"
                                   << ""
                                   << ""
                                   << "2"
                                   << "80"
                                   << "Edit4";
        QTest::newRow("kisbőrös x30") << "Edit5"
                                      << ""
                                      << ""
                                      << "5"
                                      << "150"
                                      << "Edit6";
        // This row and the next three type the same count, 4, so that only the unit decides the
        // weight: 4 x 2 = 8, 4 x 1 = 4, 4 x 15 = 60 and 4 x 20 = 80.
        QTest::newRow("máj db x2") << "Edit28"
                                   << "ComboBox1"
                                   << "db"
                                   << "4"
                                   << "8"
                                   << "Edit29";
        QTest::newRow("máj kg x1") << "Edit28"
                                   << "ComboBox1"
                                   << "kg"
                                   << "4"
                                   << "4"
                                   << "Edit29";
        QTest::newRow("máj r. x15") << "Edit28"
                                    << "ComboBox1"
                                    << "r."
                                    << "4"
                                    << "60"
                                    << "Edit29";
        QTest::newRow("máj l. x20") << "Edit28"
                                    << "ComboBox1"
                                    << "l."
                                    << "4"
                                    << "80"
                                    << "Edit29";
        // An emptied count is treated as 0 and raises no error, so the weight falls back to 0.
        QTest::newRow("emptied count") << "Edit1"
                                       << ""
                                       << ""
                                       << ""
                                       << "0"
                                       << "Edit2";
        // This line has no estimate: its weight stays at the starting "0" whatever the count, and
        // the user enters it by hand.
        QTest::newRow("szív estimates nothing") << "Edit30"
                                                << ""
                                                << ""
                                                << "7"
                                                << "0"
                                                << "Edit31";
    }
    void weightEstimates()
    {
        QFETCH(QString, count);
        QFETCH(QString, unitBox);
        QFETCH(QString, unit);
        QFETCH(QString, typed);
        QFETCH(QString, weight);
        QFETCH(QString, weightBox);
        Form f;
        // A first count makes the estimate non-zero (12 x 30 = 360 for Edit1). Without it the
        // emptied row would find "0" already in the weight box and pass even if nothing had been
        // computed.
        f.typeCount(qPrintable(count), QStringLiteral("12"));
        // The unit is switched between the two counts, so the last one is typed with the row's
        // unit already in force.
        if (!unitBox.isEmpty())
            f.combo(qPrintable(unitBox))->setCurrentText(unit);
        f.typeCount(qPrintable(count), typed);
        QCOMPARE(f.text(qPrintable(weightBox)), weight);
        if (typed.isEmpty()) { // "0", selected: the next digit replaces it
            QCOMPARE(f.text(qPrintable(count)), QStringLiteral("0"));
            QCOMPARE(f.edit(qPrintable(count))->selectedText(), QStringLiteral("0"));
            // Sent without typeCount, which would select the text itself and so hide a lost
            // selection; in that case the box would end up with two digits instead of "2".
            QTest::keyClicks(f.edit(qPrintable(count)), QStringLiteral("2"));
            QCOMPARE(f.text(qPrintable(count)), QStringLiteral("2"));
        }
    }

    // A switch of the unit computes the weight at once; a count that is not whole is the error dialog and the
    // weight keeps its last value. Every box starts at "0"; "velő" starts at "kg".
    void unitSwitchAndNonNumbers()
    {
        Form f;
        // Edit9 collects the extras as text, so it is the one box here that starts empty rather
        // than at "0".
        for (const char *box : {"Edit1", "Edit2", "Edit9", "Edit28", "Edit29", "Edit61"})
            QCOMPARE(f.text(box), QString::fromLatin1(box) == QLatin1String("Edit9") ? QString() : QStringLiteral("0"));
        QCOMPARE(f.combo("ComboBox1")->currentText(), QStringLiteral("db"));
        QCOMPARE(f.combo("ComboBox7")->currentText(), QStringLiteral("kg"));
        QCOMPARE(f.combo("ComboBox17")->currentText(), QStringLiteral("db"));
        // The unit is set while the count is still "0", so the 60 below comes from the typing: 4 x
        // 15.
        f.combo("ComboBox1")->setCurrentText(QStringLiteral("r."));
        f.typeCount("Edit28", QStringLiteral("4"));
        QCOMPARE(f.text("Edit29"), QStringLiteral("60"));
        // Only the unit changes here; the weight must follow without another keystroke, from 4 x
        // 15 = 60 to 4 x 20 = 80.
        f.combo("ComboBox1")->setCurrentText(QStringLiteral("l."));
        QCOMPARE(f.text("Edit29"), QStringLiteral("80"));

        f.typeCount("Edit1", QStringLiteral("3"));
        // Must exist before the keystroke that raises the dialog, because the test reads the
        // dialog's text from it afterwards.
        MessageBoxes boxes;
        // Typed without selecting first, so the letter joins the digit and the box holds "3x", the
        // text the message has to quote.
        QTest::keyClicks(f.edit("Edit1"), QStringLiteral("x"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(QStringLiteral("\"3x\"")), qPrintable(boxes.last()));
        // Still 3 x 30 from the last valid count; the failed conversion must not reset it to 0.
        QCOMPARE(f.text("Edit2"), QStringLiteral("90"));
    }

    // Ticking appends the caption with no separator; unticking removes every occurrence, whatever its case.
    void combCsaszarExtras()
    {
        Form f;
        // The second box is ticked before the first, which shows that the text follows the order
        // of the clicks and not the order of the boxes.
        f.check("CheckBox2")->click(); // +fej
        f.check("CheckBox1")->click(); // +kabát
        QCOMPARE(f.text("Edit9"), QStringLiteral("+fej+kabát"));
        f.check("CheckBox2")->click();
        QCOMPARE(f.text("Edit9"), QStringLiteral("+kabát"));
        // Text written by hand does not tick or untick a box. CheckBox2 is still unticked here, so
        // the next click appends its caption although the same word already stands there twice.
        f.edit("Edit9")->setText(QStringLiteral("+FEJ és +Fej"));
        f.check("CheckBox2")->click();
        QCOMPARE(f.text("Edit9"), QStringLiteral("+FEJ és +Fej+fej"));
        f.check("CheckBox2")->click();
        // All three spellings are gone, the two typed by hand and the one appended; the text
        // between them stays, with both of its spaces.
        QCOMPARE(f.text("Edit9"), QStringLiteral(" és "));
        // The caption is itself the text that goes into the extras, so its exact wording matters
        // beyond the screen.
        QCOMPARE(f.check("CheckBox3")->text(), QStringLiteral("+nyesi"));
    }

    // Stored in one go, listed newest first, loaded by a click, changed: the lines are replaced, never doubled.
    void orderStoredLoadedChangedAndStoredAgain()
    {
        Form f;
        // BitBtn3 stores changes to a loaded order, so it stays hidden until one has been loaded.
        QVERIFY(!f.button("BitBtn3")->isVisible());
        // A fixed date makes the stored rows predictable on whatever day the test runs.
        f.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 3, 8));
        f.chooseShop(QStringLiteral("Hús Bolt"));
        f.typeCount("Edit1", QStringLiteral("3"));
        f.edit("Edit100")->setText(QStringLiteral("reggelre"));
        // An extra is ticked with no count for its line, to show that extras alone are enough for
        // a line to be stored.
        f.check("CheckBox2")->click();
        f.combo("ComboBox1")->setCurrentText(QStringLiteral("r."));
        f.typeCount("Edit28", QStringLiteral("4"));
        f.typeCount("Edit30", QStringLiteral("2"));
        // The count of this line gives no estimate, so its weight is entered directly.
        f.edit("Edit31")->setText(QStringLiteral("1.25"));
        MessageBoxes boxes;
        f.press("BitBtn2");
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.last()));
        // Just the four lines that were filled in are stored, not the whole sheet. The
        // comb-császár line is kept with count 0 for its extra, and weights come back with two
        // decimals, so 90 reads 90.00.
        const QStringList stored{QStringLiteral("2024-03-08|Hús Bolt|fél|3||90.00||reggelre"),
                                 QStringLiteral("2024-03-08|Hús Bolt|comb-császár|0||0.00|+fej|"),
                                 QStringLiteral("2024-03-08|Hús Bolt|máj|4|r.|60.00||"),
                                 QStringLiteral("2024-03-08|Hús Bolt|szív|2|db|1.25||")};
        QCOMPARE(TestDatabase::rows(kLines), stored);
        QCOMPARE(f.text("Edit1"), QStringLiteral("0")); // a fresh sheet for the next order
        QVERIFY(!f.check("CheckBox2")->isChecked());

        f.chooseShop(QStringLiteral("Ábel Hentes"));
        f.typeCount("Edit3", QStringLiteral("1"));
        f.press("BitBtn2");
        QCOMPARE(GridClicks::column(f.grid(), QStringLiteral("boltnev")), (QStringList{"Ábel Hentes", "Hús Bolt"}));
        Screenshot::save(f.form.get(), QStringLiteral("tform39_felsertesek"));

        GridClicks::clickRow(f.grid(), QStringLiteral("boltnev"), QStringLiteral("Hús Bolt"));
        // The ID is read from the selected row rather than assumed; the label check and the later
        // query for the changed lines both depend on it.
        const QString id = f.grid()->current(QStringLiteral("ID"));
        QCOMPARE(f.label("Label4")->text(), id);
        QCOMPARE(f.label("Label6")->text(), QStringLiteral("Hús Bolt"));
        QCOMPARE(f.combo("DBLookupComboBox1")->currentText(), QStringLiteral("Hús Bolt"));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 3, 8));
        QVERIFY(f.button("BitBtn3")->isVisible());
        // While an order is loaded, storing as new is disabled, so the same sheet cannot end up as
        // a second order.
        QVERIFY(!f.button("BitBtn2")->isEnabled());
        QCOMPARE(f.text("Edit1"), QStringLiteral("3"));
        QCOMPARE(f.text("Edit100"), QStringLiteral("reggelre"));
        QVERIFY(f.check("CheckBox2")->isChecked());
        // Restoring the tick must not append the caption again, otherwise the loaded text would
        // read "+fej+fej".
        QCOMPARE(f.text("Edit9"), QStringLiteral("+fej"));
        QCOMPARE(f.combo("ComboBox1")->currentText(), QStringLiteral("r."));
        // The two decimals show that this is the stored weight; an estimate made again from 4 x 15
        // would read "60".
        QCOMPARE(f.text("Edit29"), QStringLiteral("60.00"));
        QCOMPARE(f.text("Edit31"), QStringLiteral("1.25"));
        auto *pages = f.control<QTabWidget>("PageControl1");
        // Starts at 1 because the first page was saved above, before the order was loaded. File
        // names count from one, so index 1 becomes page2.
        for (int page = 1; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            Screenshot::save(f.form.get(), QStringLiteral("tform39_page%1").arg(page + 1));
        }

        f.typeCount("Edit1", QStringLiteral("5"));
        f.typeCount("Edit30", QString());
        // The weight has to be cleared as well: with no estimate on this line, emptying the count
        // leaves 1.25 standing, and a weight alone would keep the line.
        f.edit("Edit31")->setText(QStringLiteral("0"));
        f.press("BitBtn3");
        QVERIFY(!f.button("BitBtn3")->isVisible());
        QVERIFY(f.button("BitBtn2")->isEnabled());
        // "0" means that no order is loaded, so the next one stored is a new one.
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("0"));
        const QStringList changed = TestDatabase::rows(
            QStringLiteral("SELECT sor, mennyiseg, suly FROM rendelestetel WHERE rendeles_id = %1 ORDER BY ID")
                .arg(id));
        // The first line is now 5 x 30 = 150.00, the cleared szív line is gone, and the untouched
        // lines keep their values.
        QCOMPARE(changed, (QStringList{"fél|5|150.00", "comb-császár|0|0.00", "máj|4|60.00"}));
        // Still two: the change went into the existing order and did not add a third.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM rendeles")), QStringList{"2"});
    }

    // Each row breaks one rule of the sheet and gives the exact message expected for it.
    void refusedSheets_data()
    {
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QString>("countBox");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("weightBox");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("message");
        QTest::newRow("no shop") << ""
                                 << "Edit1"
                                 << "1"
                                 << "Edit2"
                                 << "30"
                                 << "Válasszon boltot a listából!";
        // A shop is chosen, but count and weight are both 0, and such a line does not count as an
        // item.
        QTest::newRow("no line") << "Hús Bolt"
                                 << "Edit1"
                                 << "0"
                                 << "Edit2"
                                 << "0"
                                 << "A rendelésben nincs tétel: írja be legalább egy sor mennyiségét vagy súlyát.";
        QTest::newRow("decimal comma") << "Hús Bolt"
                                       << "Edit30"
                                       << "2"
                                       << "Edit31"
                                       << "2,5"
                                       << "szív: a súly szám legyen tizedesponttal, legfeljebb két tizedesjeggyel "
                                          "(például 12.5).";
        QTest::newRow("half a piece") << "Hús Bolt"
                                      << "Edit32"
                                      << "1.5"
                                      << "Edit33"
                                      << "3"
                                      << "nyelv: a mennyiség egész szám legyen.";
    }
    void refusedSheets()
    {
        QFETCH(QString, shop);
        QFETCH(QString, countBox);
        QFETCH(QString, count);
        QFETCH(QString, weightBox);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        Form f;
        // findText returns -1 when nothing matches, and setCurrentIndex(-1) leaves nothing
        // selected, so the row without a shop needs no branch of its own.
        f.combo("DBLookupComboBox1")->setCurrentIndex(f.combo("DBLookupComboBox1")->findText(shop));
        f.edit(qPrintable(countBox))->setText(count);
        // Set after the count, since a count with an estimate may write its own weight into this
        // box.
        f.edit(qPrintable(weightBox))->setText(weight);
        MessageBoxes boxes;
        f.press("BitBtn2");
        QCOMPARE(boxes.texts(), QStringList{message});
        // The refusal comes before anything is written, so not even an order without lines is left
        // behind.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM rendeles")), QStringList{"0"});
    }

    // "Új" opens the shop form over the order form; a shop saved there is offered at once.
    void newShopOfferedAtOnce()
    {
        Form f;
        // Chosen before the new shop is added, so that the check at the end can show the selection
        // surviving the refill of the list.
        f.chooseShop(QStringLiteral("Hús Bolt"));
        MessageBoxes boxes;
        QStringList seen;
        // Queued before the press, because press returns only after the shop form has closed; the
        // steps inside that form have to run from its event loop.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(Form40 && Form40->isVisible());
            QCOMPARE(Form40->windowTitle(), QStringLiteral("Bolt rögzítés:"));
            auto *name = FormControls::find<QLineEdit>(Form40.data(), "LabeledEdit1");
            // The spaces around the name test the trimming: the table and the list get "Zöld
            // Hentes", while the message quotes the name as typed.
            name->setText(QStringLiteral("  Zöld Hentes "));
            FormControls::find<QPushButton>(Form40.data(), "BitBtn1")->click();
            // Read while the shop form is still open, which shows that the list is refilled on
            // saving and not on closing.
            seen = FormControls::items(f.combo("DBLookupComboBox1"));
            QCOMPARE(name->text(), QString());
            Screenshot::save(Form40.data(), QStringLiteral("tform40"));
            // Ends the wait in press, so the checks below can run.
            Form40->close();
        });
        f.press("BitBtn1");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("\"  Zöld Hentes \" Bolt felvételre került.")});
        QCOMPARE(seen, (QStringList{"Ábel Hentes", "Hús Bolt", "Zöld Hentes"}));
        QCOMPARE(f.combo("DBLookupComboBox1")->currentText(), QStringLiteral("Hús Bolt"));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT boltnev FROM bolt ORDER BY ID")).last(),
                 QStringLiteral("Zöld Hentes"));
    }

    // The control panel's button stays hidden and disabled, and no level may open the form.
    void ordersButtonIsNeverReachable()
    {
        // Declared before the panel so that it outlives it, as locals are destroyed in reverse
        // order.
        ProgramFolder folder(params, QStringLiteral("[dashboard]\nurl=http://127.0.0.1:9/\n"));
        TForm1 panel;
        for (const char *level : {"0", "1", "2", "3", "4", "5"}) {
            panel.logIn(QString::fromLatin1(level), QStringLiteral("user"));
            auto *button = FormControls::find<QPushButton>(&panel, "BitBtn1");
            QVERIFY(button && !button->isVisible() && !button->isEnabled());
            // Asks the permission rule directly, since a hidden button alone would not show that
            // the level is refused.
            QVERIFY(!panel.mayOpen(QStringLiteral("BitBtn1")));
            // Calls the opening path without the button, which cannot be clicked while hidden;
            // Form39 must still be null afterwards.
            panel.openForm(QStringLiteral("BitBtn1"));
            QVERIFY(!Form39);
        }
    }

    // The step keeps what it finds: applied again, it changes neither the tables nor their rows.
    void migrationAppliedTwiceChangesNothing()
    {
        // Gives the repeated step a row it could lose or change.
        TestDatabase::exec(QStringLiteral("INSERT INTO rendeles (datum, boltnev) VALUES ('2024-03-08', 'Hús Bolt')"));
        // The server's own definition of the table, with its columns and keys, so a difference in
        // either shows up as changed text.
        const QString tables = QStringLiteral("SHOW CREATE TABLE rendelestetel");
        const QStringList before =
            TestDatabase::rows(tables) + TestDatabase::rows(QStringLiteral("SELECT * FROM rendeles"));
        QFile step(QStringLiteral(VP_SOURCE_DIR "/db/migrations/0004_shop_orders.sql"));
        QVERIFY(step.open(QIODevice::ReadOnly));
        // The script is split and run one statement at a time, in file order.
        for (const QString &statement : SchemaMigrator::splitStatements(QString::fromUtf8(step.readAll())))
            TestDatabase::exec(statement);
        QCOMPARE(TestDatabase::rows(tables) + TestDatabase::rows(QStringLiteral("SELECT * FROM rendeles")), before);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestShopOrders)
#include "tst_shop_orders.moc"
