/*
 * Derives the next range of serials from the ranges already stored. A caller claims the numbering,
 * reads its last serial on the same connection, forms the next range and stores it before its
 * transaction ends. If the last serial were read before the claim, two workstations could form the
 * same range.
 */
#include "production/serial_numbers.h"

#include "core/sql.h"

namespace SerialNumbers {

namespace {

// A range is "first - last"; the number after the dash is the last serial it gave.
const QString kLastOfRange = QStringLiteral("MAX(CAST(TRIM(SUBSTRING_INDEX(sorszam, '-', -1)) AS UNSIGNED))");

// Empty text counts as 0, so with nothing stored the first range starts at 1.
qint64 number(const QString &text) { return text.isEmpty() ? 0 : text.toLongLong(); }

} // namespace

void claim(const QString &numbering, QSqlDatabase db)
{
    // The write itself takes the row: the first claim of a numbering inserts it with 1, a later
    // one adds 1.
    Sql(QStringLiteral("INSERT INTO sorszam_foglalas (nev, foglalas) VALUES (:pnev, 1) ON DUPLICATE KEY UPDATE "
                       "foglalas = foglalas + 1"),
        db)
        .bind(QStringLiteral("pnev"), numbering)
        .exec();
}

qint64 lastOfDay(const QString &datum, QSqlDatabase db)
{
    // With "1 - 25" and "26 - 35" stored this gives 35. The cast matters: compared as text, "9"
    // would beat "35".
    return number(Sql::scalar(QStringLiteral("SELECT %1 FROM vagas WHERE datum = :pdatum").arg(kLastOfRange),
                              {{QStringLiteral("pdatum"), datum}}, db));
}

qint64 lastOfListing(QSqlDatabase db)
{
    return number(Sql::scalar(QStringLiteral("SELECT %1 FROM temp_kiir").arg(kLastOfRange), {}, db));
}

// For 10 animals after 25 this gives "26 - 35", from which kLastOfRange takes the 35 again.
QString rangeAfter(qint64 last, qint64 count) { return QStringLiteral("%1 - %2").arg(last + 1).arg(last + count); }

} // namespace SerialNumbers
