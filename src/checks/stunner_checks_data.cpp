/*
 * Reads and writes the kabito table through bound statements; both queries are returned already
 * executed, ready for a grid or a report.
 */
#include "checks/stunner_checks_data.h"

namespace StunnerChecksData {

Sql log()
{
    Sql q(QStringLiteral("Select * from kabito ORDER BY datum DESC"));
    q.exec();
    return q;
}

void record(const Check &check)
{
    // No ID is named, so its value is left to the table. Each bind name must match its placeholder
    // without the colon.
    Sql(QStringLiteral("INSERT INTO kabito (datum, frekvencia, feszultseg, aramer, fenyhang, kabmertek) "
                       "VALUES (:pdatum, :pfrekvencia, :pfeszultseg, :paramer, :pfenyhang, :pkabmertek)"))
        .bind(QStringLiteral("pdatum"), check.datum)
        .bind(QStringLiteral("pfrekvencia"), check.frekvencia)
        .bind(QStringLiteral("pfeszultseg"), check.feszultseg)
        .bind(QStringLiteral("paramer"), check.aramer)
        .bind(QStringLiteral("pfenyhang"), check.fenyhang)
        .bind(QStringLiteral("pkabmertek"), check.kabmertek)
        .exec();
}

Sql printRange(const QString &from, const QString &to)
{
    // Names its columns, unlike log(), so the ID does not reach the printed rows.
    Sql q(QStringLiteral("Select datum,frekvencia,feszultseg,aramer,fenyhang,kabmertek from kabito "
                         "WHERE datum BETWEEN :pkezd AND :pveg ORDER BY datum DESC"));
    q.bind(QStringLiteral("pkezd"), from).bind(QStringLiteral("pveg"), to).exec();
    return q;
}

} // namespace StunnerChecksData
