/*
 * Puts rows into the database for tests and reads back single values. A delivery goes into
 * beszallitasok first; addBatch then builds its vagas row from that delivery, found by
 * sorsz_intra. Values are bound as parameters, while table and column names are put into the SQL
 * text, so they must be real names.
 */
#include "support/production_rows.h"

#include "core/sql.h"

namespace ProductionRows {

void addDelivery(const Delivery &d)
{
    // These values are constants, and intrakabo repeats sorszIntra; a test changes them through
    // d.columns.
    QMap<QString, QString> values = {{QStringLiteral("orszag"), QStringLiteral("B")},
                                     {QStringLiteral("ht"), QStringLiteral("N")},
                                     {QStringLiteral("fert"), QStringLiteral("N")},
                                     {QStringLiteral("intrakabo"), d.sorszIntra}};
    values.insert(QStringLiteral("datum"), d.datum);
    values.insert(QStringLiteral("ora"), QString::number(d.ora));
    values.insert(QStringLiteral("tenyeszet"), d.tenyeszet);
    values.insert(QStringLiteral("cim"), d.cim);
    values.insert(QStringLiteral("rendszam"), d.rendszam);
    values.insert(QStringLiteral("pot"), d.pot);
    values.insert(QStringLiteral("db"), QString::number(d.animals));
    values.insert(QStringLiteral("bervagas"), d.bervagas);
    values.insert(QStringLiteral("kod"), d.kod);
    values.insert(QStringLiteral("sorsz_intra"), d.sorszIntra);
    values.insert(QStringLiteral("szallas"), d.szallas);
    values.insert(QStringLiteral("integrator"), d.integrator);
    values.insert(QStringLiteral("levagott"), d.levagott);
    // Inserted last, so an entry here replaces the value set above under the same name, and a new
    // name adds a column.
    values.insert(d.columns);
    QStringList names, params;
    // Names and placeholders come from the same pass over the map, so they stay in step: cim and
    // datum give "cim,datum" and ":pcim,:pdatum".
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        names << it.key();
        params << QLatin1String(":p") + it.key();
    }
    Sql insert(QStringLiteral("INSERT INTO beszallitasok (%1) VALUES (%2)").arg(names.join(u','), params.join(u',')));
    // The bound name is the placeholder without its colon: "pcim" for ":pcim".
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        insert.bind(QLatin1String("p") + it.key(), it.value());
    insert.exec();
}

void addBatch(const QString &sorszIntra, const QString &datum, int db, const QString &sorszam, const QString &szallas)
{
    // The delivery's own datum lands in bdatum, while the datum argument becomes the new row's
    // datum. If no delivery has this sorsz_intra, the SELECT is empty and no row is added; LIMIT 1
    // keeps it to one row when several match.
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

// A table name cannot be a bound parameter, so it is set between backticks in the text.
int count(const QString &table) { return Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM `%1`").arg(table)).toInt(); }

} // namespace ProductionRows
