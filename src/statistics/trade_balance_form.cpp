/*
 * Queries purchases for a typed period, lists them in a grid and saves the list as a spreadsheet.
 * The button and Enter both lead to Button1Click, which loads the grid in the background; saving
 * then works on the rows the grid holds.
 */
#include "statistics/trade_balance_form.h"

#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "statistics/authority_exports_data.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm36::TForm36(QWidget *parent) : FormBase({.name = "Form36", .titlePanel = "Panel3", .size = {860, 620}}, parent)
{
    // The form is built from its own constructor, where its overrides can already be reached.
    build();
}

void TForm36::buildControls()
{
    Edit1 = plainEdit(QStringLiteral("Edit1"), this);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Év és hónap: "), Edit1, this);
    Label2 = hintLabel(QStringLiteral("Label2"), QStringLiteral("* YYYY vagy YYYY-MM vagy YYYY-MM-DD"), this);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Lekérdez"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("XLS mentés"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Saját beszállítások megyénként"), this);
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QString());
}

void TForm36::buildLayout()
{
    auto *query = new QHBoxLayout;
    query->addWidget(Label1);
    query->addWidget(Edit1);
    query->addWidget(Label2);
    query->addWidget(Button1);
    query->addStretch(1);
    query->addWidget(BitBtn2);
    stackRows({{query}, {DBGrid1, 1}});
}

void TForm36::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm36::Button1Click}, {BitBtn2, &TForm36::BitBtn2Click}});
    // Enter in the period (Edit1KeyDown) queries as "Lekérdez" does.
    guardedConnect(Edit1, &QLineEdit::returnPressed, this, &TForm36::Button1Click);
    guardedConnect(this, &FormBase::userActivated, this, &TForm36::FormActivate);
}

// The period is ready for typing whenever the user returns; its text and the list are kept.
void TForm36::FormActivate() { Edit1->setFocus(); }

void TForm36::closeEvent(QCloseEvent *event)
{
    // The list and the period are emptied before the base class handles the close.
    DBGrid1->clear();
    Edit1->clear();
    FormBase::closeEvent(event);
}

void TForm36::Button1Click()
{
    // The text is copied at the press, because the lambda runs in the background, where a widget
    // must not be read.
    DBGrid1->loadInBackground(
        [period = Edit1->text()](QSqlDatabase db) { return AuthorityExportsData::tradeBalance(period, db); });
}

void TForm36::BitBtn2Click()
{
    // A load in progress is waited for, and nothing is saved if it brings no list.
    if (!DBGrid1->waitUntilLoaded())
        return;
    SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {.appendXls = true, .messageWithFileName = true});
}
