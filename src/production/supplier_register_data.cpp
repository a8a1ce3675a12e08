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

QString insertStatement(Register reg)
{
    return reg == Register::Contract ? QStringLiteral("INSERT INTO bervagas (kod, beszallito, helyseg, megye) "
                                                      "VALUES (:pkod, :pbeszallito, :phelyseg, :pmegye)")
                                     : QStringLiteral("INSERT INTO sajatvagas (kod, beszallito, helyseg, megye) "
                                                      "VALUES (:pkod, :pbeszallito, :phelyseg, :pmegye)");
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
    q.bind(QStringLiteral("pkod"), code).exec();
    return q;
}

void add(Register reg, const Supplier &supplier)
{
    Sql(insertStatement(reg))
        .bind(QStringLiteral("pkod"), supplier.kod)
        .bind(QStringLiteral("pbeszallito"), supplier.beszallito)
        .bind(QStringLiteral("phelyseg"), supplier.helyseg)
        .bind(QStringLiteral("pmegye"), supplier.megye)
        .exec();
}

void import(Register reg, const QList<Supplier> &suppliers)
{
    Transaction transaction;
    for (const Supplier &s : suppliers)
        add(reg, s);
    transaction.commit();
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
    return foreign.contains(megye);
}

bool isHousehold(const QString &code)
{
    bool ok = false;
    const qint64 number = TextValues::toWholeNumber(code, &ok);
    if (!ok)
        throw AppError(QStringLiteral("A beszállító kódja nem egész szám: „%1”. A kiválasztás elmaradt.").arg(code));
    return number > 100;
}

} // namespace SupplierRegisters
