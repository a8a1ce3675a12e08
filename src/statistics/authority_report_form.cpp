/*
 * Shows the deliveries of a range of days in a grid and saves the loaded rows as an XLSX file. The
 * two date pickers are the search's input: the search button hands their days to
 * AuthorityExportsData::authorityReport, which the grid runs in the background. The save button
 * waits for that load and writes the rows the grid then holds. buildLayout and connectHandlers use
 * the widgets that buildControls creates, so they have to run after it.
 */
#include "statistics/authority_report_form.h"

#include "core/text_values.h"
#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "statistics/authority_exports_data.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using SpreadsheetExport::Format;

TForm59::TForm59(QWidget *parent) : FormBase({.name = "Form59", .titlePanel = "Panel5", .size = {1180, 680}}, parent)
{
    build();
}

void TForm59::FormCreate()
{
    // Both ends start on the current day, so a search with the pickers untouched covers just
    // today.
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
}

void TForm59::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Dátum:"), this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("- tól:"), DateTimePicker1, GroupBox1);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), GroupBox1);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("-ig:"), DateTimePicker2, GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Keresés"), GroupBox1);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("XLS mentés"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("NéBiH beszállítás feladás"), this);
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, Format::Xlsx, QStringLiteral("xlsx"));
}

void TForm59::buildLayout()
{
    // The pickers carry their captions after them: "<day> - tól:", "<day> -ig:".
    auto *range = new QHBoxLayout(GroupBox1);
    range->addWidget(DateTimePicker1);
    range->addWidget(Label1);
    range->addWidget(DateTimePicker2);
    range->addWidget(Label2);
    range->addWidget(BitBtn1);
    auto *top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addStretch(1);
    top->addWidget(BitBtn2, 0, Qt::AlignBottom);
    stackRows({{top}, {DBGrid1, 1}});
}

void TForm59::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm59::BitBtn1Click}, {BitBtn2, &TForm59::BitBtn2Click}});
}

void TForm59::BitBtn1Click()
{
    // The days are read on the click and captured by value as database texts. The loader works
    // from this copy and the connection it is handed, so it touches no widget, and moving a picker
    // later does not alter a running search.
    DBGrid1->loadInBackground([range = AuthorityExportsData::DayRange{TextValues::dbDate(DateTimePicker1->date()),
                                                                      TextValues::dbDate(DateTimePicker2->date())}](
                                  QSqlDatabase db) { return AuthorityExportsData::authorityReport(range, db); });
}

void TForm59::BitBtn2Click()
{
    // Saving during a load would write a partial list, so the rows are taken after the wait. When
    // it returns false, saveAs is not reached.
    if (!DBGrid1->waitUntilLoaded())
        return;
    SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(),
                              {.format = Format::Xlsx, .messageWithFileName = true});
}
