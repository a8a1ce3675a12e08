#include "app/form_table.h"

#include "app/form_base.h"
#include "production/delivery_tag_form.h"
#include "production/shipment_weights_form.h"
#include "production/supplier_register_form.h"

#include <QWidget>

#include <vector>

namespace {

// Forms created on each press get WA_DeleteOnClose; forms made at start-up keep their state between
// showings. Add a row when a form exists.
const std::vector<FormEntry> kForms = {
    {"SpkLargeButton12",
     [](QWidget *) -> FormBase * {
         Form10 = new TForm10;
         Form10->setAttribute(Qt::WA_DeleteOnClose);
         return Form10;
     },
     "Bárca rögzítés", " -= Bárca rögzítés =- ", true},
    {"SpkLargeButton20", [](QWidget *) -> FormBase * { return Form20; }, "Karbantartás", " -= Karbantartás =- ", true},
    {"SpkLargeButton32",
     [](QWidget *) -> FormBase * {
         Form35 = new TForm35;
         Form35->setAttribute(Qt::WA_DeleteOnClose);
         return Form35;
     },
     "Szállítmány súlyok felvitele", " -= Szállítmány súlyok felvitele =- ", false},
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
