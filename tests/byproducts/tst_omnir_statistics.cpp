// The shipments to rendering: the statistics' sums and tonnes for a period with the zeros that end them
// dropped, the full list corrected by key (two identical rows with one deleted, an edit, a row deleted
// elsewhere meanwhile, a day or weight that cannot be stored), and the quick entry.
#include "byproducts/omnir_quick_entry_form.h"
#include "byproducts/omnir_statistics_form.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QToolButton>
#include <QtTest>

namespace {

// Ordered by ID so that the rows come back in a fixed order; TestDatabase::rows gives each as one
// text, such as "2024-03-05|3|250.50".
const QString kRows = QStringLiteral("SELECT datum, kategoria, suly FROM omnir ORDER BY ID");

// The grid's rows as "a|b|c" texts.
QStringList gridRows(const DataGrid *grid, int columns)
{
    // Takes the first columns of the grid's model, so a caller can leave out trailing ones. A sums
    // row becomes "3|375|0.375".
    QStringList out;
    for (int r = 0; r < grid->rows()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << grid->rows()->value(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

// Drives the statistics form and the quick entry form through their own controls and then compares
// the grids with what the omnir table holds. One database serves the whole class, and init puts
// the same six rows back before each test, so a test may change or delete them freely. Edits go
// through the navigator in a fixed order: choose or insert a row, set the cell texts, then Post,
// with MessageBoxes in place before a click that is expected to raise a question or a message.
class TestOmnirStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        TestDatabase::create(QStringLiteral("omnir_statistics"));
    }

    void init()
    {
        // Runs before each data row too, so the four refusal cases all start from six rows.
        TestDatabase::reset();
        // Between 1 and 4 March category 3 adds up to 250 + 125 = 375 and 3/A to 40 + 40 = 80,
        // while the 999 of 28 February lies outside. The two 3/A rows differ in nothing but their
        // ID.
        TestDatabase::exec(QStringLiteral("INSERT INTO omnir (datum, kategoria, suly) VALUES "
                                          "('2024-03-01', '3', 250), ('2024-03-04', '3', 125), "
                                          "('2024-03-04', '2', 80.5), ('2024-02-28', '3', 999), "
                                          "('2024-03-02', '3/A', 40), ('2024-03-02', '3/A', 40)"));
    }

    // The full list on opening, newest first, ID hidden; "Keresés" sums the chosen days by category.
    void sumsForAPeriod()
    {
        FormUnderTest<TForm47> t;
        QCOMPARE(t.form->windowTitle(), QStringLiteral("OMNIR statisztika"));
        DataGrid *list = t.grid("DBGrid2");
        QCOMPARE(list->rows()->columns(), (QStringList{"Datum", "Kategoria", "Suly", "ID"}));
        QCOMPARE(list->rows()->rowCount(), 6);
        // Two rows share this newest day, so only the day is checked, not which of them comes
        // first.
        QCOMPARE(list->rows()->value(0, 0), QStringLiteral("2024-03-04"));
        QVERIFY(list->isColumnHidden(3));

        // Both ends of the period count: the 250 is dated on its first day, the 125 and the 80.5
        // on its last.
        t.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 3, 1));
        t.control<QDateEdit>("DateTimePicker2")->setDate(QDate(2024, 3, 4));
        t.press("BitBtn1");
        DataGrid *sums = t.grid("DBGrid1");
        QCOMPARE(sums->rows()->columns(), (QStringList{"Kategoria", "Ossz_suly", "Tonna"}));
        QStringList got = gridRows(sums, 3);
        // Sorted so that the order of the categories doesn't matter. "3/A" comes before "3|375"
        // because the slash sorts before the bar.
        got.sort();
        // Tonna is the sum divided by 1000 without closing zeros: 80.5 gives 0.0805 and 80 gives
        // 0.08.
        QCOMPARE(got, (QStringList{"2|80.5|0.0805", "3/A|80|0.08", "3|375|0.375"}));
        Screenshot::save(t.form.get(), QStringLiteral("tform47"));

        t.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2023, 1, 1));
        t.control<QDateEdit>("DateTimePicker2")->setDate(QDate(2023, 1, 31));
        t.press("BitBtn1");
        // A period without shipments must clear the earlier sums, not leave them standing.
        QCOMPARE(sums->rows()->rowCount(), 0);
    }

    // Two identical rows: deleting one leaves the other. An edit changes that row only, by its key.
    void editsByKey()
    {
        FormUnderTest<TForm47> t;
        DataGrid *list = t.grid("DBGrid2");
        auto *navigator = t.control<DbNavigator>("DBNavigator1");
        // Finds one of the twins; which one doesn't matter, since either deletion must leave
        // exactly one.
        const int twin = list->rowOf(QStringLiteral("Kategoria"), QStringLiteral("3/A"));
        list->setCurrentIndex(list->rows()->index(twin, 0));
        // Has to exist before the click, because it answers the delete question with Yes.
        MessageBoxes yes(QMessageBox::Yes);
        navigator->button(DbNavigator::Delete)->click();
        QCOMPARE(yes.texts(), QStringList{QStringLiteral("Törli a kijelölt sort?")});
        // A delete that matched on day, category and weight would take both rows and give 0 here.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM omnir WHERE kategoria = '3/A'")),
                 QStringList{QStringLiteral("1")});

        // Looked up only after the deletion, which can shift the row numbers. The grid shows
        // weights with two decimals, hence "999.00".
        const int row = list->rowOf(QStringLiteral("Suly"), QStringLiteral("999.00"));
        list->setCurrentIndex(list->rows()->index(row, 0));
        navigator->button(DbNavigator::Edit)->click();
        list->rows()->setText(row, 2, QStringLiteral("998.5"));
        navigator->button(DbNavigator::Post)->click();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT suly FROM omnir WHERE datum = '2024-02-28'")),
                 QStringList{QStringLiteral("998.50")});
        // Six rows less the deleted twin; the edit changed a row and added none.
        QCOMPARE(TestDatabase::rows(kRows).size(), 5);
    }

    // A day that is no day and a weight that is no number are refused before anything is written; an empty
    // new row is never stored.
    void refusesWhatCannotBeStored_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("weight");
        // Holds only the beginning of the expected message, which is compared with startsWith.
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day") << "2024-02-30"
                                     << "10"
                                     << "A „Datum” oszlopban nem érvényes nap áll";
        QTest::newRow("day in another form") << "2024.03.05"
                                             << "10"
                                             << "A „Datum” oszlopban nem érvényes nap áll";
        QTest::newRow("weight with a comma") << "2024-03-05"
                                             << "12,5"
                                             << "A „Suly” mezőben nem szám áll";
        QTest::newRow("no weight") << "2024-03-05"
                                   << ""
                                   << "A „Suly” mezőben nem szám áll";
    }

    void refusesWhatCannotBeStored()
    {
        QFETCH(QString, day);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        FormUnderTest<TForm47> t;
        DataGrid *list = t.grid("DBGrid2");
        auto *navigator = t.control<DbNavigator>("DBNavigator1");
        navigator->button(DbNavigator::Insert)->click();
        // Insert puts the new row at the end of the list.
        const int row = list->rows()->rowCount() - 1;
        list->rows()->setText(row, 0, day);
        list->rows()->setText(row, 2, weight);
        MessageBoxes boxes;
        navigator->button(DbNavigator::Post)->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(message), qPrintable(boxes.last()));
        // After a refusal the row stays open for correction instead of being dropped.
        QCOMPARE(navigator->state(), DbNavigator::State::Inserting);
        QCOMPARE(TestDatabase::rows(kRows).size(), 6);

        // Refresh gives up the refused row, so the next Insert and Post deal with a row in which
        // nothing was typed.
        navigator->button(DbNavigator::Refresh)->click();
        navigator->button(DbNavigator::Insert)->click();
        navigator->button(DbNavigator::Post)->click();
        QCOMPARE(TestDatabase::rows(kRows).size(), 6);
    }

    // Another workstation deleted the row meanwhile: a clear message and a fresh list, nothing else changed.
    void rowDeletedElsewhere()
    {
        FormUnderTest<TForm47> t;
        DataGrid *list = t.grid("DBGrid2");
        auto *navigator = t.control<DbNavigator>("DBNavigator1");
        const int row = list->rowOf(QStringLiteral("Suly"), QStringLiteral("999.00"));
        list->setCurrentIndex(list->rows()->index(row, 0));
        navigator->button(DbNavigator::Edit)->click();
        list->rows()->setText(row, 2, QStringLiteral("1"));
        // Done between Edit and Post, so the form still holds a row whose key no longer exists
        // when it tries to save.
        TestDatabase::exec(QStringLiteral("DELETE FROM omnir WHERE datum = '2024-02-28'"));
        MessageBoxes boxes;
        navigator->button(DbNavigator::Post)->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(QStringLiteral("másik munkahelyen törölték")));
        // Down from six: the list was read again, and the lost row is no longer shown.
        QCOMPARE(list->rows()->rowCount(), 5);
        QCOMPARE(TestDatabase::rows(kRows).size(), 5);
        // The weight is the last column, so the bar ties the match to a weight of exactly 1.00;
        // finding it would mean the edit had been stored in some row.
        QVERIFY(!TestDatabase::rows(kRows).join(QLatin1Char(' ')).contains(QStringLiteral("|1.00")));
    }

    // "Mentés": the chosen day and category, the weight as typed, then "Súly:" emptied; a weight that is
    // not a number stores nothing.
    void quickEntry()
    {
        // Clears the six rows that init inserted, so the table can be compared with the one new
        // entry.
        TestDatabase::reset();
        FormUnderTest<TForm48> t;
        t.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 3, 5));
        // Category 2 is preselected, so choosing 3 below proves that the choice is stored and not
        // the default.
        QCOMPARE(t.control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("2"));
        t.control<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("3"));
        t.edit("LabeledEdit1")->setText(QStringLiteral("250.5"));
        t.press("Button1");
        QCOMPARE(TestDatabase::rows(kRows), QStringList{QStringLiteral("2024-03-05|3|250.50")});
        // The emptied field follows a successful save; after the refusal below the typed text must
        // stay, so that it can be corrected.
        QCOMPARE(t.text("LabeledEdit1"), QString());
        Screenshot::save(t.form.get(), QStringLiteral("tform48"));

        MessageBoxes boxes;
        t.edit("LabeledEdit1")->setText(QStringLiteral("12,5"));
        t.press("Button1");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A „Súly:” mezőben nem szám áll. Írja be a súlyt "
                                                           "tizedesponttal (például 250.5)! Nem történt rögzítés.")});
        // Still the one row from the first save.
        QCOMPARE(TestDatabase::rows(kRows).size(), 1);
        QCOMPARE(t.text("LabeledEdit1"), QStringLiteral("12,5"));
    }
};

QTEST_MAIN(TestOmnirStatistics)
#include "tst_omnir_statistics.moc"
