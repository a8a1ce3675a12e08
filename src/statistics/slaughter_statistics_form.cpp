/*
 * Searches slaughter batches by kind and by days, shows them in a grid with their total, and saves
 * the list as a spreadsheet. The two "Keres" buttons differ only in the Days they build, from the
 * typed period or from the two pickers; search() adds the chosen kind and starts both reads.
 * Coming back to the window or closing it clears the typed period and hides the total.
 */
#include "statistics/slaughter_statistics_form.h"

#include "export/spreadsheet_save.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/reader_lane.h"
#include "statistics/total_reader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using SlaughterStatisticsData::Days;

TForm37::TForm37(QWidget *parent)
    : FormBase({.name = "Form37", .titlePanel = "Panel3", .size = {900, 680}, .options = OnTop | FixedSize}, parent)
{
    // Called here because the base constructor cannot reach the overrides of this class.
    build();
}

void TForm37::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
}

void TForm37::buildControls()
{
    // The position of the selected item is the kind handed to the queries, so the list is taken
    // from kinds() and not written out again here.
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), this, SlaughterStatisticsData::kinds());
    ComboBox1->setAccessibleName(QStringLiteral("Vágás fajtája"));
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Időszak:"), this);
    Label1 = hintLabel(QStringLiteral("Label1"), QStringLiteral("* YYYY vagy YYYY-MM vagy YYYY-MM-DD"), this);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Keres"), this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Tól: "), DateTimePicker1, this);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), this);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("-ig: "), DateTimePicker2, this);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Keres"), this);
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Összesen: "), this);
    // GroupBox1 must be made and titled before this, since the reader puts its label in the box
    // and describes it by the title.
    m_total = new TotalReader(QStringLiteral("Label2"), GroupBox1);
    Label2 = m_total->label();
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("XLS mentés"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágások"), this);
    // A year's rows and its total are each a whole scan of the batches: side by side, not one after the
    // other, and never behind another window's list.
    DBGrid1->setReaderLane(std::make_shared<ReaderLane>(QStringLiteral("SlaughterStatisticsRows")));
    // The lane is set while the form is being built, before a search can start the first read.
    m_total->setLane(std::make_shared<ReaderLane>(QStringLiteral("SlaughterStatisticsTotal")));
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QString());
}

void TForm37::buildLayout()
{
    auto *search = new QGridLayout;
    search->addWidget(ComboBox1, 0, 0, 1, 2);
    search->addWidget(LabeledEdit1->block(), 1, 0);
    search->addWidget(Button1, 1, 1, Qt::AlignBottom);
    search->addWidget(Label1, 2, 0, 1, 2);
    auto *range = new QHBoxLayout;
    range->addWidget(Label3);
    range->addWidget(DateTimePicker1);
    range->addWidget(Label4);
    range->addWidget(DateTimePicker2);
    range->addWidget(Button2);
    search->addLayout(range, 3, 0, 1, 2);
    // Giving the box as parent installs the layout on it, so Label2 is placed inside the frame.
    auto *total = new QVBoxLayout(GroupBox1);
    total->addWidget(Label2);
    auto *side = new QVBoxLayout;
    side->addWidget(GroupBox1, 1);
    side->addWidget(BitBtn1);
    auto *top = new QHBoxLayout;
    top->addLayout(search);
    top->addSpacing(24);
    top->addLayout(side, 1);
    stackRows({{top}, {DBGrid1, 1}});
}

void TForm37::connectHandlers()
{
    connectClicks(
        this,
        {{Button1, &TForm37::Button1Click}, {Button2, &TForm37::Button2Click}, {BitBtn1, &TForm37::BitBtn1Click}});
    // Enter in "Időszak:" (LabeledEdit1KeyDown) searches the period, never the range.
    guardedConnect(LabeledEdit1, &QLineEdit::returnPressed, this, &TForm37::Button1Click);
    guardedConnect(this, &FormBase::userActivated, this, &TForm37::FormActivate);
}

// The user came back to the window: a new period to type, no total; the list stays.
void TForm37::FormActivate()
{
    // The focus is set first, so the user can type the next period at once without a click.
    LabeledEdit1->setFocus();
    m_total->hide();
    LabeledEdit1->clear();
}

void TForm37::closeEvent(QCloseEvent *event)
{
    // The fields are reset before the base class handles the close.
    m_total->hide();
    LabeledEdit1->clear();
    FormBase::closeEvent(event);
}

void TForm37::search(const Days &days)
{
    // Read once, so the list and the total are asked for the same kind even though they run apart.
    const int kind = ComboBox1->currentIndex();
    // The statement is built now and moved into the lambda. The background read therefore touches
    // no control, and later changes to the form do not alter a search already started.
    DBGrid1->loadInBackground(
        [rows = SlaughterStatisticsData::rows(kind, days)](QSqlDatabase db) { return rows.run(db); });
    // The name has to equal the alias given to the sum in total(), as the reader finds its value
    // by column name.
    m_total->start([total = SlaughterStatisticsData::total(kind, days)](QSqlDatabase db) { return total.run(db); },
                   QStringLiteral("osszesdb"));
    LabeledEdit1->setFocus();
}

void TForm37::Button1Click() { search(Days::period(LabeledEdit1->text())); }

void TForm37::Button2Click() { search(Days::range(DateTimePicker1->date(), DateTimePicker2->date())); }

void TForm37::BitBtn1Click()
{
    // The save needs the complete list, so it waits for a load in progress and gives up when that
    // yields none.
    if (!DBGrid1->waitUntilLoaded())
        return;
    SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {.appendXls = true, .messageWithFileName = true});
}
