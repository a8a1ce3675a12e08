/*
 * Chooses the statement for a kind of list and runs it for a period. The period is a LIKE pattern
 * on datum, so one binding serves a day, a month or a year: "2024-03-15%", "2024-03%" or "2024%".
 * Rows and total are separate queries with the same condition, so both cover the same batches.
 */
#include "production/slaughter_lists_data.h"

namespace SlaughterListsData {

namespace {

QString rowsStatement(List list)
{
    switch (list) {
    case List::Day:
        return QStringLiteral("Select bdatum,kod,sorsz_intra,tenyeszet,cim,db,szallas,sorszam,bervagas from vagas "
                              "WHERE datum like :pdatum ORDER BY ID ASC");
    case List::MonthItems:
        return QStringLiteral("Select datum,kod,sorsz_intra,tenyeszet,cim,db from vagas WHERE datum like :pdatum "
                              "ORDER BY ID ASC");
    case List::MonthPerDay:
        return QStringLiteral(
            "Select datum,SUM(db) from vagas WHERE datum like :pdatum GROUP By datum ORDER BY ID ASC");
    case List::YearItems:
        return QStringLiteral("Select datum,bdatum,kod,sorsz_intra,tenyeszet,cim,db,szallas from vagas "
                              "WHERE datum like :pdatum ORDER BY datum ASC");
    case List::YearPerMonth:
        // Characters 6 and 7 of datum are the month: "2024-03-15" gives "03", cast to the number
        // 3. The sums are grouped and sorted by that number.
        return QStringLiteral("Select CAST(substr(datum, 6, 2) as signed) as honap, SUM(db) from vagas "
                              "WHERE datum like :pdatum GROUP BY honap ORDER BY honap");
    case List::YearPerDay:
        return QStringLiteral("Select datum,SUM(db) from vagas WHERE datum like :pdatum GROUP By datum "
                              "ORDER BY datum ASC");
    }
    // Each List value returns above. A new one needs a case in both switches, since reaching this
    // line is undefined behaviour.
    Q_UNREACHABLE();
}

QString totalStatement(List list)
{
    switch (list) {
    case List::Day:
    case List::YearItems:
    case List::YearPerDay:
        return QStringLiteral("Select SUM(db) as napivagas from vagas WHERE datum like :pdatum ORDER BY datum ASC");
    case List::MonthItems:
    case List::MonthPerDay:
        return QStringLiteral("Select SUM(db) as napivagas from vagas WHERE datum like :pdatum ORDER BY ID ASC");
    case List::YearPerMonth:
        // Names its sum napivagass, unlike the other totals; total has to ask for the same name.
        return QStringLiteral("Select CAST(substr(datum, 6, 2) as signed) as honap, SUM(db) as napivagass from vagas "
                              "WHERE datum like :pdatum ");
    }
    Q_UNREACHABLE();
}

} // namespace

Sql rows(List list, const QString &pattern, QSqlDatabase db)
{
    // Run on the connection passed in, which in a background load is not the default one.
    Sql q(rowsStatement(list), db);
    q.bind(QStringLiteral("pdatum"), pattern).exec();
    return q;
}

QString total(List list, const QString &pattern)
{
    Sql q(totalStatement(list));
    q.bind(QStringLiteral("pdatum"), pattern).exec();
    // Read by name, not by position, because the YearPerMonth statement has honap as its first
    // column.
    return q.next() ? q.text(list == List::YearPerMonth ? QStringLiteral("napivagass") : QStringLiteral("napivagas"))
                    : QString();
}

} // namespace SlaughterListsData
