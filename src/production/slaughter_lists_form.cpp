/*
 * Searches the slaughtered batches of a day, a month or a year, shows them with their total and
 * prints or saves the list. Each "Keres" handler turns its group's period into a pattern ending in
 * "%" and hands it to search with the kind of list and the group's print button. The grid then
 * fills in the background while the total is read at once. Printing and saving take their rows
 * from the grid, so both first wait for the load to end.
 */
#include "production/slaughter_lists_form.h"

#include "core/text_values.h"
#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "printing/reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using SlaughterListsData::List;

namespace {

// Offers the years 2018 to 2025, both included; a further year needs the loop's end raised. The
// box has no caption of its own, so the caller passes its group's title as the name for screen
// readers.
QComboBox *yearBox(const QString &name, const QString &accessibleName, QWidget *parent)
{
    QStringList years;
    for (int year = 2018; year <= 2025; ++year)
        years << QString::number(year);
    QComboBox *box = namedComboBox(name, parent, years, true);
    box->setAccessibleName(accessibleName);
    return box;
}

// The controls of one list group, stacked.
void stack(QGroupBox *box, std::initializer_list<QWidget *> widgets)
{
    auto *layout = new QVBoxLayout(box);
    for (QWidget *w : widgets)
        layout->addWidget(w);
    // Takes up the spare height below the controls, so that they stay at the top in a group that
    // is taller than they need.
    layout->addStretch(1);
}

} // namespace

TForm18::TForm18(QWidget *parent)
    : FormBase({.name = "Form18", .titlePanel = "Panel4", .size = {1180, 760}, .options = OnTop}, parent)
{
    build();
}

void TForm18::FormCreate()
{
    // Both yearly groups start at the current year, but they are separate boxes and each search
    // reads only its own.
    const QString year = QString::number(QDate::currentDate().year());
    ComboBox1->setCurrentText(year);
    ComboBox2->setCurrentText(year);
    DateTimePicker1->setDate(QDate::currentDate());
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    // There is no total before the first search, so the label stays hidden until search sets it.
    Label1->setVisible(false);
    // Every place of the month is a required digit; "_" marks an empty one.
    MaskEdit1->setInputMask(QStringLiteral("9999-99;_"));
    // With the mask set, clearing leaves the blanks and the dash, shown as "____-__".
    MaskEdit1->clear();
    // No list is loaded yet, so there is nothing to print. search brings back one button at a
    // time.
    for (QPushButton *print : {BitBtn4, BitBtn5, BitBtn6, Button2})
        print->setVisible(false);
}

void TForm18::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Listák: "), this);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Napi vágás "), GroupBox1);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox2);
    // The date has no caption beside it, so the group's title names it for screen readers.
    DateTimePicker1->setAccessibleName(GroupBox2->title());
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Orvosi ellenőrzésre"), GroupBox2);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Keres"), GroupBox2);
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("Nyomtat"), GroupBox2);

    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral("Havi vágás "), GroupBox1);
    MaskEdit1 = plainEdit(QStringLiteral("MaskEdit1"), GroupBox3);
    MaskEdit1->setAccessibleName(GroupBox3->title());
    CheckBox2 = namedCheckBox(QStringLiteral("CheckBox2"), QStringLiteral("Napi összesítésben"), GroupBox3);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Keres"), GroupBox3);
    BitBtn5 = namedButton(QStringLiteral("BitBtn5"), QStringLiteral("Nyomtat"), GroupBox3);

    GroupBox4 = namedGroup(QStringLiteral("GroupBox4"), QStringLiteral("Éves vágás "), GroupBox1);
    ComboBox1 = yearBox(QStringLiteral("ComboBox1"), GroupBox4->title(), GroupBox4);
    CheckBox3 = namedCheckBox(QStringLiteral("CheckBox3"), QStringLiteral("Havi összesítésben"), GroupBox4);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Keres"), GroupBox4);
    BitBtn6 = namedButton(QStringLiteral("BitBtn6"), QStringLiteral("Nyomtat"), GroupBox4);

    GroupBox6 = namedGroup(QStringLiteral("GroupBox6"), QStringLiteral("Éves vágás napi összesítésben "), GroupBox1);
    ComboBox2 = yearBox(QStringLiteral("ComboBox2"), GroupBox6->title(), GroupBox6);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Keres"), GroupBox6);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Nyomtat"), GroupBox6);

    GroupBox5 = namedGroup(QStringLiteral("GroupBox5"), QStringLiteral(" Összesen:"), GroupBox1);
    Label1 = new QLabel(GroupBox5);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAccessibleName(GroupBox5->title());
    FormStyle::setTextColor(Label1, FormStyle::red);
    FormStyle::scaleFont(Label1, 2.2, true);
    SpeedButton1 = namedButton(QStringLiteral("SpeedButton1"), QStringLiteral("XLS mentés"), GroupBox1);
    // Made once with the form and reused by each save.
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QStringLiteral("xls"));

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágáslista"), this);
}

void TForm18::buildLayout()
{
    stack(GroupBox2, {DateTimePicker1, CheckBox1, BitBtn1, BitBtn4});
    stack(GroupBox3, {MaskEdit1, CheckBox2, BitBtn2, BitBtn5});
    stack(GroupBox4, {ComboBox1, CheckBox3, BitBtn3, BitBtn6});
    stack(GroupBox6, {ComboBox2, Button1, Button2});
    stack(GroupBox5, {Label1});
    auto *groups = new QHBoxLayout(GroupBox1);
    // GroupBox5 is left out here, as it shares the last column with the save button. All five
    // columns have the same stretch.
    for (QGroupBox *box : {GroupBox2, GroupBox3, GroupBox4, GroupBox6})
        groups->addWidget(box, 1);
    auto *totalSide = new QVBoxLayout;
    totalSide->addWidget(GroupBox5, 1);
    totalSide->addWidget(SpeedButton1);
    groups->addLayout(totalSide, 1);

    stackRows({{GroupBox1}, {DBGrid1, 1}});
}

