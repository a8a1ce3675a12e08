// The pieces every form stands on: guarded handlers, the activation signal, Enter and Escape, the date picker
// and the list grid.
#include "core/app_error.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/form_base.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/test_database.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// Checks the shared form parts by acting as the user would, with clicks, key presses and window
// changes, and then reading signals, focus and texts. Most tests build a small FormBase on the
// stack with its controls as children, so nothing outlives the test. Results that may arrive
// through the event loop are awaited with QTRY macros, while a signal that must stay away is given
// a fixed wait before its count is compared with zero. Tests that depend on keyboard focus first
// wait until the form is the active window.
class TestFormPieces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("form_pieces")); }

    // A failing statement ends the handler with the standard error dialog; the program goes on.
    void failingHandlerShowsTheErrorAndGoesOn()
    {
        FormBase form({.name = "Form"});
        auto *button = new QPushButton(QStringLiteral("Rögzít"), &form);
        QStringList steps;
        guardedConnect(button, &QPushButton::clicked, &form, [&] {
            steps << QStringLiteral("before");
            // 'sok' is no number, so the server rejects the row and exec() leaves the handler by
            // an exception; "after" is therefore not recorded.
            Sql(QStringLiteral("INSERT INTO vagas (datum, db) VALUES ('2024-01-01', 'sok')")).exec();
            steps << QStringLiteral("after");
        });
        MessageBoxes boxes;
        button->click();
        // Polls with the event loop running, so the dialog may also appear after click() has
        // returned.
        QTRY_COMPARE(boxes.texts().size(), 1);
        QCOMPARE(steps, QStringList{"before"});
        QVERIFY(boxes.last().startsWith(QStringLiteral("Az adatbázis nem fogadta el a módosítást")));
        // A second click must fail in the same way, which shows that the connection and the button
        // outlive the first error.
        button->click();
        QTRY_COMPARE(boxes.texts().size(), 2);
    }

    void activationComesOnlyFromOtherWindows()
    {
        FormBase form({.name = "Form"});
        FormBase other({.name = "Other"});
        QSignalSpy activated(&form, &FormBase::userActivated);
        form.show();
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        // Showing the two windows may already have activated the form, so counting starts only
        // once the other window is active.
        activated.clear();
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        QTRY_COMPARE(activated.count(), 1);

        // The form's own message box closing gives the activation back: that is not the user returning.
        activated.clear();
        MessageBoxes boxes;
        MessageBox::show(&form, QStringLiteral("Mentve."));
        QCOMPARE(boxes.texts(), QStringList{"Mentve."});
        form.activateWindow();
        // Gives a late signal time to arrive; without the wait, a count of zero would prove
        // nothing.
        QTest::qWait(50);
        QCOMPARE(activated.count(), 0);

        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        // After a real stay in the other window the next activation counts again, so the message
        // box does not silence the signal for good.
        QTest::qWait(600);
        form.activateWindow();
        QTRY_COMPARE(activated.count(), 1);
    }

    void enterIsReturnOrKeypadEnter()
    {
        // Qt has separate codes for the two keys: Key_Return on the main block and Key_Enter on
        // the keypad. Code that tests only one of them misses the other.
        const QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        const QKeyEvent pad(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        const QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QVERIFY(FormBase::isEnter(&ret));
        QVERIFY(FormBase::isEnter(&pad));
        QVERIFY(!FormBase::isEnter(&tab));
    }

    // Enter presses the button that has the focus, like Space; in an edit it presses nothing, and Escape never
    // closes the form.
    void enterPressesOnlyTheFocusedButton()
    {
        FormBase form({.name = "Form"});
        auto *edit = new QLineEdit(&form);
        auto *first = new QPushButton(QStringLiteral("Keres"), &form);
        auto *second = new QPushButton(QStringLiteral("Keres"), &form);
        auto *layout = new QVBoxLayout(&form);
        // The casts give the braced list a single element type, which the range-based for needs.
        for (QWidget *w : {static_cast<QWidget *>(edit), static_cast<QWidget *>(first), static_cast<QWidget *>(second)})
            layout->addWidget(w);
        QSignalSpy firstClicks(first, &QPushButton::clicked);
        QSignalSpy secondClicks(second, &QPushButton::clicked);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(&form, Qt::Key_Escape);
        // A click may come through the event loop, so it gets 300 ms to show up before the counts
        // are taken as zero.
        QTest::qWait(300);
        QCOMPARE(firstClicks.count() + secondClicks.count(), 0);
        QVERIFY(form.isVisible());

        second->setFocus();
        QTest::keyClick(second, Qt::Key_Return);
        QTRY_COMPARE(secondClicks.count(), 1);
        QTest::keyClick(second, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(secondClicks.count(), 2);
        // Disabling the button that has the focus makes it lose it, so the focus is set on the
        // first button explicitly. The second one's count must then stay at 2.
        second->setEnabled(false);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QTRY_COMPARE(firstClicks.count(), 1);
        QCOMPARE(secondClicks.count(), 2);
    }

    void titlePanelTakesTheOpenersCaption()
    {
        FormBase form({.name = "Form16", .titlePanel = "Panel4"});
        // The two captions differ on purpose: the first goes to the window title, the second to
        // the label named by titlePanel, with its outer spaces kept.
        form.setCaptions(QStringLiteral("Vágás rögzítése"), QStringLiteral(" -= Vágás rögzítése =- "));
        QCOMPARE(form.windowTitle(), QStringLiteral("Vágás rögzítése"));
        QCOMPARE(FormControls::find<QLabel>(&form, "Panel4")->text(), QStringLiteral(" -= Vágás rögzítése =- "));
    }

    // Every picker takes a date typed as digits, section after section, in the short date format and in
    // "YYYY-MM-DD"; Tab goes on to the next field and Shift+Tab back to the one before, never into the
    // picker's sections.
    void datePickerTakesDigitsAndTabLeavesIt_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");
        // An empty format selects the picker's own short date format.
        QTest::newRow("short date") << QString() << "2026. 12. 16.";
        QTest::newRow("YYYY-MM-DD") << "yyyy-MM-dd"
                                    << "2026-12-16";
    }

    void datePickerTakesDigitsAndTabLeavesIt()
    {
        QFETCH(QString, format);
        QFETCH(QString, shown);
        FormBase form({.name = "Form"});
        // Tab follows the order in which the widgets are created, so before, picker and after must
        // be made in this sequence.
        auto *before = new QLineEdit(&form);
        QDateEdit *picker = datePicker(QStringLiteral("DateTimePicker1"), &form, format);
        auto *after = new QLineEdit(&form);
        auto *layout = new QVBoxLayout(&form);
        for (QWidget *w :
             {static_cast<QWidget *>(before), static_cast<QWidget *>(picker), static_cast<QWidget *>(after)})
            layout->addWidget(w);
        // Differs from the typed date in year, month and day, so the check fails if any section
        // misses its digits.
        picker->setDate(QDate(2024, 1, 1));
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), picker);
        // Eight digits without separators: 2026 fills the year, 12 the month and 16 the day, each
        // full section passing the typing on to the next.
        QTest::keyClicks(picker, QStringLiteral("20261216"));
        QCOMPARE(picker->date(), QDate(2026, 12, 16));
        QCOMPARE(picker->text(), shown);
        // A plain QDateEdit uses Tab to step through its sections; here one press has to leave the
        // picker, and the same holds for Shift+Tab below.
        QTest::keyClick(picker, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), picker);
        QTest::keyClick(picker, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), before);
    }

    void gridShowsTheStatementsRowsAndFitsColumns()
    {
        // The sums and the row order below hold only if these three rows are alone in the table.
        TestDatabase::reset();
        TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, db, tenyeszet) VALUES "
                                          "('2024-03-01', 5, 'Kis'), ('2024-03-01', 7, 'Nagyon Hosszú Tenyészet Kft.'),"
                                          "('2024-03-02', 1, 'Kis')"));
        DataGrid grid;
        Sql q(QStringLiteral("SELECT tenyeszet, SUM(db), MAX(szallas) AS ures FROM vagas GROUP BY tenyeszet "
                             "ORDER BY tenyeszet"));
        q.exec();
        grid.load(q);
        QCOMPARE(grid.rows()->columns(), (QStringList{"tenyeszet", "SUM(db)", "ures"}));
        // The first row is current right after loading: the two 'Kis' rows add up to 5 + 1 = 6.
        QCOMPARE(grid.current(QStringLiteral("SUM(db)")), QStringLiteral("6"));
        grid.selectRow(1);
        QCOMPARE(grid.current(QStringLiteral("tenyeszet")), QStringLiteral("Nagyon Hosszú Tenyészet Kft."));

        grid.fitColumns();
        const QFontMetrics cells(grid.font());
        const QFontMetrics titles(grid.horizontalHeader()->font());
        // A column is as wide as its widest text, title or cell, plus 10 pixels. The long name
        // decides column 0; in column 1 the sums 6 and 7 are narrower than the title "SUM(db)", so
        // the header font is the one measured.
        QCOMPARE(grid.columnWidth(0), cells.horizontalAdvance(QStringLiteral("Nagyon Hosszú Tenyészet Kft.")) + 10);
        QCOMPARE(grid.columnWidth(1), titles.horizontalAdvance(QStringLiteral("SUM(db)")) + 10);
        // Row 1 was selected before fitColumns(), which therefore also brings the current row back
        // to the first.
        QCOMPARE(grid.currentRowIndex(), 0);
    }
};

QTEST_MAIN(TestFormPieces)
#include "tst_form_pieces.moc"
