#include "production/shipment_weights_data.h"

namespace ShipmentWeightsData {

Sql deliveries()
{
    Sql q(QStringLiteral("Select ID,datum,sorsz_intra,tenyeszet,cim,db,kg  from beszallitasok ORDER BY ID DESC"));
    q.exec();
    return q;
}

void setWeight(const QString &id, const QString &kg)
{
    if (id.isEmpty())
        return;
    Sql(QStringLiteral("UPDATE beszallitasok SET kg = NULLIF(:pkg, '') WHERE ID= :pid"))
        .bind(QStringLiteral("pkg"), kg)
        .bind(QStringLiteral("pid"), id)
        .exec();
}

} // namespace ShipmentWeightsData
