/*
 * Supplies the table row that opens TForm49 and creates Form50 and Form51, which must exist before
 * a TForm49 connects to their signals.
 */
#include "maintenance/maintenance_forms.h"

#include "maintenance/fault_completion_form.h"
#include "maintenance/fault_entry_form.h"
#include "maintenance/floor_plan_form.h"

namespace MaintenanceForms {

const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"SpkLargeButton37", "TForm49", [](QWidget *) { return perPress(Form49); }, "Karbantartási napló", nullptr,
         true},
    };
    return rows;
}

void createForm50() { Form50 = new TForm50; }
void createForm51() { Form51 = new TForm51; }

} // namespace MaintenanceForms
