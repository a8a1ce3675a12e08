#include "app/form_table.h"

#include "app/form_base.h"
#include "production/daily_listing.h"
#include "production/delivery_tag_form.h"
#include "production/intake_traceability.h"
#include "production/shipment_weights_form.h"
#include "production/slaughter_lists.h"
#include "production/slaughter_recording.h"
#include "production/slaughter_traceability.h"
#include "production/slaughter_tracking.h"
#include "production/supplier_register_form.h"
#include "production/weekend_carryover.h"

#include <QWidget>

#include <vector>

namespace {

// A form made anew on each press: stored in its form variable, freed when it closes.
template <typename Form>
FormBase *perPress(QPointer<Form> &variable)
{
    variable = new Form;
    variable->setAttribute(Qt::WA_DeleteOnClose);
    return variable;
}

// Forms created on each press get WA_DeleteOnClose; forms made at start-up keep their state between
// showings. Add a row when a form exists.
const std::vector<FormEntry> kForms = {
    {"SpkLargeButton12", [](QWidget *) { return perPress(Form10); }, "Bárca rögzítés", " -= Bárca rögzítés =- ", true},
    {"SpkLargeButton15", [](QWidget *) { return perPress(Form16); }, "Vágás rögzítése", " -= Vágás rögzítése =- ",
     true},
    {"SpkLargeButton16", [](QWidget *) { return perPress(Form17); }, "Vágásra adás nyomonkövetés",
     " -= Vágásra adás nyomonkövetés =- ", true},
    {"SpkLargeButton18", [](QWidget *) { return perPress(Form18); }, "Listák", " -= VágásListák =- ", true},
    {"SpkLargeButton20", [](QWidget *) -> FormBase * { return Form20; }, "Karbantartás", " -= Karbantartás =- ", true},
    // Behind SpkTab8, which no user level shows.
    {"SpkLargeButton21", [](QWidget *) { return perPress(Form22); }, "Nyomonkövetés - élőállat átvétel",
     " -= Nyomonkövetés - élőállat átvétel =- ", true},
    {"SpkLargeButton22", [](QWidget *) { return perPress(Form23); }, "Nyomonkövetés - vágásra adás", nullptr, true},
    {"SpkLargeButton23", [](QWidget *) { return perPress(Form24); }, "Napi vágás kiírás", " -= Napi vágás kiírás =- ",
     true},
    {"SpkLargeButton27", [](QWidget *) { return perPress(Form30); }, "Hétvégére maradó tételek",
     " -= Hétvégére maradó tételek =- ", true},
    {"SpkLargeButton32", [](QWidget *) { return perPress(Form35); }, "Szállítmány súlyok felvitele",
     " -= Szállítmány súlyok felvitele =- ", false},
};

} // namespace

namespace FormTable {

const FormEntry *find(const QString &button)
{
    for (const FormEntry &e : kForms)
        if (button == QLatin1String(e.button))
            return &e;
    return nullptr;
}

void open(const QString &button, QWidget *controlPanel)
{
    const FormEntry *entry = find(button);
    if (!entry)
        return;
    FormBase *form = entry->open(controlPanel);
    if (!form)
        return;
    if (entry->caption)
        form->setWindowTitle(QString::fromUtf8(entry->caption));
    if (entry->title)
        form->setCaptions(form->windowTitle(), QString::fromUtf8(entry->title));
    if (entry->modal)
        form->showModal();
    else
        form->showModeless();
}

} // namespace FormTable
