// Running slaughter serial numbers, the animals' identity for the day: each batch or list line takes the
// range after the last one the database already holds, so the numbers run on across openings of the forms
// and across workstations.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SerialNumbers {

// The numberings: the slaughter day's batches (vagas, per datum) and the daily listing (temp_kiir).
inline const QString kSlaughter = QStringLiteral("vagas");
inline const QString kListing = QStringLiteral("temp_kiir");

// Inside a Transaction: takes the numbering's row until the transaction ends, so no other workstation hands
// out a range of it meanwhile (on a cluster, the later of two commits loses its conflict).
void claim(const QString &numbering, QSqlDatabase db);

// The last serial the day's batches hold (0 for none): the largest second number of their ranges.
qint64 lastOfDay(const QString &datum, QSqlDatabase db);
// The last serial of the daily listing's lines (0 for an empty list).
qint64 lastOfListing(QSqlDatabase db);

// The range count animals get after last: "first - last" (1 - 25 for 25 after 0).
QString rangeAfter(qint64 last, qint64 count);

} // namespace SerialNumbers
