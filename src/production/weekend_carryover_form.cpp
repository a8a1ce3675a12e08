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

TForm30::TForm30(QWidget *parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("Form30"));
    setStayOnTop(true);
    resize(1100, 720);

    QLabel *title = makeTitlePanel(QStringLiteral("Panel3"));

    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Hétvégére maradó lista: "), this);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kód: "), GroupBox1);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Bérvágás:"), GroupBox1);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Tenyésztő: "), GroupBox1);
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Cím:"), GroupBox1);
    for (LabeledEdit *e : {LabeledEdit1, LabeledEdit9, LabeledEdit3, LabeledEdit6})
        e->setReadOnly(true);
    Edit1 = plainEdit(QStringLiteral("Edit1"), GroupBox1, true);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Összes beérkezés: "), Edit1, GroupBox1);
    Edit2 = plainEdit(QStringLiteral("Edit2"), GroupBox1, true);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Eddig kiadott: "), Edit2, GroupBox1);
    FormStyle::setTextColor(Edit2, FormStyle::red);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Kiadható:"), GroupBox1,
                                   LabeledEdit::Caption::Left);
    LabeledEdit4->setReadOnly(true);
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit1, Edit2, LabeledEdit4}) {
        FormStyle::scaleFont(e, 1.3, true);
        e->setMaximumWidth(110);
    }
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), GroupBox1);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Töröl"), GroupBox1);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Nyomtat"), GroupBox1);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Hétvége"), GroupBox1);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), GroupBox2->title(), GroupBox2);
    auto *listLayout = new QVBoxLayout(GroupBox2);
    listLayout->addWidget(DBGrid2);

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

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágásra váró beszállítások"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(DBGrid1, 1);

    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm30::DBGrid1CellClick);
    guardedConnect(BitBtn1, &QPushButton::clicked, this, &TForm30::BitBtn1Click);
    guardedConnect(Button1, &QPushButton::clicked, this, &TForm30::Button1Click);
    guardedConnect(Button2, &QPushButton::clicked, this, &TForm30::Button2Click);

    Guard::run(this, [this] { FormCreate(); });
}

void TForm30::FormCreate()
{
    clearFields();
    Sql pending = Deliveries::pending();
    DBGrid1->load(pending);
    DBGrid1->fitColumns();
    loadList();
}

void TForm30::clearFields()
{
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit2, Edit1, LabeledEdit1, LabeledEdit3, LabeledEdit4,
                                                           LabeledEdit6, LabeledEdit9})
        e->clear();
}

void TForm30::loadList()
{
    Sql q = WeekendCarryoverData::list();
    DBGrid2->load(q);
    DBGrid2->fitColumns();
}

void TForm30::DBGrid1CellClick()
{
    LabeledEdit4->clear();
    LabeledEdit1->setText(DBGrid1->current(QStringLiteral("kod")));
    LabeledEdit3->setText(DBGrid1->current(QStringLiteral("tenyeszet")));
    LabeledEdit6->setText(DBGrid1->current(QStringLiteral("cim")));
    LabeledEdit9->setText(DBGrid1->current(QStringLiteral("bervagas")));
    Edit1->setText(DBGrid1->current(QStringLiteral("db")));
    const QString handedOver = Deliveries::handedOverCount(DBGrid1->current(QStringLiteral("sorsz_intra")));
    Edit2->setText(handedOver.isEmpty() ? QStringLiteral("0") : handedOver);
    bool ok1 = false, ok2 = false;
    const qint64 remaining =
        TextValues::toWholeNumber(Edit1->text(), &ok1) - TextValues::toWholeNumber(Edit2->text(), &ok2);
    if (ok1 && ok2 && remaining > 0)
        LabeledEdit4->setText(QString::number(remaining));
}

void TForm30::BitBtn1Click()
{
    WeekendCarryoverData::addLine(
        {LabeledEdit1->text(), LabeledEdit3->text(), LabeledEdit6->text(), LabeledEdit4->text(), LabeledEdit9->text()});
    loadList();
    clearFields();
}

void TForm30::Button1Click()
{
    WeekendCarryoverData::clearList();
    loadList();
}

void TForm30::Button2Click() { Reports::preview(this, QStringLiteral("hetvege.lrf"), DBGrid2->rows()); }
