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
    QString sorszam; // "first - last" serial range
    QString bervagas;
};

// Stores the batch and, when the delivery's batches now add up to delivered (its db), marks the delivery
// fully slaughtered. Both happen in one transaction that holds the delivery's rows, and the decision is
// made from the sum the database holds at that moment, so two workstations handing over from the same
// delivery at once still mark it exactly when the total is reached. Returns whether it was marked.
bool recordBatch(const Batch &batch, const QString &delivered, QSqlDatabase db = QSqlDatabase());

} // namespace Deliveries
