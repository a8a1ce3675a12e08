// What every form test repeats: the form made fresh and shown (active, where the form acts on activation),
// freed when the test ends, and its controls found by object name (the test program stops at once when
// one is missing). Each test program keeps its own database (TestDatabase) and answers message boxes with
// MessageBoxes.
#pragma once

#include "forms/data_grid.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

template <typename Form>
struct FormUnderTest
{
    enum class Shown { Exposed, Active };

    std::unique_ptr<Form> form = std::make_unique<Form>();

    explicit FormUnderTest(Shown shown = Shown::Exposed)
    {
        form->show();
        if (shown == Shown::Active) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        } else {
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        }
    }

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        return FormControls::find<T>(form.get(), name);
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    QString text(const char *name) const { return edit(name)->text(); }
    QLabel *label(const char *name) const { return control<QLabel>(name); }
    DataGrid *grid(const char *name = "DBGrid1") const { return control<DataGrid>(name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(name); }
    void press(const char *name) const { button(name)->click(); }
    // Clicks the row of the delivery in the form's first grid.
    void choose(const QString &id) const { GridClicks::clickRow(grid(), QStringLiteral("sorsz_intra"), id); }
};
