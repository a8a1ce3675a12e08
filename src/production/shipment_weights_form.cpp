#include "production/shipment_weights_form.h"

#include "forms/data_grid.h"
#include "forms/guarded.h"
#include "forms/labeled_edit.h"
#include "production/shipment_weights_data.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm35::TForm35(QWidget *parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("Form35"));
    setWindowTitle(QStringLiteral("Szállítmány súlyok rögzítése"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setStayOnTop(true);
    Panel3 = makeTitlePanel(QStringLiteral("Panel3"));

    const auto readOnly = [this](const char *name, const QString &caption) {
        auto *edit = new LabeledEdit(QString::fromLatin1(name), caption, this);
        edit->setReadOnly(true);
        return edit;
    };
    LabeledEdit1 = readOnly("LabeledEdit1", QStringLiteral("ID:"));
    LabeledEdit2 = readOnly("LabeledEdit2", QStringLiteral("Dátum:"));
    LabeledEdit3 = readOnly("LabeledEdit3", QStringLiteral("Sorszám/INTRA:"));
    LabeledEdit4 = readOnly("LabeledEdit4", QStringLiteral("Tenyészet:"));
    LabeledEdit5 = readOnly("LabeledEdit5", QStringLiteral("Cím:"));
    LabeledEdit6 = readOnly("LabeledEdit6", QStringLiteral("Mennyisége:"));
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Tömeg:"), this);
    QFont large = LabeledEdit7->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    LabeledEdit7->setFont(large);
    LabeledEdit7->setStyleSheet(QStringLiteral("QLineEdit { color: navy; }"));
    Button1 = new QPushButton(QStringLiteral("Frissít"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumHeight(LabeledEdit7->sizeHint().height());

    auto *gridPanel = new QFrame(this);
    gridPanel->setFrameShape(QFrame::Panel);
    gridPanel->setFrameShadow(QFrame::Sunken);
    DBGrid1 = new DataGrid(gridPanel);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *gridLayout = new QVBoxLayout(gridPanel);
    gridLayout->setContentsMargins(2, 2, 2, 2);
    gridLayout->addWidget(DBGrid1);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->addWidget(LabeledEdit1->block(), 0, 0);
    fields->addWidget(LabeledEdit2->block(), 0, 1);
    fields->addWidget(LabeledEdit3->block(), 0, 2);
    fields->addWidget(LabeledEdit4->block(), 1, 0);
    fields->addWidget(LabeledEdit5->block(), 1, 1);
    fields->addWidget(LabeledEdit6->block(), 1, 2);
    fields->addWidget(LabeledEdit7->block(), 2, 0, 1, 2);
    fields->addWidget(Button1, 2, 2, Qt::AlignBottom);
    fields->setColumnStretch(0, 1);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel3);
    layout->addLayout(fields);
    layout->addWidget(gridPanel, 1);
    setFixedSize(820, 640);

    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm35::DBGrid1CellClick);
    guardedConnect(Button1, &QPushButton::clicked, this, &TForm35::Button1Click);
    guardedConnect(LabeledEdit7, &QLineEdit::returnPressed, this, &TForm35::Button1Click);
    guardedConnect(this, &FormBase::userActivated, this, &TForm35::FormActivate);
}

void TForm35::emptyEdits()
{
    for (LabeledEdit *edit :
         {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6, LabeledEdit7})
        edit->clear();
}

// The user came back to the window: the list afresh, nothing chosen.
void TForm35::FormActivate()
{
    Sql rows = ShipmentWeightsData::deliveries();
    DBGrid1->load(rows);
    DBGrid1->fitColumns();
    emptyEdits();
}

void TForm35::DBGrid1CellClick()
{
    LabeledEdit1->setText(DBGrid1->current(QStringLiteral("ID")));
    LabeledEdit2->setText(DBGrid1->current(QStringLiteral("datum")));
    LabeledEdit3->setText(DBGrid1->current(QStringLiteral("sorsz_intra")));
    LabeledEdit4->setText(DBGrid1->current(QStringLiteral("tenyeszet")));
    LabeledEdit5->setText(DBGrid1->current(QStringLiteral("cim")));
    LabeledEdit6->setText(DBGrid1->current(QStringLiteral("db")));
    LabeledEdit7->setText(DBGrid1->current(QStringLiteral("kg")));
}

void TForm35::Button1Click()
{
    ShipmentWeightsData::setWeight(LabeledEdit1->text(), LabeledEdit7->text());
    FormActivate();
}
