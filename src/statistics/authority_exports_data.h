// The statements of the trade balance and authority export forms: the month's own purchases by county
// (TForm36), the deliveries from infected areas with their total (TForm58) and the NéBiH delivery report
// (TForm59). String literals inside the statements are written in single quotes, so they stay literals
// whatever the server's SQL mode.
#pragma once

#include "core/sql.h"

#include <optional>

namespace AuthorityExportsData {

// Delivery days from first to last, "YYYY-MM-DD", both included.
struct DayRange
{
    QString first, last;
};

// TForm36: own purchases (no contract slaughter, no integrator) whose day begins with the typed period;
// columns datum, megye, beszallito ("breeder - locality"), db, kg; by county, then by day.
Sql tradeBalance(const QString &typedPeriod, QSqlDatabase db = QSqlDatabase());

// TForm58: deliveries that came with a certificate from an infected area (fert "I"), all of them or
// those of the range; columns datum, tenyeszet, cim, megye, db, fert, newest first.
Sql infectedAreaRows(const std::optional<DayRange> &range, QSqlDatabase db = QSqlDatabase());
// The same selection summed: the column osszesdb ("" when nothing matches).
Sql infectedAreaTotal(const std::optional<DayRange> &range, QSqlDatabase db = QSqlDatabase());

// TForm59: the deliveries of the range in the columns and value forms of the authority's report: tkod,
// bizt, okod, sorsz_intra (empty for an intra-trade number), intrakabo (only an intra-trade number, without
// its dots), kitkod, kidatum ("2025.01.06"), kidb, impszall, bedatum, bedb, rendszam and pot without
// dashes, kg, nemjel; newest first.
Sql authorityReport(const DayRange &range, QSqlDatabase db = QSqlDatabase());

} // namespace AuthorityExportsData
