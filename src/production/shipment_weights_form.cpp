/*
 * Lists the deliveries in a grid and lets the user type and store the weight of one of them. A
 * click copies the row into the edits, and from then on LabeledEdit1 holds the ID that tells
 * Button1Click which delivery to change. Storing and coming back to the window both empty the
 * edits, so a row has to be clicked again before the next weight can be stored.
 */
#include "production/shipment_weights_form.h"

#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/labeled_edit.h"
#include "production/shipment_weights_data.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm35::TForm35(QWidget *parent)
    : FormBase({.name = "Form35",
                .caption = "Szállítmány súlyok rögzítése",
                .titlePanel = "Panel3",
                .size = {820, 640},
                .options = OnTop | FixedSize | CloseOnly},
               parent)
{
    build();
}

void TForm35::buildControls()
{
    // The fields copied from the row can't be typed in. For LabeledEdit1 this matters most,
    // because its text is the key of the update.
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
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Frissít"), this);
    // Comes after setFont, since the size hint follows the enlarged font; the button then stands
    // as tall as the edit.
    Button1->setMinimumHeight(LabeledEdit7->sizeHint().height());
    gridPanel = new QFrame(this);
    gridPanel->setFrameShape(QFrame::Panel);
    gridPanel->setFrameShadow(QFrame::Sunken);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QString(), gridPanel);
}

void TForm35::buildLayout()
{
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
    // Aligned to the bottom of the cell, so that the button lines up with the edit and not with
    // the caption in its block.
    fields->addWidget(Button1, 2, 2, Qt::AlignBottom);
    for (int column = 0; column < 3; ++column)
        fields->setColumnStretch(column, 1);
    stackRows({{fields}, {gridPanel, 1}});
}

void TForm35::connectHandlers()
{
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm35::DBGrid1CellClick);
    guardedConnect(Button1, &QPushButton::clicked, this, &TForm35::Button1Click);
    // Enter stores just as the button does, so weights can be entered without leaving the
    // keyboard.
    guardedConnect(LabeledEdit7, &QLineEdit::returnPressed, this, &TForm35::Button1Click);
    guardedConnect(this, &FormBase::userActivated, this, &TForm35::FormActivate);
}

void TForm35::emptyEdits()
{
    for (LabeledEdit *edit :
         {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6, LabeledEdit7})
        edit->clear();
}

// The user came back to the window: the list afresh, read in the background, with the row the user was
// on current again once it is read; nothing chosen.
void TForm35::FormActivate()
{
    // Taken before the load starts, because the load replaces the rows and with them the current
    // one.
    const QString id = DBGrid1->current(QStringLiteral("ID"));
    // The query has to run on the connection handed in: a Qt database connection may be used only
    // in the thread it belongs to.
    DBGrid1->loadInBackground([](QSqlDatabase db) { return ShipmentWeightsData::deliveries(db); });
    // Connected for one load only. A lasting connection would pile up with each activation, and
    // older IDs would go on moving the current row after later loads.
    if (!id.isEmpty())
        connect(
            DBGrid1, &DataGrid::loaded, this, [this, id] { DBGrid1->makeCurrent(QStringLiteral("ID"), id); },
            Qt::SingleShotConnection);
    emptyEdits();
}

void TForm35::DBGrid1CellClick()
{
    // The names are columns of the deliveries statement. A column renamed there has to be renamed
    // here too, and "kg" also in Button1Click.
    DBGrid1->showCurrentIn({{LabeledEdit1, "ID"},
                            {LabeledEdit2, "datum"},
                            {LabeledEdit3, "sorsz_intra"},
                            {LabeledEdit4, "tenyeszet"},
                            {LabeledEdit5, "cim"},
                            {LabeledEdit6, "db"},
                            {LabeledEdit7, "kg"}});
}

// The weight stored shows in its row as the database holds it; the rest of the list is not read again.
void TForm35::Button1Click()
{
    // The ID is kept in a local, as it is needed for the update, the row and the reading back,
    // before emptyEdits clears its field.
    const QString id = LabeledEdit1->text();
    ShipmentWeightsData::setWeight(id, LabeledEdit7->text());
    // The row is looked up by ID and not taken from the grid's current row, which may have changed
    // since the click. Without an ID the result is -1: setWeight has changed nothing and no row is
    // touched.
    const int row = id.isEmpty() ? -1 : DBGrid1->rowOf(QStringLiteral("ID"), id);
    // A delivery that is no longer in the list gives a negative row; its weight is stored all the
    // same, only the grid has nothing to update.
    if (row >= 0)
        DBGrid1->rows()->setText(row, DBGrid1->rows()->columnIndex(QStringLiteral("kg")),
                                 ShipmentWeightsData::weight(id));
    emptyEdits();
}
