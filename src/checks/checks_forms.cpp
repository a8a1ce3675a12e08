#include "checks/checks_forms.h"

#include "checks/packaging_form.h"
#include "checks/stunner_check_form.h"

namespace ChecksForms {

// Both forms are made anew on each press, shown modally, and freed when they close.
const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"SpkLargeButton11", "TForm56", [](QWidget *) { return perPress(Form56); }, "Kábítóeszköz ellenőrzés", nullptr,
         true},
        {"SpkLargeButton41", "TForm57", [](QWidget *) { return perPress(Form57); }, "Csomagolóanyag nyomonkövetés",
         nullptr, true},
    };
    return rows;
}

} // namespace ChecksForms
