// The statements of the delivery-tag form: a new delivery, the year's deliveries, a delivery's batches.
#pragma once

#include "core/sql.h"

#include <QString>

namespace DeliveryTagData {

// One row of beszallitasok as the delivery-tag form stores it, every value as text, named after its column
// (animals is db). levagott is always "N" for a new delivery and intrakabo repeats sorszIntra.
struct NewDelivery
{
    QString datum, ora, tenyeszet, cim, rendszam, pot, animals, bervagas, kod, sorszIntra, szallas, integrator, orszag,
        ht, kg, megye, fert, tkod, bizt, okod, kitkod, kidatum, impszall, nemjel;

    bool operator==(const NewDelivery &) const = default;
};

// Inserts the delivery and returns its row's ID. An empty kg stores "no weight yet" (NULL): the weight is
// often known only later.
qint64 insert(const NewDelivery &delivery);
// Stores corrections into the delivery stored as row id, every field as insert writes it.
void update(qint64 id, const NewDelivery &delivery);

// The identifier stored in sorsz_intra and intrakabo: the label "INTRA.EU." (exactly) followed by the
// trimmed number for an intra-trade delivery, else the trimmed serial.
QString identifier(const QString &label, const QString &typed);

// Every column of the deliveries whose day lies in the year, newest first.
Sql deliveriesOfYear(const QString &year, QSqlDatabase db = QSqlDatabase());

// datum, db, sorszam, szallas of the batches handed over from the delivery, newest first. The identifier
// is matched as itself: "%", "_" and "\" in it are no wildcards.
Sql batchesOf(const QString &identifier);

} // namespace DeliveryTagData
