#include "production/weekend_carryover_data.h"

namespace WeekendCarryoverData {

Sql list()
{
    Sql q(QStringLiteral("Select * from temp_hetvege"));
    q.exec();
    return q;
}

void addLine(const Line &line)
{
    Sql(QStringLiteral("INSERT INTO temp_hetvege (hkod,htenyeszto,hcim,hdb,hbervagas) "
                       "VALUES (:phkod,:phtenyeszto,:phcim,:phdb,:phbervagas)"))
        .bind(QStringLiteral("phkod"), line.hkod)
        .bind(QStringLiteral("phtenyeszto"), line.htenyeszto)
        .bind(QStringLiteral("phcim"), line.hcim)
        .bind(QStringLiteral("phdb"), line.hdb)
        .bind(QStringLiteral("phbervagas"), line.hbervagas)
        .exec();
}

void clearList() { Sql(QStringLiteral("DELETE FROM temp_hetvege ")).exec(); }

} // namespace WeekendCarryoverData
