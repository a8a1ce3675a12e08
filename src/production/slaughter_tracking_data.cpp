/*
 * Runs the tracking form's queries and returns each one already executed, so the caller just reads
 * the rows.
 */
#include "production/slaughter_tracking_data.h"

namespace SlaughterTrackingData {

namespace {
// The trailing blanks let a WHERE or ORDER BY be appended directly.
const QString kColumns = QStringLiteral("Select datum,kod,sorsz_intra,tenyeszet,cim,db,rendszam,pot,bervagas,szallas "
                                        "from beszallitasok  ");
}

Sql allDeliveries(QSqlDatabase db)
{
    Sql q(kColumns + QStringLiteral("ORDER BY datum DESC"), db);
    q.exec();
    return q;
}

Sql deliveriesWithId(const QString &sorszIntra, QSqlDatabase db)
{
    Sql q(kColumns + QStringLiteral("WHERE sorsz_intra= :psorszi ORDER BY datum DESC"), db);
    q.bind(QStringLiteral("psorszi"), sorszIntra).exec();
    return q;
}

Sql deliveriesOfDay(const QString &typedDay, QSqlDatabase db)
{
    Sql q(kColumns + QStringLiteral("WHERE datum like :pdatum ORDER BY datum DESC"), db);
    // The typed text is a prefix: "2024-05" becomes "2024-05%" and finds that whole month, while
    // an empty text leaves "%", which matches any day that is not NULL.
    q.bind(QStringLiteral("pdatum"), typedDay + QLatin1Char('%')).exec();
    return q;
}

Sql batches(const QString &sorszIntra)
{
    Sql q(QStringLiteral("Select datum,kod,sorsz_intra,tenyeszet,cim,db,bdatum,szallas,sorszam,bervagas from vagas "
                         "Where sorsz_intra= :psorszi ORDER BY datum DESC"));
    q.bind(QStringLiteral("psorszi"), sorszIntra).exec();
    return q;
}

} // namespace SlaughterTrackingData
