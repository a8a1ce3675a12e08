/*
 * Stores a company or a number plate, each typed into its own row with its own button. Both
 * handlers take the same path: read the text, store it through GateData, let stored confirm it and
 * empty the fields, then emit the signal that matches what was added.
 */
#include "gates/new_company_form.h"

#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gates/gate_data.h"

#include <QGridLayout>
#include <QPushButton>

TForm33::TForm33(QWidget *parent)
    : FormBase({.name = "Form33", .caption = "Új Cégnév vagy Rendszám felvitele", .size = {460, 170}, .options = OnTop},
               parent)
{
    build();
}

void TForm33::FormCreate()
{
    LabeledEdit1->clear();
    LabeledEdit2->clear();
}

void TForm33::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Cégnév: "), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), this);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Rendszám: "), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Rögzít"), this);
}

void TForm33::buildLayout()
{
    auto *grid = new QGridLayout;
    grid->addWidget(LabeledEdit1->block(), 0, 0);
    grid->addWidget(BitBtn1, 0, 1, Qt::AlignBottom);
    grid->addWidget(LabeledEdit2->block(), 1, 0);
    grid->addWidget(BitBtn2, 1, 1, Qt::AlignBottom);
    grid->setColumnStretch(0, 1);
    stackRows({{grid}})->addStretch(1);
}

void TForm33::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm33::BitBtn1Click}, {BitBtn2, &TForm33::BitBtn2Click}});
}

void TForm33::stored(const QString &typed, const QString &what)
{
    MessageBox::show(this,
                     QLatin1Char('"') + typed + QStringLiteral("\" ") + what + QStringLiteral(" felvételre került."));
    // Both fields are emptied whichever button was pressed, so a text waiting in the other row
    // goes too.
    LabeledEdit1->clear();
    LabeledEdit2->clear();
}

void TForm33::BitBtn1Click()
{
    // Copied first, because stored empties the field. The signal goes out last, so a listener that
    // reads the companies again does so after the store; an exception from addCompany skips both
    // the message and the signal.
    const QString typed = LabeledEdit1->text();
    GateData::addCompany(typed);
    stored(typed, QStringLiteral("CÉG"));
    emit companyStored();
}

void TForm33::BitBtn2Click()
{
    const QString typed = LabeledEdit2->text();
    GateData::addPlate(typed);
    stored(typed, QStringLiteral("RENDSZÁM"));
    emit plateStored();
}
