#include "byproducts/byproducts_forms.h"

#include "byproducts/data_sheet_filler_form.h"
#include "byproducts/data_sheet_mail_form.h"
#include "byproducts/declaration_layout_form.h"
#include "byproducts/list_editor_form.h"
#include "core/settings.h"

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

// The data-sheet fillers are behind SpkTab1, which no user level shows.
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
    };
    return rows;
}

void createForm3() { Form3 = new TForm3; }
void createForm4() { Form4 = new TForm4; }
void createForm7() { Form7 = new TForm7; }
void createForm12() { Form12 = new TForm12; }

} // namespace ByproductsForms
