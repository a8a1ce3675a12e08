/*
 * Lists deliveries and shows, for the chosen one, its batches beside the delivered and handed-over
 * totals. Opening, both searches and "Töröl" differ just in the statement they load into DBGrid1.
 * Choosing a row there fills DBGrid2, the two totals and the three m_ fields. Printing reads those
 * again instead of querying, so a delivery has to be chosen before the sheet has anything to show.
 */
#include "production/slaughter_tracking_form.h"

#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "printing/reports.h"
#include "production/deliveries.h"
#include "production/slaughter_tracking_data.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm17::TForm17(QWidget *parent)
    : FormBase({.name = "Form17", .titlePanel = "Panel2", .size = {1180, 760}, .options = OnTop}, parent)
{
    // Called here because the overrides of this class can be reached only once FormBase is
    // constructed; a virtual call from the base constructor would not get to them.
    build();
}

// Opening shows what "Töröl" shows: every delivery, no totals, empty searches.
void TForm17::FormCreate() { BitBtn4Click(); }

void TForm17::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Vágási adatok részletezése: "), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), GroupBox1->title(), GroupBox1);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral("Keresés - szállítólevélszámra:"), GroupBox1);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Szállítólevél száma:"), GroupBox2);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Keres"), GroupBox2);
    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral("Keresés - dátumra:"), GroupBox1);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Dátum:"), GroupBox3);
    Label5 = hintLabel(QStringLiteral("Label5"), QStringLiteral("YYYY-MM-DD"), GroupBox3);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Keres"), GroupBox3);

    // The value labels are made before their captions, since captionLabel takes the label it
    // describes. The texts stay empty until a delivery is chosen.
    Label4 = valueLabel(QStringLiteral("Label4"), QString(), GroupBox1);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Beérkezett összesen:"), Label4, GroupBox1);
    Label1 = valueLabel(QStringLiteral("Label1"), QString(), GroupBox1);
    for (QLabel *value : {Label4, Label1})
        FormStyle::setTextColor(value, FormStyle::red);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Levágott összesen:"), Label1, GroupBox1);
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("Töröl"), GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Nyomtat"), GroupBox1);

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Beszállítások"), this);
}

void TForm17::buildLayout()
{
    auto *byId = new QVBoxLayout(GroupBox2);
    byId->addWidget(LabeledEdit1->block());
    byId->addWidget(BitBtn3);
    auto *byDay = new QVBoxLayout(GroupBox3);
    byDay->addWidget(LabeledEdit2->block());
    byDay->addWidget(Label5);
    byDay->addWidget(BitBtn2);

    auto *side = new QVBoxLayout;
    side->addWidget(GroupBox2);
    side->addWidget(GroupBox3);
    auto *totals = new QGridLayout;
    totals->addWidget(Label3, 0, 0);
    totals->addWidget(Label4, 0, 1);
    totals->addWidget(Label2, 1, 0);
    totals->addWidget(Label1, 1, 1);
    side->addLayout(totals);
    side->addWidget(BitBtn4);
    side->addWidget(BitBtn1);
    side->addStretch(1);
    auto *details = new QHBoxLayout(GroupBox1);
    details->addWidget(DBGrid2, 1);
    details->addLayout(side);

    stackRows({{GroupBox1, 1}, {DBGrid1, 1}});
}

void TForm17::connectHandlers()
{
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm17::DBGrid1CellClick);
    connectClicks(this, {{BitBtn3, &TForm17::BitBtn3Click},
                         {BitBtn2, &TForm17::BitBtn2Click},
                         {BitBtn4, &TForm17::BitBtn4Click},
                         {BitBtn1, &TForm17::BitBtn1Click}});
    // The choice follows the row a key lands on, as it follows a click.
    guardedConnect(DBGrid1, &DataGrid::keyReleased, this, &TForm17::DBGrid1CellClick);
}

void TForm17::DBGrid1CellClick()
{
    const QString id = DBGrid1->current(QStringLiteral("sorsz_intra"));
    // Kept apart from the grid, because a later search replaces the rows of DBGrid1 while the
    // batches in DBGrid2 stay; the sheet then still has the values that belong to its batches.
    m_arrival = DBGrid1->current(QStringLiteral("datum"));
    m_pens = DBGrid1->current(QStringLiteral("szallas"));
    m_delivered = DBGrid1->current(QStringLiteral("db"));
    DBGrid2->loadAndFit(SlaughterTrackingData::batches(id));
    Label4->setText(m_delivered);
    Label4->setVisible(true);
    // The total comes from Deliveries, not from adding up the rows of DBGrid2. BitBtn1Click prints
    // this label's text, so whatever is set here also reaches the sheet.
    Label1->setText(Deliveries::handedOverCount(id));
    Label1->setVisible(true);
}

void TForm17::BitBtn3Click()
{
    // The typed text is copied into the lambda before loading starts, so the background reader
    // does not touch the widget. The query has to run on the connection handed in, as a Qt
    // database connection belongs to one thread.
    DBGrid1->loadInBackground(
        [id = LabeledEdit1->text()](QSqlDatabase db) { return SlaughterTrackingData::deliveriesWithId(id, db); });
}

void TForm17::BitBtn2Click()
{
    // A partly typed day widens the search: "2024-05-1" finds the 10th to the 19th of May.
    DBGrid1->loadInBackground(
        [day = LabeledEdit2->text()](QSqlDatabase db) { return SlaughterTrackingData::deliveriesOfDay(day, db); });
}

void TForm17::BitBtn4Click()
{
    // The totals describe a chosen delivery, and a fresh list has none yet. They are hidden, not
    // emptied; DBGrid1CellClick sets and shows them again.
    Label4->setVisible(false);
    Label1->setVisible(false);
    DBGrid1->loadInBackground([](QSqlDatabase db) { return SlaughterTrackingData::allDeliveries(db); });
    LabeledEdit1->clear();
    LabeledEdit2->clear();
}

void TForm17::BitBtn1Click()
{
    // "osszesen" is the count handed over and "bedb" the count delivered. These names are the ones
    // the template receives, so renaming one here means changing "vagas.lrf" as well.
    Reports::preview(this, QStringLiteral("vagas.lrf"), DBGrid2->rows(),
                     {{QStringLiteral("osszesen"), Label1->text()},
                      {QStringLiteral("bdatum"), m_arrival},
                      {QStringLiteral("szallas"), m_pens},
                      {QStringLiteral("bedb"), m_delivered}});
}
