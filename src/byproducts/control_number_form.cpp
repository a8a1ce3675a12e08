/*
 * Takes a control number, a copy count and a position, and has Form9 place and print the number.
 * Both coordinates must pass coordinate() before Form9 is touched, so a refused field leaves the
 * layout as it was. Form9 must exist by the time the print button is used.
 */
#include "byproducts/control_number_form.h"

#include "byproducts/control_number_layout_form.h"
#include "core/text_values.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include <optional>

namespace {

// A coordinate of the page, a whole number from 0 to 100000; nothing after the field was refused.
std::optional<int> coordinate(LabeledEdit *edit)
{
    // ok gathers both tests, the parsing and the range, so one message serves both: "12a", "-1"
    // and "100001" are refused, "0" and "100000" pass.
    bool ok = false;
    const qint64 value = TextValues::toWholeNumber(edit->text(), &ok);
    ok = ok && value >= 0 && value <= 100000;
    if (!FieldCheck::require(edit, ok,
                             QStringLiteral("A(z) „%1” mezőben nem egész szám áll: „%2”. Nem történt nyomtatás.")
                                 .arg(edit->caption().trimmed(), edit->text())))
        return std::nullopt;
    // The range test above makes this narrowing from 64 bits lossless.
    return int(value);
}

} // namespace

TForm8::TForm8(QWidget *parent)
    : FormBase({.name = "Form8", .caption = "EKÁER szám nyomtatása", .size = {360, 300}, .options = OnTop | CloseOnly},
               parent)
{
    // During FormBase's own constructor a virtual call would not reach this class's overrides, so
    // build() runs from here.
    build();
}

void TForm8::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("EKÁER SZÁM: "), this);
    LabeledEdit1->setUpperCase();
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 99);
    SpinEdit1->setValue(1);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Másolatok száma:"), SpinEdit1, this);
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Nyomtatóválasztó"), this);
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Koordináták: "), this);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Top: "), GroupBox1);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Left: "), GroupBox1);
    // Needs both edits to exist already, so it follows their creation.
    resetPosition();
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Nyomtat"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QString(), this);
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BitBtn2->setAccessibleName(QStringLiteral("Alaphelyzet"));
    BitBtn2->setToolTip(QStringLiteral("Alaphelyzet"));
}

void TForm8::buildLayout()
{
    auto *coordinates = new QHBoxLayout(GroupBox1);
    coordinates->addWidget(LabeledEdit2->block());
    coordinates->addWidget(LabeledEdit3->block());
    auto *copies = new QHBoxLayout;
    copies->addWidget(Label1);
    copies->addWidget(SpinEdit1);
    copies->addStretch(1);
    copies->addWidget(CheckBox1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    stackRows({{LabeledEdit1->block()}, {copies}, {GroupBox1}, {buttons}});
}

void TForm8::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm8::BitBtn1Click}, {BitBtn2, &TForm8::BitBtn2Click}});
}

// The starting position in 1/96 inch: 980 from the top is about 259.3 mm, 150 from the left about
// 39.7 mm.
void TForm8::resetPosition()
{
    LabeledEdit2->setText(QStringLiteral("980"));
    LabeledEdit3->setText(QStringLiteral("150"));
}

// A coordinate that is not a whole number prints nothing. The copies belong to this print only.
void TForm8::BitBtn1Click()
{
    const std::optional<int> top = coordinate(LabeledEdit2);
    // The left edit is looked at only when top has passed, so the user gets one message at a time;
    // an empty left then stands for a failure of either.
    const std::optional<int> left = top ? coordinate(LabeledEdit3) : std::nullopt;
    if (!left)
        return;
    // Placing comes before both ways of printing, since they print what the layout holds at that
    // moment.
    Form9->place(LabeledEdit1->text().trimmed(), *top, *left);
    if (CheckBox1->isChecked())
        Form9->printWithDialog(this, SpinEdit1->value());
    else
        Form9->print(SpinEdit1->value());
    // A shifted position serves one print; the number and the copy count stay in their fields.
    resetPosition();
}

// Empties the number and restores one copy and the starting position; the tick in CheckBox1 is
// left as it is.
void TForm8::BitBtn2Click()
{
    LabeledEdit1->clear();
    SpinEdit1->setValue(1);
    resetPosition();
}
