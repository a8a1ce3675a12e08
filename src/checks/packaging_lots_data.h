// The statements of packaging-material traceability (csomagolo): the lots, a saved lot, the lots of one
// material in a purchase-day range with their totals, and the full list for printing.
#pragma once

#include "core/sql.h"

namespace PackagingLotsData {

// Every column, the highest lot code first (as text); the row's ID last.
Sql list();

struct Lot
{
    QString datum; // "YYYY-MM-DD"
    QString szamlaszam;
    QString megnev;
    QString mennyiseg; // whole pieces
    QString kg;        // "." decimal, at most two decimals
    QString kod;
};
void save(const Lot &lot);

// The lots of a material bought between two days (both included), newest first.
Sql materialRange(const QString &megnev, const QString &from, const QString &to);

// Their summed pieces and kilograms as the database writes them (kg with its two decimals); both empty when
// no lot matches.
struct Totals
{
    QString pieces;
    QString kg;
};
Totals materialTotals(const QString &megnev, const QString &from, const QString &to);

// Every lot for the full printed list, highest code first.
Sql fullList();

} // namespace PackagingLotsData
