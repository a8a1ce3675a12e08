#include "byproducts/byproducts_forms.h"

#include "byproducts/commercial_document_layout_form.h"
#include "byproducts/control_number_form.h"
#include "byproducts/control_number_layout_form.h"
#include "byproducts/data_sheet_filler_form.h"
#include "byproducts/data_sheet_mail_form.h"
#include "byproducts/declaration_layout_form.h"
#include "byproducts/list_editor_form.h"
#include "byproducts/omnir_quick_entry_form.h"
#include "byproducts/omnir_statistics_form.h"
#include "byproducts/rendering_data_sheet_form.h"
#include "byproducts/washing_certificate_form.h"
#include "byproducts/washing_certificate_layout_form.h"
#include "byproducts/weighbridge_ticket_layout_form.h"
#include "core/settings.h"
#include "forms/guarded.h"

namespace ByproductsForms {

namespace {

// The filler made at start-up, preset for the buyer of the button; the VAT numbers are the installation's.
FormBase *filler(const char *buyer, const char *vatKey, const char *country)
{
    Form3->setBuyer(QString::fromUtf8(buyer), Settings::value(QStringLiteral("datasheet"), QLatin1String(vatKey)),
                    QString::fromUtf8(country));
    return Form3;
}

} // namespace

// The data-sheet fillers are behind SpkTab1, which no user level shows. The control-number sheet (TForm8) has
// no row: nothing opens it.
const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"SpkLargeButton1", "TForm3", [](QWidget *) { return filler("Brenkor s.r.o.", "buyer1_vat", "SZLOVÁKIA"); },
         "Brenkor adatlap kitöltő", " -= Brenkor adatlap kitöltő =- ", false},
        {"SpkLargeButton2", "TForm3", [](QWidget *) { return filler("Tavin s.r.o", "buyer2_vat", "SZLOVÁKIA"); },
         "Tavin s.r.o adatlap kitöltő", " -= Tavin s.r.o adatlap kitöltő =- ", false},
        {"SpkLargeButton3", "TForm3", [](QWidget *) { return filler("Morvik spol s.r.o", "buyer3_vat", "SZLOVÁKIA"); },
         "Morvik spol s.r.o adatlap kitöltő", " -= Morvik spol s.r.o adatlap kitöltő =- ", false},
        {"SpkLargeButton4", "TForm3", [](QWidget *) { return filler("Kelbo Darm GMBH", "buyer4_vat", "NÉMETORSZÁG"); },
         "Kelbo Darm GMBH adatlap kitöltő", " -= Kelbo Darm GMBH adatlap kitöltő =- ", false},
        {"SpkLargeButton10", "TForm5", [](QWidget *) { return perPress(Form5); }, "OMNIR adatlap kitöltő",
         " -= OMNIR adatlap kitöltő =- ", true},
        {"SpkLargeButton36", "TForm47", [](QWidget *) { return perPress(Form47); }, "OMNIR statisztika", nullptr, true},
        // The tray's "Mosási igazolás" opens the same start-up certificate through this row.
        {"SpkLargeButton13", "TForm14", [](QWidget *) -> FormBase * { return Form14; },
         "Nemzetközi - Belföldi mosási igazolás", " -= Nemzetközi - Belföldi mosási igazolás =- ", false},
        // The hidden "Omnir" button of the control panel, which no user sees.
        {"Button1", "TForm48", [](QWidget *) -> FormBase * { return Form48; }, nullptr, nullptr, true},
    };
    return rows;
}

void createForm3() { Form3 = new TForm3; }

// The list editor and the forms whose lists it edits are made at start-up, the filler before it and the mail
// form after it: each list the editor writes is read again by the form that offers it.
void createForm4()
{
    Form4 = new TForm4;
    if (Form3) {
        guardedConnect(Form4.data(), &TForm4::platesSaved, Form3.data(), &TForm3::reloadPlates);
        guardedConnect(Form4.data(), &TForm4::addressesSaved, Form3.data(), &TForm3::reloadAddresses);
    }
}

void createForm6() { Form6 = new TForm6; }

void createForm7()
{
    Form7 = new TForm7;
    if (Form4)
        guardedConnect(Form4.data(), &TForm4::recipientsSaved, Form7.data(), &TForm7::reloadRecipients);
}

void createForm8() { Form8 = new TForm8; }
void createForm9() { Form9 = new TForm9; }
void createForm12() { Form12 = new TForm12; }
void createForm13() { Form13 = new TForm13; }
void createForm14() { Form14 = new TForm14; }
void createForm38() { Form38 = new TForm38; }
void createForm48() { Form48 = new TForm48; }

} // namespace ByproductsForms
