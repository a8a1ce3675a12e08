// The statements only the daily slaughter listing form runs: its pending list and the shared list table.
#pragma once

#include "core/sql.h"

namespace DailyListingData {

// Deliveries with animals waiting, newest first; columns kod, datum, db, tenyeszet, cim, bervagas,
// sorsz_intra.
Sql pending();

// The delivery's earlier handovers, newest first: datum, db, tenyeszet, cim.
Sql batches(const QString &sorszIntra);

// The list being built (temp_kiir), in the order the database returns it: kdb, ktenyeszto, kcim,
// bervagas, sorsz_intra, kod, sorszam.
Sql list();

struct Line
{
    QString ktenyeszto;
    QString kcim;
    QString kdb;
    QString bervagas;
    QString sorszIntra;
    QString kod;
};
// Adds the line for count animals with the serial range after the list's last one, as the database holds
// it (taken under the claim of SerialNumbers, so two workstations never give one number twice); returns
// the range, "first - last".
QString addLine(const Line &line, qint64 count, QSqlDatabase db = QSqlDatabase());

// Empties the list for every workstation.
void clearList();

} // namespace DailyListingData
