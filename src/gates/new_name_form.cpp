/*
 * Stores one new person name, confirms it, announces it through nameStored and closes, so each
 * opening of the form takes a single name.
 */
#include "gates/new_name_form.h"

#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gates/gate_data.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm32::TForm32(QWidget *parent)
    : FormBase({.name = "Form32", .caption = "Új név rögzítése:", .size = {360, 130}, .options = OnTop}, parent)
{
    build();
}

void TForm32::FormCreate() { LabeledEdit1->clear(); }

void TForm32::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Név megadása:"), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), this);
}

void TForm32::buildLayout()
{
    QVBoxLayout *layout = stackRows({{LabeledEdit1->block()}});
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    layout->addStretch(1);
}

void TForm32::connectHandlers() { connectClicks(this, {{BitBtn1, &TForm32::BitBtn1Click}}); }

void TForm32::BitBtn1Click()
{
    const QString typed = LabeledEdit1->text();
    // If this throws, the rest is skipped: the field keeps its text and the form stays open.
    GateData::addPersonName(typed);
    MessageBox::show(this, QLatin1Char('"') + typed + QStringLiteral("\" személy felvételre került."));
    LabeledEdit1->clear();
    emit nameStored();
    // Last step, because the staff entrance form opens this one with WA_DeleteOnClose, so closing
    // also ends the object's life.
    close();
}