void TForm18::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm18::BitBtn1Click},
                         {BitBtn2, &TForm18::BitBtn2Click},
                         {BitBtn3, &TForm18::BitBtn3Click},
                         {Button1, &TForm18::Button1Click},
                         {BitBtn4, &TForm18::BitBtn4Click},
                         {BitBtn5, &TForm18::BitBtn5Click},
                         {BitBtn6, &TForm18::BitBtn6Click},
                         {Button2, &TForm18::Button2Click},
                         {SpeedButton1, &TForm18::SpeedButton1Click}});
}

// A year's items run to tens of thousands of batches: the list is read in the background, the total at once.
void TForm18::search(List list, const QString &pattern, QPushButton *print)
{
    // The list and the pattern are captured by value, because the load may still be running when
    // this method has returned and its arguments are gone. The query uses the connection handed to
    // it, not the default one that total uses.
    DBGrid1->loadInBackground([list, pattern](QSqlDatabase db) { return SlaughterListsData::rows(list, pattern, db); });
    Label1->setText(SlaughterListsData::total(list, pattern));
    Label1->setVisible(true);
    // Shows the button passed in and hides the other three, so a button left from an earlier
    // search of another group can't print the new rows.
    for (QPushButton *other : {BitBtn4, BitBtn5, BitBtn6, Button2})
        other->setVisible(other == print);
}

void TForm18::BitBtn1Click()
{
    // The day in the database's form with "%" after it, so a datum that starts with that day
    // matches.
    search(List::Day, TextValues::dbDate(DateTimePicker1->date()) + QLatin1Char('%'), BitBtn4);
}

// A full month such as 2024-03 gives "2024-03%". With only the year typed, text() would drop the
// blanks and leave "2024-", which matches the whole year, so displayText is used. Its "_" has to
// be made literal as well, since in LIKE it stands for any one character and "2024-__%" would
// match the year again.
void TForm18::BitBtn2Click()
{
    // The month as shown, "_" for places left empty: taken literally, an incomplete month matches nothing.
    search(CheckBox2->isChecked() ? List::MonthPerDay : List::MonthItems,
           TextValues::likeLiteral(MaskEdit1->displayText()) + QLatin1Char('%'), BitBtn5);
}

void TForm18::BitBtn3Click()
{
    // "2024%" covers the whole year for both kinds; the check box only decides between single
    // batches and sums per month.
    search(CheckBox3->isChecked() ? List::YearPerMonth : List::YearItems, ComboBox1->currentText() + QLatin1Char('%'),
           BitBtn6);
}

void TForm18::Button1Click() { search(List::YearPerDay, ComboBox2->currentText() + QLatin1Char('%'), Button2); }

// Common to the four print buttons, which differ only in the template and in the button to hide
// afterwards.
void TForm18::printList(const QString &templateName, QPushButton *print)
{
    // The rows come in the background, so a print asked for right after a search waits here. If
    // the wait reports no loaded list, nothing is printed and the button stays for another try.
    if (!DBGrid1->waitUntilLoaded())
        return;
    const QString day = TextValues::shortDate(DateTimePicker1->date());
    // Each template gets the same set of values, whichever group prints: the total, the day, the
    // month and both years. The periods are read from the controls at this moment, while the rows
    // and the total are those of the last search.
    Reports::preview(this, templateName, DBGrid1->rows(),
                     {{QStringLiteral("osszesen"), Label1->text()},
                      {QStringLiteral("datum"), day},
                      {QStringLiteral("vdatum"), day},
                      {QStringLiteral("honap"), MaskEdit1->displayText()},
                      {QStringLiteral("ev"), ComboBox1->currentText()},
                      {QStringLiteral("evnap"), ComboBox2->currentText()}});
    print->setVisible(false);
}

void TForm18::BitBtn4Click()
{
    // Both templates print the same rows, since the day's search doesn't look at this check box.
    // It can therefore be changed between search and print.
    printList(CheckBox1->isChecked() ? QStringLiteral("orvosinapivagas.lrf") : QStringLiteral("napivagas.lrf"),
              BitBtn4);
}

void TForm18::BitBtn5Click()
{
    // The same check box chose the list in BitBtn2Click: the first template belongs to MonthPerDay
    // with its two columns, the second to MonthItems.
    printList(CheckBox2->isChecked() ? QStringLiteral("haviosszvagas.lrf") : QStringLiteral("havitetelesvagas.lrf"),
              BitBtn5);
}

void TForm18::BitBtn6Click()
{
    // Paired with BitBtn3Click in the same way: the first template belongs to YearPerMonth, the
    // second to YearItems.
    printList(CheckBox3->isChecked() ? QStringLiteral("evesosszvagas.lrf") : QStringLiteral("evesteteles.lrf"),
              BitBtn6);
}

void TForm18::Button2Click() { printList(QStringLiteral("evesnaponta.lrf"), Button2); }

void TForm18::SpeedButton1Click()
{
    // Without this wait, a save pressed during a long load could write a list that is not yet
    // complete.
    if (!DBGrid1->waitUntilLoaded())
        return;
    // Saves the rows of the grid, so the file has the columns of the list searched last. The print
    // buttons are left as they are.
    SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {.messageWithFileName = true});
}
