#include "statistics/statistics_forms.h"

namespace StatisticsForms {

// Every statistics form is made anew on each press and freed when it closes.
const FormEntries &formTable()
{
    static const FormEntries rows = {};
    return rows;
}

} // namespace StatisticsForms
