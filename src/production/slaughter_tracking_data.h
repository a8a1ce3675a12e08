// The statements only the slaughter handover tracking form runs.
#pragma once

#include "core/sql.h"

namespace SlaughterTrackingData {

// Deliveries newest first by day; columns datum, kod, sorsz_intra, tenyeszet, cim, db, rendszam, pot,
// bervagas, szallas. All of them, the one with exactly this identifier, or those whose day starts with
// the typed text. On the given connection (the list's reader), or the shared one.
Sql allDeliveries(QSqlDatabase db = QSqlDatabase());
Sql deliveriesWithId(const QString &sorszIntra, QSqlDatabase db = QSqlDatabase());
Sql deliveriesOfDay(const QString &typedDay, QSqlDatabase db = QSqlDatabase());

// The delivery's batches newest first; the printed sheet's rows.
Sql batches(const QString &sorszIntra);

} // namespace SlaughterTrackingData
