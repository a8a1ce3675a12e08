/*
 * Writes deliveries to beszallitasok and reads them and their batches back. insert and update
 * share one binding helper and each add the single parameter that is theirs. The reading functions
 * return a query that has already been executed, ready for a grid to load.
 */
#include "production/delivery_tag_data.h"

#include "core/text_values.h"

namespace DeliveryTagData {

namespace {

// The delivery's fields as the statements name their parameters.
Sql &bindFields(Sql &q, const NewDelivery &d)
{
    // Binds what both statements have in common; plevagott and pid are left to the callers. A new
    // column needs its parameter here and in both SQL texts.
    return q.bind(QStringLiteral("pdatum"), d.datum)
        .bind(QStringLiteral("pora"), d.ora)
        .bind(QStringLiteral("ptenyeszet"), d.tenyeszet)
        .bind(QStringLiteral("pcim"), d.cim)
        .bind(QStringLiteral("prendszam"), d.rendszam)
        .bind(QStringLiteral("ppot"), d.pot)
        .bind(QStringLiteral("pdb"), d.animals)
        .bind(QStringLiteral("pbervagas"), d.bervagas)
        .bind(QStringLiteral("pkod"), d.kod)
        .bind(QStringLiteral("psorsz"), d.sorszIntra)
        .bind(QStringLiteral("pszallas"), d.szallas)
        .bind(QStringLiteral("pintegrator"), d.integrator)
        .bind(QStringLiteral("porszag"), d.orszag)
        .bind(QStringLiteral("pht"), d.ht)
        .bind(QStringLiteral("pkg"), d.kg)
        .bind(QStringLiteral("pmegye"), d.megye)
        .bind(QStringLiteral("pfert"), d.fert)
        .bind(QStringLiteral("ptkod"), d.tkod)
        .bind(QStringLiteral("pbizt"), d.bizt)
        .bind(QStringLiteral("pokod"), d.okod)
        .bind(QStringLiteral("pkitkod"), d.kitkod)
        .bind(QStringLiteral("pkidatum"), d.kidatum)
        .bind(QStringLiteral("pimpszall"), d.impszall)
        .bind(QStringLiteral("pnemjel"), d.nemjel)
        .bind(QStringLiteral("pintrakabo"), d.sorszIntra);
}

} // namespace

qint64 insert(const NewDelivery &d)
{
    // NULLIF turns an empty weight into NULL, so it is not stored as an empty text.
    Sql q(QStringLiteral(
        "INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, rendszam, pot, db, bervagas, kod, sorsz_intra, "
        "szallas, integrator, levagott, orszag, ht, kg, megye, fert, tkod, bizt, okod, kitkod, kidatum, impszall, "
        "nemjel, intrakabo) VALUES (:pdatum, :pora, :ptenyeszet, :pcim, :prendszam, :ppot, :pdb, :pbervagas, "
        ":pkod, :psorsz, :pszallas, :pintegrator, :plevagott, :porszag, :pht, NULLIF(:pkg, ''), :pmegye, :pfert, "
        ":ptkod, :pbizt, :pokod, :pkitkod, :pkidatum, :pimpszall, :pnemjel, :pintrakabo)"));
    // "N" marks the delivery as still waiting for slaughter.
    bindFields(q, d).bind(QStringLiteral("plevagott"), QStringLiteral("N")).exec();
    return q.lastInsertId();
}

void update(qint64 id, const NewDelivery &d)
{
    // levagott is deliberately absent from the list: correcting a delivery must not reset its
    // slaughter mark.
    Sql q(QStringLiteral(
        "UPDATE beszallitasok SET datum = :pdatum, ora = :pora, tenyeszet = :ptenyeszet, cim = :pcim, "
        "rendszam = :prendszam, pot = :ppot, db = :pdb, bervagas = :pbervagas, kod = :pkod, sorsz_intra = :psorsz, "
        "szallas = :pszallas, integrator = :pintegrator, orszag = :porszag, ht = :pht, kg = NULLIF(:pkg, ''), "
        "megye = :pmegye, fert = :pfert, tkod = :ptkod, bizt = :pbizt, okod = :pokod, kitkod = :pkitkod, "
        "kidatum = :pkidatum, impszall = :pimpszall, nemjel = :pnemjel, intrakabo = :pintrakabo WHERE ID = :pid"));
    bindFields(q, d).bind(QStringLiteral("pid"), QString::number(id)).exec();
}

QString identifier(const QString &label, const QString &typed)
{
    // With the label "INTRA.EU.", a typed " 123 " becomes "INTRA.EU.123"; with another label it
    // becomes "123".
    return label == QLatin1String("INTRA.EU.") ? label + typed.trimmed() : typed.trimmed();
}

Sql deliveriesOfYear(const QString &year, QSqlDatabase db)
{
    Sql q(QStringLiteral("Select * from beszallitasok Where datum like :pdatum ORDER BY datum DESC, ora DESC "), db);
    // The year is matched as a prefix: "2024" becomes "2024%", which finds "2024-03-15". An empty
    // year would match every non-NULL datum.
    q.bind(QStringLiteral("pdatum"), year + QLatin1Char('%')).exec();
    return q;
}

Sql batchesOf(const QString &identifier)
{
    Sql q(QStringLiteral("Select datum, db, sorszam, szallas from vagas Where sorsz_intra like :psorsz "
                         "ORDER BY datum DESC "));
    // No wildcard is appended, so the escaped identifier has to match the whole column, not just
    // its start.
    q.bind(QStringLiteral("psorsz"), TextValues::likeLiteral(identifier)).exec();
    return q;
}

} // namespace DeliveryTagData
