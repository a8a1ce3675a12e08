/*
 * Shows deliveries in a grid beside their total and saves the list as a spreadsheet. Opening the
 * window and pressing "Keres" both end in search(), which gives one optional day range to two
 * reads, one filling the grid and one the total. Saving takes the rows the grid holds, so it
 * follows the last search and not the days now set in the pickers.
 */
#include "statistics/infected_areas_form.h"

#include "core/text_values.h"
#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "statistics/total_reader.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using AuthorityExportsData::DayRange;

TForm58::TForm58(QWidget *parent)
    : FormBase({.name = "Form58",
                .caption = "Igazolással rendelkező beszállítások a fertőzött területekről",
                .size = {860, 620}},
               parent)
{
    // The overrides of this class cannot be reached while the base constructor runs, so the form
    // is built from here.
    build();
}

// Opening lists every certified delivery from infected areas and their total over all time.
void TForm58::FormCreate()
{
    // Today is only a starting value for the pickers; the first search passes no range, so these
    // days limit nothing until "Keres" is pressed.
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    search(std::nullopt);
}

void TForm58::buildControls()
{
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("-tól:"), DateTimePicker1, this);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), this);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("-ig: "), DateTimePicker2, this);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Keres"), this);
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Összesen:"), this);
    // The reader makes its label inside GroupBox1 and takes the box's title for it, so the box has
    // to exist first. Label3 is that same label, kept for the layout.
    m_total = new TotalReader(QStringLiteral("Label3"), GroupBox1);
    Label3 = m_total->label();
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("XLS mentés"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Beszállítások fertőzött területekről"), this);
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QString());
}

void TForm58::buildLayout()
{
    // The pickers carry their captions after them: "<day> -tól:", "<day> -ig: ".
    auto *range = new QHBoxLayout;
    range->addWidget(DateTimePicker1);
    range->addWidget(Label1);
    range->addWidget(DateTimePicker2);
    range->addWidget(Label2);
    range->addWidget(Button1);
    range->addStretch(1);
    auto *total = new QVBoxLayout(GroupBox1);
    total->addWidget(Label3);
    auto *top = new QHBoxLayout;
    top->addLayout(range, 1);
    top->addWidget(GroupBox1);
    top->addWidget(BitBtn1, 0, Qt::AlignBottom);
    stackRows({{top}, {DBGrid1, 1}});
}

void TForm58::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm58::Button1Click}, {BitBtn1, &TForm58::BitBtn1Click}});
}

void TForm58::search(const std::optional<DayRange> &range)
{
    // Both lambdas hold their own copy of the range, because the one Button1Click passes is a
    // temporary that is gone when a read runs later.
    DBGrid1->loadInBackground([range](QSqlDatabase db) { return AuthorityExportsData::infectedAreaRows(range, db); });
    m_total->start([range](QSqlDatabase db) { return AuthorityExportsData::infectedAreaTotal(range, db); },
                   QStringLiteral("osszesdb"));
}

void TForm58::Button1Click()
{
    search(DayRange{TextValues::dbDate(DateTimePicker1->date()), TextValues::dbDate(DateTimePicker2->date())});
}

void TForm58::BitBtn1Click()
{
    // Without a finished list there is nothing to write, so a false result ends the save before
    // the file dialog is used.
    if (!DBGrid1->waitUntilLoaded())
        return;
    SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {.appendXls = true, .messageWithFileName = true});
}
