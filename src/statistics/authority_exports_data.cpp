/*
 * Runs the queries of the export forms on the connection passed in and returns them already
 * executed. All of them read beszallitasok and differ in how they select and shape the deliveries.
 * The infected area rows and their total share one builder, so both cover the same selection.
 */
#include "statistics/authority_exports_data.h"

namespace AuthorityExportsData {

namespace {

// Starts with a space and AND because it is appended to an existing WHERE condition. BETWEEN
// includes both end days.
const QString kRangeCondition = QStringLiteral(" AND datum BETWEEN :pkezd AND :pveg");

// Deliveries from infected areas: the head of the statement, then the range where there is one.
Sql infectedArea(const QString &head, const std::optional<DayRange> &range, QSqlDatabase db)
{
    Sql q(head + QStringLiteral(" FROM beszallitasok WHERE fert=:pfert") + (range ? kRangeCondition : QString()) +
              QStringLiteral(" ORDER BY datum DESC"),
          db);
    q.bind(QStringLiteral("pfert"), QStringLiteral("I"));
    // The two parameters exist in the statement only when the range condition was appended, so
    // this test must match the one above.
    if (range)
        q.bind(QStringLiteral("pkezd"), range->first).bind(QStringLiteral("pveg"), range->last);
    q.exec();
    return q;
}

} // namespace

Sql tradeBalance(const QString &typedPeriod, QSqlDatabase db)
{
    Sql q(QStringLiteral("Select datum,megye,CONCAT(tenyeszet,' - ', cim) as beszallito,db,kg from beszallitasok "
                         "WHERE datum like :pdatum AND integrator = :pintegrator AND bervagas = :pbervagas "
                         "ORDER BY megye ASC, datum ASC"),
          db);
    q.bind(QStringLiteral("pdatum"), typedPeriod + QLatin1Char('%'))
        .bind(QStringLiteral("pintegrator"), QStringLiteral("-"))
        .bind(QStringLiteral("pbervagas"), QStringLiteral(""))
        .exec();
    return q;
}

Sql infectedAreaRows(const std::optional<DayRange> &range, QSqlDatabase db)
{
    return infectedArea(QStringLiteral("Select datum,tenyeszet, cim, megye, db, fert"), range, db);
}

Sql infectedAreaTotal(const std::optional<DayRange> &range, QSqlDatabase db)
{
    // SUM without GROUP BY folds the selection into one row, which comes back even when no
    // delivery matches.
    return infectedArea(QStringLiteral("SELECT datum,tenyeszet, cim, megye, SUM(db) as osszesdb, fert"), range, db);
}

Sql authorityReport(const DayRange &range, QSqlDatabase db)
{
    // Each IF tests its own column: sorsz_intra is blanked when it starts with INTRA, while
    // intrakabo is kept only when it does, so "INTRA.12.3" comes out as "INTRA123". The one db
    // column supplies both kidb and bedb. Dots appear only in the output dates; the range is
    // compared with the stored datum, so its ends keep their dashes.
    Sql q(QStringLiteral("SELECT tkod, bizt, okod, IF(sorsz_intra LIKE 'INTRA%','',sorsz_intra) sorsz_intra, "
                         "IF(intrakabo LIKE 'INTRA%',REPLACE(intrakabo,'.',''),'') as intrakabo, kitkod, "
                         "REPLACE(kidatum,'-','.') as kidatum  ,db as kidb, impszall, REPLACE(datum,'-','.') as "
                         "bedatum, db as bedb, REPLACE(rendszam,'-','') as rendszam, REPLACE(pot,'-','') as pot, kg, "
                         "nemjel FROM beszallitasok WHERE datum BETWEEN :pkezd AND :pveg ORDER BY datum DESC"),
          db);
    q.bind(QStringLiteral("pkezd"), range.first).bind(QStringLiteral("pveg"), range.last).exec();
    return q;
}

} // namespace AuthorityExportsData
