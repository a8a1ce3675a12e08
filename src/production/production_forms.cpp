/*
 * Ties each menu button's name to a form class, its texts and a function that yields the form to
 * show. Most entries go through perPress() with the form's global pointer, while Form20 is
 * returned as it stands and must have been made by createForm20() beforehand. The create functions
 * at the end fill the global pointers that other code, such as TForm10 with Form11 and Form41,
 * then finds already set.
 */
#include "production/production_forms.h"

#include "production/daily_listing_form.h"
#include "production/delivery_detail_form.h"
#include "production/delivery_tag_form.h"
#include "production/delivery_tag_layout_form.h"
#include "production/foreign_notice_mail_form.h"
#include "production/intake_traceability_form.h"
#include "production/shipment_weights_form.h"
#include "production/slaughter_lists_form.h"
#include "production/slaughter_recording_form.h"
#include "production/slaughter_traceability_form.h"
#include "production/slaughter_tracking_form.h"
#include "production/supplier_register_form.h"
#include "production/weekend_carryover_form.h"

namespace ProductionForms {

// Forms created on each press are freed when they close; forms made at start-up keep their state between
// showings.
const FormEntries &formTable()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid. The
    // functions capture nothing and read the global pointers when they run, not when the table is
    // built. Form20's entry spells out its return type because the lambda would otherwise return a
    // QPointer instead of a FormBase pointer.
    static const FormEntries rows = {
        {"SpkLargeButton12", "TForm10", [](QWidget *) { return perPress(Form10); }, "Bárca rögzítés",
         " -= Bárca rögzítés =- ", true},
        {"SpkLargeButton15", "TForm16", [](QWidget *) { return perPress(Form16); }, "Vágás rögzítése",
         " -= Vágás rögzítése =- ", true},
        {"SpkLargeButton16", "TForm17", [](QWidget *) { return perPress(Form17); }, "Vágásra adás nyomonkövetés",
         " -= Vágásra adás nyomonkövetés =- ", true},
        {"SpkLargeButton18", "TForm18", [](QWidget *) { return perPress(Form18); }, "Listák", " -= VágásListák =- ",
         true},
        {"SpkLargeButton20", "TForm20", [](QWidget *) -> FormBase * { return Form20; }, "Karbantartás",
         " -= Karbantartás =- ", true},
        // Behind SpkTab8, which no user level shows.
        {"SpkLargeButton21", "TForm22", [](QWidget *) { return perPress(Form22); }, "Nyomonkövetés - élőállat átvétel",
         " -= Nyomonkövetés - élőállat átvétel =- ", true},
        {"SpkLargeButton22", "TForm23", [](QWidget *) { return perPress(Form23); }, "Nyomonkövetés - vágásra adás",
         nullptr, true},
        {"SpkLargeButton23", "TForm24", [](QWidget *) { return perPress(Form24); }, "Napi vágás kiírás",
         " -= Napi vágás kiírás =- ", true},
        {"SpkLargeButton27", "TForm30", [](QWidget *) { return perPress(Form30); }, "Hétvégére maradó tételek",
         " -= Hétvégére maradó tételek =- ", true},
        {"SpkLargeButton32", "TForm35", [](QWidget *) { return perPress(Form35); }, "Szállítmány súlyok felvitele",
         " -= Szállítmány súlyok felvitele =- ", false},
    };
    return rows;
}

// TForm10 makes its own Form11 only when this pointer is empty. None of these functions checks for
// an existing form: a second call would make another one and drop the pointer to the first.
void createForm11() { Form11 = new TForm11; }
// Until this has run, the SpkLargeButton20 entry yields a null pointer.
void createForm20() { Form20 = new TForm20; }
void createForm27() { Form27 = new TForm27; }
// Made without a parent, like the one TForm10 creates when Form41 is empty; TForm10 adopts it
// before showing it.
void createForm41() { Form41 = new TForm41; }

} // namespace ProductionForms
