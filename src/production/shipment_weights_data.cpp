/*
 * Reads the deliveries for the grid, and reads or writes the weight of a single one by its ID. The
 * list runs on the connection the caller passes, so that it can be loaded in the background.
 */
#include "production/shipment_weights_data.h"

namespace ShipmentWeightsData {

Sql deliveries(QSqlDatabase db)
{
    Sql q(QStringLiteral(
              "Select ID,datum,sorsz_intra,tenyeszet,cim,db,kg  from beszallitasok ORDER BY datum DESC, ID DESC"),
          db);
    q.exec();
    return q;
}

QString weight(const QString &id)
{
    return Sql::scalar(QStringLiteral("SELECT kg FROM beszallitasok WHERE ID = :pid"), {{QStringLiteral("pid"), id}});
}

void setWeight(const QString &id, const QString &kg)
{
    if (id.isEmpty())
        return;
    // NULLIF turns the empty text into NULL, so an unknown weight is not stored as a value.
    Sql(QStringLiteral("UPDATE beszallitasok SET kg = NULLIF(:pkg, '') WHERE ID= :pid"))
        .bind(QStringLiteral("pkg"), kg)
        .bind(QStringLiteral("pid"), id)
        .exec();
}

} // namespace ShipmentWeightsData
