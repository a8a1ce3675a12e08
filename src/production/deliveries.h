// The deliveries and slaughter batches: the statements the intake and slaughter forms share.
#pragma once

#include "core/sql.h"

#include <QString>

namespace Deliveries {

// Deliveries with animals still waiting for slaughter (levagott "N"), newest first; columns datum, kod,
// sorsz_intra, tenyeszet, cim, db, szallas, bervagas. The slaughter and weekend forms list these.
Sql pending(QSqlDatabase db = QSqlDatabase());

// Animals of the delivery handed over to slaughter so far: the sum of its batches' db as the database
// returns it ("" when nothing was handed over yet).
QString handedOverCount(const QString &sorszIntra, QSqlDatabase db = QSqlDatabase());

// One batch handed over to slaughter, every value as the form holds it.
struct Batch
{
    QString datum; // day of slaughter, "YYYY-MM-DD"
    QString kod;
    QString sorszIntra; // the delivery's identifier
    QString tenyeszet;
    QString cim;
    QString animals; // the batch's count (db)
    QString bdatum;  // the delivery's day of arrival
    QString szallas;
    QString bervagas;
};

// What became of a batch handed over.
struct Handover
{
    enum class Outcome {
        Recorded, // stored; marked says whether the delivery is now fully slaughtered
        Changed,  // not stored: another workstation handed over from the delivery since the form read it
        Gone,     // not stored: the delivery is no longer in the database
    };
    Outcome outcome;
    bool marked = false;
    QString handedOver = {}; // Changed: what the database holds as handed over now ("" for nothing)
    QString sorszam = {};    // Recorded: the serial range the batch's animals got, "first - last"
};

// Stores the batch and, when the delivery's batches now add up to delivered (its db), marks the delivery
// fully slaughtered. Both happen in one transaction that holds the delivery's rows; under that lock the
// batch is stored only when the database's handed-over sum is still the one the form showed (handedOverSeen,
// "" or "0" for none), and the mark is decided from the sum the database holds then. So two workstations
// that both offer the same remaining animals store one batch; the other is told what is left. The batch's
// serial range continues the slaughter day's numbering as the database holds it, taken under the claim of
// SerialNumbers, so no two animals of a day share a number. Another
// workstation holding the delivery's rows is waited for a few seconds at most, then AppError says so and
// nothing is stored.
Handover recordBatch(const Batch &batch, const QString &delivered, const QString &handedOverSeen,
                     QSqlDatabase db = QSqlDatabase());

} // namespace Deliveries
