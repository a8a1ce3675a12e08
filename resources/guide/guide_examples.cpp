/*
 * Sets sample values on widgets found by object name, so the handlers connected to their change
 * and click signals run. The caller passes a form class name with a form that is already open; the
 * name selects a callable from a table, and that callable drives the form through the small
 * helpers here. Order matters within an example: inputs are set before the button that loads a
 * list is pressed, and a list is waited for before its first row is clicked. Some samples are
 * fixed, others are worked out from the current date.
 */
#include "guide_examples.h"

#include "forms/data_grid.h"
#include "support/grid_clicks.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The form's control of that name; the run stops at once on a missing one, so a renamed control is noticed.
template <typename T>
T *control(QWidget *form, const char *name)
{
    // The search goes through nested children and matches type as well as name, so a QLineEdit
    // that became a QComboBox also counts as missing.
    T *found = form->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("guide_pictures: %s has no control %s", qPrintable(form->objectName()), name);
    // Never null, since qFatal ends the program; the helpers below dereference it unchecked.
    return found;
}

void type(QWidget *form, const char *name, const QString &text) { control<QLineEdit>(form, name)->setText(text); }
void choose(QWidget *form, const char *name, int index) { control<QComboBox>(form, name)->setCurrentIndex(index); }
void chooseText(QWidget *form, const char *name, const QString &text)
{
    // In a combo box that is not editable, a text that matches no entry leaves the selection as it
    // was, without stopping the run.
    control<QComboBox>(form, name)->setCurrentText(text);
}
void setDate(QWidget *form, const char *name, const QDate &day) { control<QDateEdit>(form, name)->setDate(day); }

// Presses a button and lets the lists it loads arrive.
void press(QWidget *form, const char *name)
{
    // The click runs its directly connected handlers before it returns, so the search below also
    // finds grids they create.
    control<QPushButton>(form, name)->click();
    for (DataGrid *grid : form->findChildren<DataGrid *>())
        grid->waitUntilLoaded();
    QApplication::processEvents();
}

// Clicks the first row of a list, as the user picks it with the mouse (once the list has arrived).
void clickFirstRow(QWidget *form, const char *grid)
{
    DataGrid *list = control<DataGrid>(form, grid);
    list->waitUntilLoaded();
    // The click needs a visible cell: with columns 0 and 1 hidden, it lands in column 2.
    int column = 0;
    while (column < list->model()->columnCount() && list->isColumnHidden(column))
        ++column;
    // An empty list is left without a click, and the example carries on with its next step.
    if (list->model()->rowCount() > 0)
        GridClicks::click(list, 0, column);
    QApplication::processEvents();
}

QString thisMonth() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM")); }
QString thisYear() { return QString::number(QDate::currentDate().year()); }
// On the 17th this adds 1 - 17 = -16 days, which gives the 1st; on the 1st it adds 0.
QDate firstOfMonth() { return QDate::currentDate().addDays(1 - QDate::currentDate().day()); }

using Example = std::function<void(QWidget *)>;

