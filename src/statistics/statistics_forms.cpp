#include "statistics/statistics_forms.h"

#include "statistics/delivery_statistics_form.h"

namespace StatisticsForms {

// Every statistics form is made anew on each press and freed when it closes.
const FormEntries &formTable()
{
    static const FormEntries rows = {
        {"SpkLargeButton17", "TForm15", [](QWidget *) { return perPress(Form15); }, "Statisztikák",
         " -= Statisztikák =- ", true},
    };
    return rows;
}

} // namespace StatisticsForms
