// The statements of the slaughter lists form: each list of a period and the period's total head count.
#pragma once

#include "core/sql.h"

namespace SlaughterListsData {

enum class List {
    Day,          // one day's batches in recording order
    MonthItems,   // one month's batches in recording order
    MonthPerDay,  // one month summed per day
    YearItems,    // one year's batches in date order
    YearPerMonth, // one year summed per month (honap 1 to 12)
    YearPerDay,   // one year summed per day
};

// The list's rows for the pattern (the period text followed by "%").
Sql rows(List list, const QString &pattern, QSqlDatabase db = QSqlDatabase());

// The period's total as the database returns it ("" when nothing was handed over).
QString total(List list, const QString &pattern);

} // namespace SlaughterListsData
