/*
 * Carries a delivery from the pending grid into the shared weekend list. A click fills the
 * read-only fields and works out how many animals are still to be handed over; "Rögzít" then
 * writes those fields as a line of the list. The fields are the only link between the two steps,
 * so whatever they show is what gets stored. Printing takes its rows from the list grid.
 */
#include "production/weekend_carryover_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "printing/reports.h"
#include "production/deliveries.h"
#include "production/weekend_carryover_data.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm30::TForm30(QWidget *parent)
    : FormBase({.name = "Form30", .titlePanel = "Panel3", .size = {1100, 720}, .options = OnTop}, parent)
{
    // Called from this class's own constructor, so the overrides of TForm30 are the ones that
    // virtual calls reach.
    build();
}

void TForm30::FormCreate()
{
    clearFields();
    // The pending deliveries are loaded only here. Recording a line or emptying the list refreshes
    // the weekend grid alone.
    DBGrid1->loadAndFit(Deliveries::pending());
    loadList();
}

void TForm30::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Hétvégére maradó lista: "), this);
    QWidget *g = GroupBox1;
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kód: "), g);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Bérvágás:"), g);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Tenyésztő: "), g);
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Cím:"), g);
    // Read-only, because these values are copied from the clicked delivery and go into the list
    // unchanged.
    for (LabeledEdit *e : {LabeledEdit1, LabeledEdit9, LabeledEdit3, LabeledEdit6})
        e->setReadOnly(true);
    Edit1 = plainEdit(QStringLiteral("Edit1"), g, true);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Összes beérkezés: "), Edit1, g);
    Edit2 = plainEdit(QStringLiteral("Edit2"), g, true);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Eddig kiadott: "), Edit2, g);
    FormStyle::setTextColor(Edit2, FormStyle::red);
    LabeledEdit4 =
        new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Kiadható:"), g, LabeledEdit::Caption::Left);
    LabeledEdit4->setReadOnly(true);
    // The element type is spelled out because the list mixes QLineEdit and LabeledEdit pointers,
    // from which the compiler cannot deduce a common type.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit1, Edit2, LabeledEdit4}) {
        FormStyle::scaleFont(e, 1.3, true);
        e->setMaximumWidth(110);
    }
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), g);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Töröl"), g);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Nyomtat"), g);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Hétvége"), g);
    // The grid takes its caption from the group's title, so GroupBox2 has to be created first.
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), GroupBox2->title(), GroupBox2);

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágásra váró beszállítások"), this);
}

void TForm30::buildLayout()
{
    (new QVBoxLayout(GroupBox2))->addWidget(DBGrid2);
    auto *fields = new QGridLayout;
    fields->addWidget(LabeledEdit1->block(), 0, 0);
    fields->addWidget(LabeledEdit9->block(), 0, 1);
    fields->addWidget(LabeledEdit3->block(), 1, 0, 1, 2);
    fields->addWidget(LabeledEdit6->block(), 2, 0, 1, 2);
    fields->addWidget(Label2, 3, 0);
    fields->addWidget(Edit1, 3, 1);
    fields->addWidget(Label1, 4, 0);
    fields->addWidget(Edit2, 4, 1);
    fields->addWidget(LabeledEdit4->block(), 5, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(buttons);
    left->addStretch(1);
    auto *groupLayout = new QHBoxLayout(GroupBox1);
    groupLayout->addLayout(left);
    groupLayout->addWidget(GroupBox2, 1);

    stackRows({{GroupBox1, 1}, {DBGrid1, 1}});
}

void TForm30::connectHandlers()
{
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm30::DBGrid1CellClick);
    connectClicks(
        this,
        {{BitBtn1, &TForm30::BitBtn1Click}, {Button1, &TForm30::Button1Click}, {Button2, &TForm30::Button2Click}});
}

void TForm30::clearFields()
{
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit2, Edit1, LabeledEdit1, LabeledEdit3, LabeledEdit4,
                                                           LabeledEdit6, LabeledEdit9})
        e->clear();
}

// Reads the whole list again, so lines added at other workstations show up as well.
void TForm30::loadList() { DBGrid2->loadAndFit(WeekendCarryoverData::list()); }

void TForm30::DBGrid1CellClick()
{
    // Emptied first, because it is filled again only when something remains; otherwise the figure
    // of the previously clicked delivery would stay beside the new one.
    LabeledEdit4->clear();
    // Has to come before the subtraction below, which reads the delivery's count back from Edit1.
    DBGrid1->showCurrentIn({{LabeledEdit1, "kod"},
                            {LabeledEdit3, "tenyeszet"},
                            {LabeledEdit6, "cim"},
                            {LabeledEdit9, "bervagas"},
                            {Edit1, "db"}});
    const QString handedOver = Deliveries::handedOverCount(DBGrid1->current(QStringLiteral("sorsz_intra")));
    // An empty result counts as nothing handed over. Written as "0" it converts cleanly, so the
    // full count of the delivery remains.
    Edit2->setText(handedOver.isEmpty() ? QStringLiteral("0") : handedOver);
    bool ok1 = false, ok2 = false;
    const qint64 remaining =
        TextValues::toWholeNumber(Edit1->text(), &ok1) - TextValues::toWholeNumber(Edit2->text(), &ok2);
    // With 120 arrived and 45 handed over the field shows 75. With 120 handed over the difference
    // is 0 and the field stays empty, as it does when either text is not a whole number.
    if (ok1 && ok2 && remaining > 0)
        LabeledEdit4->setText(QString::number(remaining));
}

void TForm30::BitBtn1Click()
{
    // The values follow the member order of Line, and the count stored is the remaining one, not
    // the delivery's total. All members are QString, so the compiler would not notice two swapped
    // fields.
    WeekendCarryoverData::addLine(
        {LabeledEdit1->text(), LabeledEdit3->text(), LabeledEdit6->text(), LabeledEdit4->text(), LabeledEdit9->text()});
    loadList();
    // Clearing after the insert means the next line starts with a new click in the pending grid.
    clearFields();
}

void TForm30::Button1Click()
{
    WeekendCarryoverData::clearList();
    // Only the weekend grid is read again; the chosen delivery stays in the fields and can still
    // be recorded.
    loadList();
}

// The report gets the rows of the list grid; list() is not called again here.
void TForm30::Button2Click() { Reports::preview(this, QStringLiteral("hetvege.lrf"), DBGrid2->rows()); }
