/*
 * Runs the two delivery queries behind the traceability reports and returns each statement already
 * executed, ready for the caller to read. Both match datum by prefix, so a longer period narrows
 * the result and an empty one takes every delivery that has a datum.
 */
#include "production/traceability_data.h"

namespace TraceabilityData {

Sql intake(const QString &period)
{
    Sql q(QStringLiteral("Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas,kod,szallas,integrator "
                         "from beszallitasok WHERE datum like :pdatum  ORDER BY datum DESC, ora DESC"));
    // A period of "2025-01" is bound as "2025-01%" and takes in every day of that month.
    q.bind(QStringLiteral("pdatum"), period + QLatin1Char('%')).exec();
    return q;
}

Sql handover(const QString &period)
{
    Sql q(QStringLiteral("Select b.datum,b.ora,b.sorsz_intra,b.tenyeszet,b.cim,b.rendszam,b.pot,b.db,b.bervagas,b.kod,"
                         "b.szallas,b.integrator, v.datum AS vdatum,v.sorsz_intra AS vsorsz_intra, v.db AS vdb,"
                         "v.szallas AS vszallas, v.sorszam AS vsorszam FROM beszallitasok b, vagas v "
                         "WHERE v.sorsz_intra = b.sorsz_intra AND b.datum like :pdatum ORDER BY b.datum DESC"));
    q.bind(QStringLiteral("pdatum"), period + QLatin1Char('%')).exec();
    return q;
}

} // namespace TraceabilityData
