// The shipments to rendering (table omnir): recorded by the data sheet and the quick entry, listed, summed
// by category and edited in the statistics.
#pragma once

#include <QString>
#include <QStringList>

class Sql;

namespace OmnirData {

// One shipment: the day as "YYYY-MM-DD", the category as it stands (may be empty), the quantity as checked
// by quantityProblem.
void record(const QString &day, const QString &category, const QString &quantity);

// The full list, newest day first, with the key ID (hidden on screen) beside the three columns shown.
Sql fullList();

// Datum, Ossz_suly and Tonna by category for the days from start to end, both "YYYY-MM-DD".
Sql sumsByCategory(const QString &start, const QString &end);

// Why a quantity cannot be stored, naming the field by its caption; empty when it can: a sign, digits and
// up to two decimals after a "." ("-400", "250.5"). Empty text and "12,5" are not quantities.
QString quantityProblem(const QString &fieldCaption, const QString &text);

// Why a day typed into the list cannot be stored; empty for a real "YYYY-MM-DD" day.
QString dayProblem(const QString &text);

// A sum as the plant reads it: the zeros that end its fraction dropped, never rounded ("375.00" → "375",
// "0.375000" → "0.375").
QString withoutTrailingZeros(const QString &number);

} // namespace OmnirData
