/*
 * Holds the SQL for the csomagolo table: one insert, two complete listings, and the rows and sums
 * of one material within a range of days. The reading functions return the query already executed,
 * for the caller to step through, except materialTotals, which reads its single row itself.
 */
#include "checks/packaging_lots_data.h"

namespace PackagingLotsData {

namespace {

// Returns the caller's own q, so exec() can be chained while the caller keeps the object. Both
// range queries must use exactly these three parameter names.
Sql &bindRange(Sql &q, const QString &megnev, const QString &from, const QString &to)
{
    return q.bind(QStringLiteral("pmegnev"), megnev)
        .bind(QStringLiteral("pkezd"), from)
        .bind(QStringLiteral("pveg"), to);
}

} // namespace

Sql list()
{
    Sql q(QStringLiteral("Select * from csomagolo ORDER BY kod DESC"));
    q.exec();
    return q;
}

void save(const Lot &lot)
{
    Sql(QStringLiteral("INSERT INTO csomagolo (datum, szamlaszam, megnev, mennyiseg, kg, kod) "
                       "VALUES (:pdatum, :pszamlaszam, :pmegnev, :pmennyiseg, :pkg, :pkod)"))
        .bind(QStringLiteral("pdatum"), lot.datum)
        .bind(QStringLiteral("pszamlaszam"), lot.szamlaszam)
        .bind(QStringLiteral("pmegnev"), lot.megnev)
        .bind(QStringLiteral("pmennyiseg"), lot.mennyiseg)
        .bind(QStringLiteral("pkg"), lot.kg)
        .bind(QStringLiteral("pkod"), lot.kod)
        .exec();
}

Sql materialRange(const QString &megnev, const QString &from, const QString &to)
{
    Sql q(QStringLiteral("Select datum,szamlaszam,megnev,mennyiseg,kg,kod  From csomagolo WHERE megnev=:pmegnev AND  "
                         "datum BETWEEN :pkezd AND :pveg ORDER BY datum DESC"));
    // BETWEEN includes both ends: the same day given twice selects that day's lots, and a start
    // after the end selects none.
    bindRange(q, megnev, from, to).exec();
    return q;
}

// A pure aggregate: no ORDER BY, so it also runs where the server groups strictly (ONLY_FULL_GROUP_BY).
Totals materialTotals(const QString &megnev, const QString &from, const QString &to)
{
    Sql q(QStringLiteral("Select SUM(mennyiseg) as osszm ,SUM(kg) as osszkg From csomagolo WHERE megnev=:pmegnev AND  "
                         "datum BETWEEN :pkezd AND :pveg"));
    bindRange(q, megnev, from, to).exec();
    // Without GROUP BY the sums come back as one row even if no lot matches, and both are then
    // NULL. Lots of 120 pieces, 12.50 kg and 80 pieces, 7.25 kg give 200 and 19.75.
    if (!q.next())
        return {};
    return {q.text(QStringLiteral("osszm")), q.text(QStringLiteral("osszkg"))};
}

Sql fullList()
{
    Sql q(QStringLiteral("Select datum,szamlaszam,megnev,mennyiseg,kg,kod from csomagolo  ORDER BY kod DESC"));
    q.exec();
    return q;
}

} // namespace PackagingLotsData
