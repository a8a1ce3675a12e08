#include "production/deliveries.h"

#include "core/text_values.h"

namespace Deliveries {

Sql pending(QSqlDatabase db)
{
    Sql q(QStringLiteral("Select datum,kod,sorsz_intra,tenyeszet,cim,db,szallas,bervagas from beszallitasok "
                         "WHERE levagott= :plevagott ORDER BY datum DESC, ora DESC"),
          db);
    q.bind(QStringLiteral("plevagott"), QStringLiteral("N"));
    q.exec();
    return q;
}

QString handedOverCount(const QString &sorszIntra, QSqlDatabase db)
{
    return Sql::scalar(QStringLiteral("Select SUM(db) as kiadott from vagas Where sorsz_intra= :psorszi"),
                       {{QStringLiteral("psorszi"), sorszIntra}}, db);
}

bool recordBatch(const Batch &b, const QString &delivered, QSqlDatabase db)
{
    // Read committed: the sum below sees what other workstations committed while we waited for the lock.
    Sql(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"), db).exec();
    Transaction transaction(db);
    Sql(QStringLiteral("SELECT ID FROM beszallitasok WHERE sorsz_intra= :psorszi FOR UPDATE"), db)
        .bind(QStringLiteral("psorszi"), b.sorszIntra)
        .exec();
    Sql(QStringLiteral("INSERT INTO vagas (datum,kod,sorsz_intra,tenyeszet,cim,db,bdatum,szallas,sorszam,bervagas) "
                       "VALUES (:pdatum,:pkod,:psorszi,:ptenyeszet,:pcim,:pdb,:pbdatum,:pszallas,:psorszam,"
                       ":pbervagas)"),
        db)
        .bind(QStringLiteral("pdatum"), b.datum)
        .bind(QStringLiteral("pkod"), b.kod)
        .bind(QStringLiteral("psorszi"), b.sorszIntra)
        .bind(QStringLiteral("ptenyeszet"), b.tenyeszet)
        .bind(QStringLiteral("pcim"), b.cim)
        .bind(QStringLiteral("pdb"), b.animals)
        .bind(QStringLiteral("pbdatum"), b.bdatum)
        .bind(QStringLiteral("pszallas"), b.szallas)
        .bind(QStringLiteral("psorszam"), b.sorszam)
        .bind(QStringLiteral("pbervagas"), b.bervagas)
        .exec();
    bool sumOk = false, deliveredOk = false;
    const qint64 sum = TextValues::toWholeNumber(handedOverCount(b.sorszIntra, db), &sumOk);
    const qint64 count = TextValues::toWholeNumber(delivered, &deliveredOk);
    const bool complete = sumOk && deliveredOk && sum == count;
    if (complete)
        Sql(QStringLiteral("UPDATE beszallitasok SET levagott = :plevagott WHERE sorsz_intra= :psorszi"), db)
            .bind(QStringLiteral("plevagott"), QStringLiteral("Y"))
            .bind(QStringLiteral("psorszi"), b.sorszIntra)
            .exec();
    transaction.commit();
    return complete;
}

} // namespace Deliveries
