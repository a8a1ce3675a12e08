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
    QString sorszam;
};
void addLine(const Line &line);

// Empties the list for every workstation.
void clearList();

} // namespace DailyListingData
