/*
 * Lists the five gate forms for the shell, each row tying a button name and a class name to a
 * callback that opens the form through perPress. The table is a function-local static, built on
 * the first call and returned by reference, so later calls get the same rows.
 */
#include "gates/gates_forms.h"

#include "gates/clean_zone_form.h"
#include "gates/dirty_zone_form.h"
#include "gates/gate_printing_form.h"
#include "gates/staff_entrance_form.h"

namespace GatesForms {

// Every gate form is made anew on each press, shown modally and freed when it closes.
const FormEntries &formTable()
{
    // The callbacks ignore the widget they are given and pass on the form's global pointer.
    static const FormEntries rows = {
        {"SpkLargeButton19", "TForm25", [](QWidget *) { return perPress(Form25); }, "Személyi bejáraton érkezés",
         " -= Személyi bejáraton érkezés =- ", true},
        {"SpkLargeButton24", "TForm26", [](QWidget *) { return perPress(Form26); },
         "Szennyes Övezet - Belföldi belépések", " -= Szennyes Övezet - Belföldi belépések =- ", true},
        {"SpkLargeButton25", "TForm28", [](QWidget *) { return perPress(Form28); },
         "Szennyes Övezet - Külföldi belépések", " -= Szennyes Övezet - Külföldi belépések =- ", true},
        {"SpkLargeButton26", "TForm29", [](QWidget *) { return perPress(Form29); }, "Kapun belépések nyomtatása",
         " -= Kapun belépések nyomtatása =- ", true},
        {"SpkLargeButton28", "TForm31", [](QWidget *) { return perPress(Form31); }, "Tiszta övezeti kapu",
         " -= Tiszta övezeti kapu forgalma =- ", true},
    };
    return rows;
}

} // namespace GatesForms
