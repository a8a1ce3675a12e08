// The statements of the shipment weights form: every delivery newest first, and one delivery's weight.
#pragma once

#include "core/sql.h"

#include <QString>

namespace ShipmentWeightsData {

// ID, datum, sorsz_intra, tenyeszet, cim, db, kg of every delivery, newest first (by day, then by ID: the
// deliveries' own key, read backwards with no sort).
Sql deliveries(QSqlDatabase db = QSqlDatabase());

// The weight of the delivery with this ID as the database holds it ("" when not known).
QString weight(const QString &id);

// Sets kg of the delivery with this ID; an empty weight means "not known" (NULL). Without an ID there is
// nothing to change.
void setWeight(const QString &id, const QString &kg);

} // namespace ShipmentWeightsData
