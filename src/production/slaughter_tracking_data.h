// The statements only the slaughter handover tracking form runs.
#pragma once

#include "app/sql.h"

namespace SlaughterTrackingData {

// Deliveries newest first by day; columns datum, kod, sorsz_intra, tenyeszet, cim, db, rendszam, pot,
// bervagas, szallas. All of them, the one with exactly this identifier, or those whose day starts with
// the typed text.
Sql allDeliveries();
Sql deliveriesWithId(const QString &sorszIntra);
Sql deliveriesOfDay(const QString &typedDay);

// The delivery's batches newest first; the printed sheet's rows.
Sql batches(const QString &sorszIntra);

} // namespace SlaughterTrackingData
