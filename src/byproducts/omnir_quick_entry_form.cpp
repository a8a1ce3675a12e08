/*
 * Records one shipment at a time: the button checks the weight, stores it with the chosen day and
 * category through OmnirData, and readies the form for the next one.
 */
#include "byproducts/omnir_quick_entry_form.h"

#include "byproducts/omnir_data.h"
#include "core/text_values.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TForm48::TForm48(QWidget *parent) : FormBase({.name = "Form48", .size = {320, 200}, .options = OnTop}, parent)
{
    build();
}

void TForm48::buildControls()
{
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), this, {QStringLiteral("2"), QStringLiteral("3")});
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Súly:"), this);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Mentés"), this);
}

void TForm48::buildLayout()
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(captionLabel(QStringLiteral("Label1"), QStringLiteral("Dátum:"), DateTimePicker1, this), 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Kategória:"), ComboBox1, this), 1, 0);
    grid->addWidget(ComboBox1, 1, 1);
    grid->addWidget(LabeledEdit1->block(), 2, 0, 1, 2);
    grid->addWidget(Button1, 3, 1, Qt::AlignRight);
}

void TForm48::connectHandlers() { connectClicks(this, {{Button1, &TForm48::Button1Click}}); }

// Today is only the starting value; saving does not reset it, so a series for an earlier day needs
// the day picked once.
void TForm48::FormCreate() { DateTimePicker1->setDate(QDate::currentDate()); }

void TForm48::Button1Click()
{
    // The text that is checked is the very text that is stored, without trimming or conversion in
    // between.
    const QString weight = LabeledEdit1->text();
    const QString problem = OmnirData::quantityProblem(QStringLiteral("Súly:"), weight);
    // A refused weight ends the click before anything is recorded, and the typed text stays to be
    // corrected.
    if (!FieldCheck::require(LabeledEdit1, problem.isEmpty(), problem))
        return;
    OmnirData::record(TextValues::dbDate(DateTimePicker1->date()), ComboBox1->currentText(), weight);
    // Only the weight is emptied, which comes after the insert so that a failed one keeps it. Day
    // and category stay for the next load.
    LabeledEdit1->clear();
}
