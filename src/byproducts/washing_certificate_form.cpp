/*
 * Takes the entries of a washing certificate and prints it. buildControls has to run before the
 * layout, the handlers and FormCreate, because these use the pointers it sets. A click on BitBtn1
 * first hands the entries to Form13 as finished texts, then has Form13 print or preview them, and
 * clears the three text fields only if that returned true.
 */
#include "byproducts/washing_certificate_form.h"

#include "byproducts/washing_certificate_layout_form.h"
#include "core/text_values.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

TForm14::TForm14(QWidget *parent)
    : FormBase({.name = "Form14",
                .caption = "Nemzetközi - Belföldi mosási igazolás",
                .titlePanel = "Panel2",
                .title = " -= Nemzetközi - Belföldi mosási igazolás =- ",
                .size = {460, 360},
                .options = OnTop},
               parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // Called in this constructor's body because a virtual call made while FormBase is still being
    // constructed would not reach the overrides of this class.
    build();
}

void TForm14::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Mosási igazolás "), this);
    // The picker is made before its label, since captionLabel takes the pointer and the members
    // have no initial value. The other captioned controls follow the same order.
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Dátum:"), DateTimePicker1, GroupBox1);
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("dátum nélkül"), GroupBox1);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Rendszám:"), GroupBox1);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Pót: "), GroupBox1);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Engedély száma: "), GroupBox1);
    for (LabeledEdit *e : {LabeledEdit1, LabeledEdit2, LabeledEdit3})
        e->setUpperCase();
    Label2 = namedLabel(QStringLiteral("Label2"), QStringLiteral("* nem kötelező"), GroupBox1);
    SpinEdit1 = new QSpinBox(GroupBox1);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The lower limit of 1 means that a print request cannot ask for zero copies.
    SpinEdit1->setRange(1, 99);
    SpinEdit1->setValue(1);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Páldányszám:"), SpinEdit1, GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Nyomtat"), GroupBox1);
}

void TForm14::buildLayout()
{
    auto *grid = new QGridLayout(GroupBox1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(DateTimePicker1, 0, 1);
    grid->addWidget(CheckBox1, 0, 2);
    grid->addWidget(LabeledEdit1->block(), 1, 0, 1, 2);
    grid->addWidget(LabeledEdit2->block(), 1, 2);
    grid->addWidget(LabeledEdit3->block(), 2, 0, 1, 2);
    grid->addWidget(Label2, 2, 2, Qt::AlignBottom);
    grid->addWidget(Label3, 3, 0);
    grid->addWidget(SpinEdit1, 3, 1);
    grid->addWidget(BitBtn1, 3, 2);
    stackRows({{GroupBox1, 1}});
}

void TForm14::connectHandlers() { connectClicks(this, {{BitBtn1, &TForm14::BitBtn1Click}}); }

// Made once at start-up, for the ribbon and the tray alike: the date is that day's until the user picks
// another.
void TForm14::FormCreate() { DateTimePicker1->setDate(QDate::currentDate()); }

// The copies belong to this print only; the date and "dátum nélkül" stay for the next truck. A certificate
// that reached neither a printer nor a file keeps the truck's fields for another try.
void TForm14::BitBtn1Click()
{
    // Form13 is a QPointer and is used unchecked, so the layout form must exist before the button
    // is pressed. The separator is written in every case: "ABC123" and "XYZ789" give "ABC123 /
    // XYZ789", and an empty second field gives "ABC123 / ". Without a date, sixteen blanks are
    // passed as its text, so the date of an earlier fill is overwritten.
    Form13->fill(LabeledEdit1->text() + QStringLiteral(" / ") + LabeledEdit2->text(), LabeledEdit3->text(),
                 CheckBox1->isChecked() ? QString(16, QLatin1Char(' '))
                                        : TextValues::shortDate(DateTimePicker1->date()));
    if (!Form13->printOrPreview(this, SpinEdit1->value(), QStringLiteral("A mosási igazolás nem készült el.")))
        return;
    LabeledEdit1->clear();
    LabeledEdit2->clear();
    LabeledEdit3->clear();
}
