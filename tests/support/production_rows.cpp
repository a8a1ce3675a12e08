#include "support/production_rows.h"

#include "core/sql.h"

namespace ProductionRows {

void addDelivery(const Delivery &d)
{
    Sql(QStringLiteral("INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, rendszam, pot, db, bervagas, kod, "
                       "sorsz_intra, szallas, integrator, levagott, orszag, ht, fert, intrakabo) VALUES (:pdatum, "
                       ":pora, :ptenyeszet, :pcim, :prendszam, :ppot, :pdb, :pbervagas, :pkod, :psorszi, :pszallas, "
                       ":pintegrator, :plevagott, 'B', 'N', 'N', :psorszi)"))
        .bind(QStringLiteral("pdatum"), d.datum)
        .bind(QStringLiteral("pora"), QString::number(d.ora))
        .bind(QStringLiteral("ptenyeszet"), d.tenyeszet)
        .bind(QStringLiteral("pcim"), d.cim)
        .bind(QStringLiteral("prendszam"), d.rendszam)
        .bind(QStringLiteral("ppot"), d.pot)
        .bind(QStringLiteral("pdb"), QString::number(d.animals))
        .bind(QStringLiteral("pbervagas"), d.bervagas)
        .bind(QStringLiteral("pkod"), d.kod)
        .bind(QStringLiteral("psorszi"), d.sorszIntra)
        .bind(QStringLiteral("pszallas"), d.szallas)
        .bind(QStringLiteral("pintegrator"), d.integrator)
        .bind(QStringLiteral("plevagott"), d.levagott)
        .exec();
}

void addBatch(const QString &sorszIntra, const QString &datum, int db, const QString &sorszam, const QString &szallas)
{
    Sql(QStringLiteral("INSERT INTO vagas (datum, kod, sorsz_intra, tenyeszet, cim, db, bdatum, szallas, sorszam, "
                       "bervagas) SELECT :pdatum, kod, sorsz_intra, tenyeszet, cim, :pdb, datum, :pszallas, :psorszam, "
                       "bervagas FROM beszallitasok WHERE sorsz_intra = :psorszi LIMIT 1"))
        .bind(QStringLiteral("pdatum"), datum)
        .bind(QStringLiteral("pdb"), QString::number(db))
        .bind(QStringLiteral("pszallas"), szallas)
        .bind(QStringLiteral("psorszam"), sorszam)
        .bind(QStringLiteral("psorszi"), sorszIntra)
        .exec();
}

QString levagott(const QString &sorszIntra)
{
    return Sql::scalar(QStringLiteral("SELECT levagott FROM beszallitasok WHERE sorsz_intra = :p"),
                       {{QStringLiteral("p"), sorszIntra}});
}

int count(const QString &table) { return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(table)).toInt(); }

} // namespace ProductionRows
