// The delivery-tag form choosing its supplier: picks in the two register grids, the look-up by code, and
// the flags, description presets and pens that go with it.
#include "production/delivery_tag_form.h"

#include "forms/data_grid.h"
#include "forms/labeled_edit.h"
#include "forms/message_box.h"
#include "forms/radio_group.h"
#include "production/supplier_register_data.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const QString kWhiteMeat = QStringLiteral("fehér hús");
const QString kWhiteMeatMixed = QStringLiteral("fehér hús, vegyes ivar");
const QString kSerial = QStringLiteral("Sorszám:");
const QString kIntra = QStringLiteral("INTRA.EU.");

} // namespace

void TForm10::fillSupplier(const QString &kod, const QString &beszallito, const QString &helyseg, const QString &megye)
{
    LabeledEdit1->setText(kod);
    LabeledEdit2->setText(beszallito);
    LabeledEdit3->setText(helyseg);
    LabeledEdit10->setText(megye);
}

void TForm10::setTracesEmail(bool shownAndChecked)
{
    CheckBox7->setVisible(shownAndChecked);
    CheckBox7->setChecked(shownAndChecked);
}

void TForm10::markForeign()
{
    CheckBox2->setChecked(true);
    LabeledEdit4->setCaption(kIntra);
    setTracesEmail(true);
}

void TForm10::markDomestic(const QString &serialCaption)
{
    CheckBox2->setChecked(false);
    LabeledEdit4->setCaption(serialCaption);
    setTracesEmail(false);
}

// A contract-slaughter supplier: "Bérvágás", and the household rule on its code. The code is read first,
// so a code that is not a whole number changes nothing.
void TForm10::DBGrid3CellClick()
{
    const QString kod = DBGrid3->current(QStringLiteral("kod"));
    const bool household = SupplierRegisters::isHousehold(kod);
    Edit1->clear();
    CheckBox1->setChecked(false);
    CheckBox6->setChecked(false);
    CheckBox1->setChecked(true);
    markDomestic(kSerial + QLatin1Char(' '));
    fillSupplier(kod, DBGrid3->current(QStringLiteral("beszallito")), DBGrid3->current(QStringLiteral("helyseg")),
                 DBGrid3->current(QStringLiteral("megye")));
    LabeledEdit7->setText(household ? kWhiteMeat : kWhiteMeatMixed);
    CheckBox6->setChecked(household);
    LabeledEdit4->setFocus();
}

// An own-slaughter supplier: foreign ones get the INTRA number and the notice mail.
void TForm10::DBGrid2CellClick()
{
    const QString megye = DBGrid2->current(QStringLiteral("megye"));
    Edit1->clear();
    CheckBox1->setChecked(false);
    CheckBox6->setChecked(false);
    LabeledEdit7->setText(kWhiteMeatMixed);
    fillSupplier(DBGrid2->current(QStringLiteral("kod")), DBGrid2->current(QStringLiteral("beszallito")),
                 DBGrid2->current(QStringLiteral("helyseg")), megye);
    if (SupplierRegisters::isForeign(megye))
        markForeign();
    else
        markDomestic(kSerial);
    LabeledEdit4->setFocus();
}

// Enter in the search field: the code as typed, in the register the radio group chooses.
void TForm10::Edit1KeyDown()
{
    const bool contract = RadioGroup1->itemIndex() == 0;
    const QString typed = Edit1->text();
    Sql found = SupplierRegisters::lookup(
        contract ? SupplierRegisters::Register::Contract : SupplierRegisters::Register::Own, typed);
    if (!found.next()) {
        MessageBox::show(this, QStringLiteral("Nincs Eredmény!"));
        LabeledEdit4->setFocus();
        return;
    }
    const bool household = contract && SupplierRegisters::isHousehold(typed);
    const QString megye = found.text(QStringLiteral("megye"));
    fillSupplier(found.text(QStringLiteral("kod")), found.text(QStringLiteral("beszallito")),
                 found.text(QStringLiteral("helyseg")), megye);
    if (contract) {
        LabeledEdit7->setText(household ? kWhiteMeat : kWhiteMeatMixed);
        CheckBox6->setChecked(household);
        markDomestic(kSerial);
        CheckBox1->setChecked(true);
    } else {
        CheckBox1->setChecked(false);
        CheckBox6->setChecked(false);
        if (SupplierRegisters::isForeign(megye))
            markForeign();
        else
            markDomestic(kSerial);
        LabeledEdit7->setText(kWhiteMeatMixed);
    }
    LabeledEdit4->setFocus();
}

// The label of the number follows "Külföldi", by hand or by a pick.
void TForm10::CheckBox2Click() { LabeledEdit4->setCaption(CheckBox2->isChecked() ? kIntra : kSerial); }

void TForm10::CheckBox3Click()
{
    CheckBox4->setChecked(false);
    LabeledEdit7->setText(kWhiteMeat);
}

void TForm10::CheckBox4Click()
{
    CheckBox3->setChecked(false);
    LabeledEdit7->setText(kWhiteMeatMixed);
}

void TForm10::appendPen(int pen)
{
    LabeledEdit8->setText(LabeledEdit8->text() + QLatin1Char(' ') + QString::number(pen));
}

void TForm10::BitBtn2Click() { LabeledEdit8->clear(); }