// By form class: what each page's picture shows.
const QHash<QString, Example> &examples()
{
    // Built on the first call and kept, so the iterators that fill takes from separate calls
    // belong to the same table. The keys must be unique, because a later entry with the same key
    // would replace the earlier one.
    static const QHash<QString, Example> table = {
        {"TForm5",
         [](QWidget *f) {
             choose(f, "ComboBox1", 0);
             type(f, "LabeledEdit11", QStringLiteral("8200"));
             type(f, "LabeledEdit12", QStringLiteral("9650"));
             type(f, "LabeledEdit6", QStringLiteral("BKR-418"));
         }},
        {"TForm47",
         [](QWidget *f) {
             setDate(f, "DateTimePicker1", QDate(QDate::currentDate().year(), 1, 1));
             press(f, "BitBtn1");
         }},
        {"TForm25",
         [](QWidget *f) {
             choose(f, "DBLookupComboBox1", 0);
             chooseText(f, "ComboBox1", QStringLiteral("06"));
             chooseText(f, "ComboBox2", QStringLiteral("30"));
             chooseText(f, "ComboBox3", QStringLiteral("14"));
             chooseText(f, "ComboBox4", QStringLiteral("30"));
         }},
        {"TForm31",
         [](QWidget *f) {
             choose(f, "DBLookupComboBox1", 0);
             choose(f, "DBLookupComboBox2", 0);
             chooseText(f, "ComboBox1", QStringLiteral("07"));
             chooseText(f, "ComboBox2", QStringLiteral("15"));
         }},
        {"TForm26",
         [](QWidget *f) {
             // The row is clicked first, so nothing the click fills in can overwrite the value
             // chosen after it.
             clickFirstRow(f, "DBGrid1");
             chooseText(f, "ComboBox1", QStringLiteral("20"));
         }},
        {"TForm29",
         [](QWidget *f) {
             type(f, "LabeledEdit2", thisMonth());
             press(f, "Button3");
         }},
        {"TForm57",
         [](QWidget *f) {
             type(f, "Edit1", QStringLiteral("SZ-2026/118"));
             type(f, "Edit2", QStringLiteral("CS-4471"));
             type(f, "Edit3", QStringLiteral("120"));
             type(f, "Edit4", QStringLiteral("12.5"));
         }},
        {"TForm15",
         [](QWidget *f) {
             choose(f, "ComboBox1", 0);
             type(f, "Edit1", thisYear());
         }},
        {"TForm10",
         [](QWidget *f) {
             clickFirstRow(f, "DBGrid2");
             type(f, "LabeledEdit4", QStringLiteral("2026/1234"));
             type(f, "LabeledEdit6", QStringLiteral("180"));
             type(f, "LabeledEdit9", QStringLiteral("19850.5"));
         }},
        {"TForm35", [](QWidget *f) { clickFirstRow(f, "DBGrid1"); }},
        {"TForm36",
         [](QWidget *f) {
             type(f, "Edit1", thisYear());
             press(f, "Button1");
         }},
        {"TForm37",
         [](QWidget *f) {
             type(f, "LabeledEdit1", thisYear());
             press(f, "Button1");
         }},
        {"TForm59",
         [](QWidget *f) {
             setDate(f, "DateTimePicker1", firstOfMonth());
             press(f, "BitBtn1");
         }},
        {"TForm16", [](QWidget *f) { clickFirstRow(f, "DBGrid1"); }},
        {"TForm17", [](QWidget *f) { clickFirstRow(f, "DBGrid1"); }},
        {"TForm18", [](QWidget *f) { press(f, "BitBtn3"); }},
        {"TForm30", [](QWidget *f) { clickFirstRow(f, "DBGrid1"); }},
        {"TForm24", [](QWidget *f) { clickFirstRow(f, "DBGrid1"); }},
        {"TForm42", [](QWidget *f) { press(f, "BitBtn2"); }},
        {"TForm44",
         [](QWidget *f) {
             clickFirstRow(f, "DBGrid1");
             type(f, "Edit1", QStringLiteral("25"));
         }},
        {"TForm55",
         [](QWidget *f) {
             // addMonths keeps the day where it can and otherwise takes the month's last: 31 March
             // becomes 28 or 29 February.
             setDate(f, "DateTimePicker1", QDate::currentDate().addMonths(-1));
             press(f, "BitBtn3");
         }},
        {"TForm14",
         [](QWidget *f) {
             type(f, "LabeledEdit1", QStringLiteral("ABC-123"));
             type(f, "LabeledEdit2", QStringLiteral("XYZ-987"));
         }},
        {"TForm22",
         [](QWidget *f) {
             type(f, "Edit1", thisMonth());
             press(f, "BitBtn1");
         }},
        {"TForm23",
         [](QWidget *f) {
             type(f, "Edit1", thisMonth());
             press(f, "BitBtn1");
         }},
        {"TForm48", [](QWidget *f) { type(f, "LabeledEdit1", QStringLiteral("250.5")); }},
    };
    return table;
}

} // namespace

namespace GuideExamples {

void fillLogin(QWidget *loginForm)
{
    // guide_pictures logs in with the same kUser afterwards, so the login picture and the later
    // ones agree on the user.
    chooseText(loginForm, "DBLookupComboBox1", kUser);
    type(loginForm, "Edit2", QStringLiteral("demo-0"));
}

void fill(const QString &formClass, QWidget *form)
{
    // The lookup is exact and case-sensitive, and constFind adds no entry for an unknown class.
    const auto example = examples().constFind(formClass);
    if (example != examples().cend())
        (*example)(form);
}

} // namespace GuideExamples
