// What every form test repeats: the form made fresh (with its constructor's arguments, where it takes any)
// and shown (active, where the form acts on activation), freed when the test ends, and its controls found by
// object name (the test program stops at once when one is missing, naming it). A form the program made
// elsewhere (at start-up, or one a form opened) is searched with FormControls::find. Each test program keeps
// its own database (TestDatabase) and answers message boxes with MessageBoxes.
#pragma once

#include "forms/data_grid.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <utility>

template <typename Form>
struct FormUnderTest
{
    // Later: the form is made only, for a test that sets it up before it shows it with show().
    enum class Shown { Exposed, Active, Later };

    std::unique_ptr<Form> form;

    // FormUnderTest<TForm44> f(Shown::Exposed, nullptr, today) makes TForm44(nullptr, today).
    template <typename... Args>
    explicit FormUnderTest(Shown shown = Shown::Exposed, Args &&...args)
        : form(std::make_unique<Form>(std::forward<Args>(args)...))
    {
        if (shown != Shown::Later)
            show(shown);
    }

    void show(Shown shown = Shown::Exposed) const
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
