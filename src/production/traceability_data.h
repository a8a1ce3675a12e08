// The statements of the traceability reports: the deliveries of a period, and their slaughter batches.
#pragma once

#include "core/sql.h"

namespace TraceabilityData {

// Deliveries that arrived in the period (its text followed by "%"), newest first: datum, ora,
// sorsz_intra, tenyeszet, cim, rendszam, pot, db, bervagas, kod, szallas, integrator.
Sql intake(const QString &period);

// The same deliveries joined with their batches, one line a batch (the batch's columns as vdatum,
// vsorsz_intra, vdb, vszallas, vsorszam). The join is on the identifier alone, so deliveries that share
// one multiply each other's lines; deliveries without a batch do not appear.
Sql handover(const QString &period);

} // namespace TraceabilityData
