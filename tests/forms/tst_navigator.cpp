// The navigator beside a list grid: deleting the chosen row by its key, editing and adding rows in the grid,
// and what each state lets the user press.
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A grid over a table with its navigator, reading its statement again on "Frissítés".
struct Panel
{
    Panel(const QString &statement, const DbNavigator::Table &table, std::initializer_list<DbNavigator::Button> buttons)
        : grid(new DataGrid(&window)),
          navigator(new DbNavigator(QStringLiteral("DBNavigator1"), grid, table, buttons, Qt::Horizontal, &window))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(navigator);
        layout->addWidget(grid);
        grid->setHiddenColumns({QStringLiteral("ID")});
        navigator->setRefresh([this, statement] {
            ++refreshes;
            grid->loadAndFit(Sql(statement).exec());
        });
        navigator->refresh();
        refreshes = 0;
        window.resize(500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    void choose(int row) { grid->setCurrentIndex(grid->rows()->index(row, 0)); }
    // Types into a cell of the row being edited, as the user does: the editor opens on a key.
    void type(int row, const QString &column, const QString &text)
    {
        window.activateWindow(); // a message box just closed may have kept the activation
        QTRY_VERIFY(window.isActiveWindow());
        const QModelIndex cell = grid->rows()->index(row, grid->rows()->columnIndex(column));
        grid->setCurrentIndex(cell);
        grid->setFocus();
        grid->edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    void press(DbNavigator::Button b) { QTest::mouseClick(navigator->button(b), Qt::LeftButton); }

    QWidget window;
    DataGrid *grid;
    DbNavigator *navigator;
    int refreshes = 0;
};

const DbNavigator::Table kWeights{
    QStringLiteral("omnir"), QStringLiteral("ID"), {QStringLiteral("datum"), QStringLiteral("suly")}};
const QString kWeightList = QStringLiteral("SELECT datum, kategoria, suly, ID FROM omnir ORDER BY ID");
const QString kWeightRows = QStringLiteral("SELECT datum, kategoria, suly FROM omnir ORDER BY ID");

} // namespace

class TestNavigator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("navigator")); }
    void init() { TestDatabase::reset(); }

    // Of two identical log rows the chosen one goes, and only after "Igen"; the key column stays hidden.
    void deleteRemovesTheChosenRowAfterTheQuestion()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO tszemelyek (datum, nev, erkezes, tavozas) VALUES "
                                          "('2026-12-01', 'Kiss Anna', '06:00', '14:00'), "
                                          "('2026-12-01', 'Kiss Anna', '06:00', '14:00'), "
                                          "('2026-12-02', 'Nagy Béla', '07:00', '15:00')"));
        const QString ids = QStringLiteral("SELECT ID FROM tszemelyek ORDER BY ID");
        const QStringList before = TestDatabase::rows(ids);
        Panel panel(QStringLiteral("SELECT datum, nev, erkezes, tavozas, ID FROM tszemelyek ORDER BY datum, ID"),
                    {QStringLiteral("tszemelyek")},
                    {DbNavigator::Delete, DbNavigator::Post, DbNavigator::Cancel, DbNavigator::Refresh});
        QVERIFY(panel.grid->isColumnHidden(4));
        QVERIFY(!panel.navigator->button(DbNavigator::Insert));
        QVERIFY(!panel.navigator->button(DbNavigator::Post)->isEnabled());
        QVERIFY(!panel.navigator->button(DbNavigator::Cancel)->isEnabled());

        MessageBoxes boxes(QMessageBox::No);
        panel.choose(1);
        panel.press(DbNavigator::Delete);
        QCOMPARE(boxes.texts(), QStringList{"Törli a kijelölt sort?"});
        QCOMPARE(TestDatabase::rows(ids), before);
        QCOMPARE(panel.refreshes, 0);

        boxes.setAnswer(QMessageBox::Yes);
        panel.choose(1);
        panel.press(DbNavigator::Delete);
        QCOMPARE(TestDatabase::rows(ids), (QStringList{before.at(0), before.at(2)}));
        QCOMPARE(panel.refreshes, 1);
        QCOMPARE(panel.grid->rows()->rowCount(), 2);
        QVERIFY(panel.grid->isColumnHidden(4));

        // An empty list has nothing to delete.
        TestDatabase::exec(QStringLiteral("DELETE FROM tszemelyek"));
        panel.press(DbNavigator::Refresh);
        QVERIFY(!panel.navigator->button(DbNavigator::Delete)->isEnabled());
    }

    // "Szerkesztés" opens the chosen row's editable columns; "Mentés" writes only what changed, by the key,
    // with typed text bound as it stands; "Mégse" gives the row its texts back.
    void editWritesTheChangedCellsOfTheRow()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO omnir (datum, kategoria, suly) VALUES "
                                          "('2026-12-01', 'K3', 120.50), ('2026-12-02', 'K2', 80.00)"));
        Panel panel(
            kWeightList, kWeights,
            {DbNavigator::Insert, DbNavigator::Delete, DbNavigator::Edit, DbNavigator::Post, DbNavigator::Refresh});
        panel.choose(1);
        panel.press(DbNavigator::Edit);
        QCOMPARE(panel.navigator->state(), DbNavigator::State::Editing);
        QVERIFY(!panel.navigator->button(DbNavigator::Delete)->isEnabled());
        QVERIFY(panel.navigator->button(DbNavigator::Post)->isEnabled());
        const QModelIndex category = panel.grid->rows()->index(1, 1);
        QVERIFY(!(panel.grid->rows()->flags(category) & Qt::ItemIsEditable));
        QVERIFY(!(panel.grid->rows()->flags(panel.grid->rows()->index(0, 2)) & Qt::ItemIsEditable));

        panel.type(1, QStringLiteral("suly"), QStringLiteral("81.25"));
        Screenshot::save(&panel.window, QStringLiteral("navigator_editing"));
        panel.press(DbNavigator::Post);
        QCOMPARE(panel.navigator->state(), DbNavigator::State::Browse);
        QCOMPARE(TestDatabase::rows(kWeightRows), (QStringList{"2026-12-01|K3|120.50", "2026-12-02|K2|81.25"}));
        QCOMPARE(panel.refreshes, 1);

        // Given up: the grid shows the stored texts again, nothing is written.
        panel.choose(0);
        panel.press(DbNavigator::Edit);
        panel.type(0, QStringLiteral("datum"), QStringLiteral("2026-12-0'9"));
        panel.navigator->cancel();
        QCOMPARE(panel.grid->rows()->value(0, 0), QStringLiteral("2026-12-01"));
        QCOMPARE(panel.navigator->state(), DbNavigator::State::Browse);

        // A quote typed into a text is stored as typed.
        panel.choose(0);
        panel.press(DbNavigator::Edit);
        panel.type(0, QStringLiteral("datum"), QStringLiteral("2026-12'0"));
        panel.press(DbNavigator::Post);
        QCOMPARE(TestDatabase::rows(kWeightRows).first(), QStringLiteral("2026-12'0|K3|120.50"));
    }

    // A new row is written with the texts typed into it; a value the database refuses keeps the row open
    // for correcting, with the error shown.
    void insertAddsARowAndARefusedOneStaysOpen()
    {
        Panel panel(kWeightList, kWeights, {DbNavigator::Insert, DbNavigator::Post, DbNavigator::Cancel});
        QVERIFY(!panel.navigator->button(DbNavigator::Post)->isEnabled());
        panel.press(DbNavigator::Insert);
        QCOMPARE(panel.navigator->state(), DbNavigator::State::Inserting);
        QCOMPARE(panel.grid->rows()->rowCount(), 1);
        panel.type(0, QStringLiteral("datum"), QStringLiteral("2026-12-15"));

        MessageBoxes boxes;
        panel.press(DbNavigator::Post); // no weight: the column takes no empty value
        QTRY_COMPARE(boxes.texts().size(), 1);
        QCOMPARE(panel.navigator->state(), DbNavigator::State::Inserting);
        QVERIFY(TestDatabase::rows(kWeightRows).isEmpty());

        panel.type(0, QStringLiteral("suly"), QStringLiteral("42.5"));
        panel.press(DbNavigator::Post);
        QCOMPARE(TestDatabase::rows(kWeightRows), QStringList{"2026-12-15||42.50"});
        QCOMPARE(panel.grid->rows()->rowCount(), 1);

        // "Mégse" takes the unsaved row away again.
        panel.press(DbNavigator::Insert);
        QCOMPARE(panel.grid->rows()->rowCount(), 2);
        panel.press(DbNavigator::Cancel);
        QCOMPARE(panel.grid->rows()->rowCount(), 1);
        QCOMPARE(TestDatabase::rows(kWeightRows).size(), 1);
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
