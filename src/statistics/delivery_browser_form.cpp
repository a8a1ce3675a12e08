/*
 * Lists the deliveries that the form's title selects and lets three radio groups reorder them.
 * Activation and each radio choice end in load(), which reads the title again, turns it into a
 * selection and has the grid run the query in the background. The database does the sorting, so a
 * new order means a new query, not a rearrangement of the rows on screen. Saving waits for the
 * running load and exports the grid's rows.
 */
#include "statistics/delivery_browser_form.h"

#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/radio_group.h"
#include "statistics/delivery_browser_data.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DeliveryBrowserData;

TForm2::TForm2(QWidget *parent)
    : FormBase({.name = "Form2",
                .caption = "Beszállítások",
                .titlePanel = "Panel2",
                .size = {1280, 760},
                .options = OnTop | FixedSize},
               parent)
{
    build();
}

void TForm2::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Év "), this);
    const QStringList orders = {QStringLiteral("Növekvő"), QStringLiteral("Csökkenő")};
    RadioGroup1 =
        new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Rendezés dátum szerint:"), orders, 1, this);
    RadioGroup2 =
        new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Rendezés beszállító szerint:"), orders, 1, this);
    RadioGroup3 =
        new RadioGroup(QStringLiteral("RadioGroup3"), QStringLiteral("Rendezés rendszám szerint:"), orders, 1, this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("XLS mentés"), this);
    BitBtn1->setMinimumSize(140, 48);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Beszállítások"), this);
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QStringLiteral("xls"));
}

void TForm2::buildLayout()
{
    auto *year = new QVBoxLayout(GroupBox1);
    // The title panel is placed inside the year group because its text is the year choice: load()
    // reads it from there.
    year->addWidget(titlePanel());
    GroupBox1->setMinimumWidth(320);
    auto *top = new QHBoxLayout;
    top->addWidget(GroupBox1, 1);
    for (RadioGroup *group : {RadioGroup1, RadioGroup2, RadioGroup3})
        top->addWidget(group);
    top->addWidget(BitBtn1, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
}

void TForm2::connectHandlers()
{
    guardedConnect(RadioGroup1, &RadioGroup::selectionChanged, this, &TForm2::RadioGroup1SelectionChanged);
    guardedConnect(RadioGroup2, &RadioGroup::selectionChanged, this, &TForm2::RadioGroup2SelectionChanged);
    guardedConnect(RadioGroup3, &RadioGroup::selectionChanged, this, &TForm2::RadioGroup3SelectionChanged);
    connectClicks(this, {{BitBtn1, &TForm2::BitBtn1Click}});
    // The build steps load nothing themselves; the list is first filled when this signal arrives.
    guardedConnect(this, &FormBase::userActivated, this, &TForm2::FormActivate);
}

// Opening and every return of the user: no sort chosen, the list afresh, newest first.
void TForm2::FormActivate()
{
    // An index of -1 leaves a group without a choice. sortBy acts on 0 and 1 alone, so clearing
    // the groups cannot start a sorted load beside the one below.
    for (RadioGroup *group : {RadioGroup1, RadioGroup2, RadioGroup3})
        group->setItemIndex(-1);
    load(kNewestFirst);
}

// Takes one complete ORDER BY clause and reads the title on each call, so a title changed since
// the last load takes effect here.
void TForm2::load(const QString &orderBy)
{
    const Selection selection = selectionOf(titlePanel()->text());
    // deliveries() does not accept Nothing. Emptying the grid keeps the rows of an earlier title
    // from standing under one that selects no list.
    if (selection.kind == Selection::Nothing) {
        DBGrid1->clear();
        return;
    }
    // Selection and clause are captured by value, since the query may run after this method has
    // returned and its locals are gone.
    DBGrid1->loadInBackground([selection, orderBy](QSqlDatabase db) { return deliveries(selection, orderBy, db); });
}

// The index follows the order of the captions in buildControls: 0 is "Növekvő", 1 is "Csökkenő".
// Choosing the second in RadioGroup2 therefore loads with "ORDER BY tenyeszet DESC". An index of
// -1 loads nothing. The groups do not combine: each load carries the clause of the group that
// changed last.
void TForm2::sortBy(const RadioGroup *group, const QString &ascending, const QString &descending)
{
    if (group->itemIndex() == 0)
        load(ascending);
    else if (group->itemIndex() == 1)
        load(descending);
}

void TForm2::RadioGroup1SelectionChanged() { sortBy(RadioGroup1, kOldestFirst, kNewestFirst); }

void TForm2::RadioGroup2SelectionChanged() { sortBy(RadioGroup2, kBreederAscending, kBreederDescending); }

void TForm2::RadioGroup3SelectionChanged() { sortBy(RadioGroup3, kPlateAscending, kPlateDescending); }

// The list as shown, every row of it: a list still being read is waited for.
void TForm2::BitBtn1Click()
{
    if (DBGrid1->waitUntilLoaded())
        SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {});
}

// The rows are dropped before the base class handles the close; the next activation reads the list
// afresh, so nothing is lost by it.
void TForm2::closeEvent(QCloseEvent *event)
{
    DBGrid1->clear();
    FormBase::closeEvent(event);
}
