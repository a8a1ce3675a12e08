/*
 * Fills a window with the check log beside an entry group and a print group, and joins them to the
 * statements in StunnerChecksData. On creation it proposes a voltage and a current, sets today's
 * date and loads the log. A click on BitBtn2 writes the fields as one row, reads the log again and
 * proposes fresh readings; BitBtn1 hands a range of rows to the report preview. loadLog() is the
 * shared way back to the grid after a record, a navigator refresh and a return to the window.
 */
#include "checks/stunner_check_form.h"

#include "checks/proposed_readings.h"
#include "checks/stunner_checks_data.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "printing/reports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm56::TForm56(QWidget *parent)
    : FormBase({.name = "Form56", .size = {1000, 560}, .options = OnTop | FixedSize}, parent)
{
    // Run from this constructor because virtual calls made while FormBase is being constructed
    // would not reach this class's overrides.
    build();
}

// Writes into the edits, the date picker and the grid, so buildControls() must have run first.
void TForm56::FormCreate()
{
    proposeReadings();
    DateTimePicker1->setDate(QDate::currentDate());
    loadLog();
}

void TForm56::buildControls()
{
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Ellenőrzések"), this);
    // Hidden rather than left out of the query, because the navigator below is given the ID column
    // by name.
    DBGrid1->setHiddenColumns({QStringLiteral("ID")});
    DBNavigator1 = new DbNavigator(
        QStringLiteral("DBNavigator1"), DBGrid1,
        {QStringLiteral("kabito"),
         QStringLiteral("ID"),
         {QStringLiteral("datum"), QStringLiteral("frekvencia"), QStringLiteral("feszultseg"), QStringLiteral("aramer"),
          QStringLiteral("fenyhang"), QStringLiteral("kabmertek")}},
        {DbNavigator::Insert, DbNavigator::Delete, DbNavigator::Edit, DbNavigator::Post, DbNavigator::Refresh},
        Qt::Vertical, this);
    DBNavigator1->setRefresh([this] { loadLog(); });

    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Rögzítés "), this);
    QWidget *g = GroupBox1;
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), g, QStringLiteral("yyyy-MM-dd"));
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral("Dátum:"), DateTimePicker1, g);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Frekvencia (Hz):"), g);
    // Set once here and left alone by proposeReadings(), so a frequency the checker changes stays
    // for the next record.
    LabeledEdit1->setText(QStringLiteral("50"));
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Feszültség (VOLT):"), g);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Áramerősség (AMPER):"), g);
    // BitBtn2Click() stores the chosen words themselves, so rewording an entry here makes new rows
    // differ from old ones.
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), g, {QStringLiteral("igen"), QStringLiteral("nem")});
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Fény és hangjelzés:"), ComboBox1, g);
    ComboBox2 =
        namedComboBox(QStringLiteral("ComboBox2"), g, {QStringLiteral("megfelelő"), QStringLiteral("nem megfelelő")});
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Kábitás mértéke:"), ComboBox2, g);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Rögzít"), g);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Nyomtatás"), this);
    g = GroupBox2;
    Edit1 = plainEdit(QStringLiteral("Edit1"), g);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Dátum:"), Edit1, g);
    Label4 = namedLabel(QStringLiteral("Label4"), QStringLiteral("-tól:"), g);
    Edit2 = plainEdit(QStringLiteral("Edit2"), g);
    Label5 = namedLabel(QStringLiteral("Label5"), QStringLiteral("-ig:"), g);
    // Label5 is not tied to this edit and says only "-ig:", so the edit carries a fuller name for
    // screen readers.
    Edit2->setAccessibleName(QStringLiteral("Dátum -ig:"));
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Nyomtat"), g);
}

void TForm56::buildLayout()
{
    auto *entry = new QGridLayout(GroupBox1);
    entry->addWidget(Label6, 0, 0);
    entry->addWidget(DateTimePicker1, 1, 0);
    entry->addWidget(LabeledEdit1->block(), 2, 0);
    entry->addWidget(LabeledEdit2->block(), 3, 0);
    entry->addWidget(LabeledEdit3->block(), 4, 0);
    entry->addWidget(Label1, 5, 0);
    entry->addWidget(ComboBox1, 6, 0);
    entry->addWidget(Label2, 7, 0);
    entry->addWidget(ComboBox2, 8, 0);
    entry->addWidget(BitBtn2, 9, 0);

    auto *print = new QGridLayout(GroupBox2);
    print->addWidget(Label3, 0, 0);
    print->addWidget(Edit1, 0, 1);
    print->addWidget(Label4, 0, 2);
    print->addWidget(Edit2, 1, 1);
    print->addWidget(Label5, 1, 2);
    print->addWidget(BitBtn1, 2, 1);

    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox1);
    right->addWidget(GroupBox2);
    right->addStretch(1);
    auto *row = new QHBoxLayout;
    // The stretch of 1 gives the grid the width that the navigator and the groups leave over.
    row->addWidget(DBGrid1, 1);
    row->addWidget(DBNavigator1);
    row->addLayout(right);
    stackRows({{row, 1}});
}

void TForm56::connectHandlers()
{
    connectClicks(this, {{BitBtn2, &TForm56::BitBtn2Click}, {BitBtn1, &TForm56::BitBtn1Click}});
    guardedConnect(this, &FormBase::userActivated, this, &TForm56::FormActivate);
}

void TForm56::proposeReadings()
{
    LabeledEdit2->setText(ProposedReadings::voltage());
    LabeledEdit3->setText(ProposedReadings::current());
}

void TForm56::loadLog() { DBGrid1->loadAndFit(StunnerChecksData::log()); }

// What the checker typed stays: a reading half written down survives a look at another window.
void TForm56::FormActivate() { loadLog(); }

// An exception from record() skips both steps after it, so the typed readings stay for another
// try.
void TForm56::BitBtn2Click()
{
    // Check is filled by position and its fields are all QString, so a swapped pair would compile
    // and land in the wrong columns.
    StunnerChecksData::record({TextValues::dbDate(DateTimePicker1->date()), LabeledEdit1->text(), LabeledEdit2->text(),
                               LabeledEdit3->text(), ComboBox1->currentText(), ComboBox2->currentText()});
    loadLog();
    proposeReadings();
}

void TForm56::BitBtn1Click()
{
    // The same two texts bound the query and go to the report as kdatum and vdatum.
    Sql rows = StunnerChecksData::printRange(Edit1->text(), Edit2->text());
    Reports::preview(this, QStringLiteral("kabito.lrf"), ReportRows(rows),
                     {{QStringLiteral("kdatum"), Edit1->text()}, {QStringLiteral("vdatum"), Edit2->text()}});
}
