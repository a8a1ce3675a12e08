/*
 * Reads and changes the two supplier registers, with the Register argument choosing the table in
 * each statement. A single entry and an import share insert(), which writes several rows with one
 * statement; import() wraps its batches in a transaction. widths() supplies the limits an import
 * list is checked against beforehand, and the last two functions classify a supplier by county or
 * code.
 */
#include "production/supplier_register_data.h"

#include "core/app_error.h"
#include "core/text_values.h"

namespace SupplierRegisters {

namespace {

QString listStatement(Register reg)
{
    return reg == Register::Contract ? QStringLiteral("Select * from bervagas ORDER BY kod ASC")
                                     : QStringLiteral("Select * from sajatvagas ORDER BY kod ASC");
}

// Rows an import writes with one statement: few round trips, and a statement far below the server's
// packet limit even when every value is as long as its column allows.
constexpr qsizetype kRowsPerInsert = 500;

QString tableName(Register reg)
{
    return reg == Register::Contract ? QStringLiteral("bervagas") : QStringLiteral("sajatvagas");
}

// An INSERT of rows suppliers; the values of the n-th row (from 0) are :pkod<n>, :pbeszallito<n>,
// :phelyseg<n> and :pmegye<n>.
QString insertStatement(Register reg, qsizetype rows)
{
    // Table names cannot be bound as values, so each register has its own text. For two rows the
    // list reads "(:pkod0, ...), (:pkod1, ...)". rows must be at least 1, or nothing would follow
    // VALUES.
    QString text = reg == Register::Contract
                       ? QStringLiteral("INSERT INTO bervagas (kod, beszallito, helyseg, megye) VALUES ")
                       : QStringLiteral("INSERT INTO sajatvagas (kod, beszallito, helyseg, megye) VALUES ");
    for (qsizetype n = 0; n < rows; ++n)
        text += QStringLiteral("%1(:pkod%2, :pbeszallito%2, :phelyseg%2, :pmegye%2)")
                    .arg(n == 0 ? QString() : QStringLiteral(", "))
                    .arg(n);
    return text;
}

void insert(Register reg, const Supplier *suppliers, qsizetype count)
{
    // suppliers points at count consecutive entries. The names bound below must match those
    // insertStatement() writes, row number included.
    Sql q(insertStatement(reg, count));
    for (qsizetype n = 0; n < count; ++n) {
        const QString row = QString::number(n);
        q.bind(QStringLiteral("pkod") + row, suppliers[n].kod)
            .bind(QStringLiteral("pbeszallito") + row, suppliers[n].beszallito)
            .bind(QStringLiteral("phelyseg") + row, suppliers[n].helyseg)
            .bind(QStringLiteral("pmegye") + row, suppliers[n].megye);
    }
    q.exec();
}

} // namespace

Sql list(Register reg)
{
    Sql q(listStatement(reg));
    q.exec();
    return q;
}

Sql lookup(Register reg, const QString &code)
{
    Sql q(reg == Register::Contract
              ? QStringLiteral("Select kod,beszallito,helyseg,megye from bervagas Where kod like :pkod ")
              : QStringLiteral("Select kod,beszallito,helyseg,megye from sajatvagas Where kod like :pkod "));
    // The code is a LIKE pattern: "12" finds just the code 12, while a typed "%" or "_" keeps its
    // wildcard meaning.
    q.bind(QStringLiteral("pkod"), code).exec();
    return q;
}

Widths widths(Register reg)
{
    Sql q(QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS "
                         "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = :ptable"));
    q.bind(QStringLiteral("ptable"), tableName(reg)).exec();
    // All widths start at 0, which afterwards marks a column that was not found.
    Widths w;
    const std::pair<const char *, int *> columns[] = {
        {"kod", &w.kod}, {"beszallito", &w.beszallito}, {"helyseg", &w.helyseg}, {"megye", &w.megye}};
    while (q.next())
        for (const auto &[name, width] : columns)
            if (q.text(0).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                *width = q.text(1).toInt();
    // A missing table or column leaves its width at 0, and a column that is not text has a NULL
    // length that reads as 0, so one test covers all three cases.
    for (const auto &[name, width] : columns)
        if (*width <= 0)
            throw AppError(QStringLiteral("A(z) %1 tábla %2 oszlopa hiányzik az adatbázisból, vagy nem szöveges.")
                               .arg(tableName(reg), QLatin1String(name)));
    return w;
}

void add(Register reg, const Supplier &supplier) { insert(reg, &supplier, 1); }

bool import(Register reg, const QList<Supplier> &suppliers, const ImportProgress &progress)
{
    Transaction transaction;
    for (qsizetype from = 0; from < suppliers.size(); from += kRowsPerInsert) {
        // The last batch takes what is left: 1,200 suppliers go in as 500, 500 and 200, and
        // progress hears 500, 1000 and 1200. An empty list runs no statement and returns true.
        const qsizetype count = std::min(kRowsPerInsert, suppliers.size() - from);
        insert(reg, suppliers.constData() + from, count);
        // Leaving before commit() gives up the batches already sent too, even when the stop comes
        // after the last one.
        if (progress && !progress(from + count))
            return false;
    }
    transaction.commit();
    return true;
}

void empty(Register reg)
{
    Sql(reg == Register::Contract ? QStringLiteral("DELETE FROM bervagas ") : QStringLiteral("DELETE FROM sajatvagas "))
        .exec();
}

bool isForeign(const QString &megye)
{
    static const QStringList foreign{QStringLiteral("SK"), QStringLiteral("CZ"), QStringLiteral("DE"),
                                     QStringLiteral("PL"), QStringLiteral("HR")};
    // The comparison is exact, so "sk" or "SK " counts as domestic.
    return foreign.contains(megye);
}

bool isHousehold(const QString &code)
{
    bool ok = false;
    const qint64 number = TextValues::toWholeNumber(code, &ok);
    // An unreadable code throws instead of returning false, which would pass it off as a supplier
    // that is not a household.
    if (!ok)
        throw AppError(QStringLiteral("A beszállító kódja nem egész szám: „%1”. A kiválasztás elmaradt.").arg(code));
    // The limit itself is excluded: 100 gives false, 101 gives true.
    return number > 100;
}

} // namespace SupplierRegisters
