#include "production/deliveries.h"

#include "core/app_error.h"
#include "core/conflict_retry.h"
#include "core/text_values.h"
#include "production/serial_numbers.h"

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

namespace {

// How long a handover waits for another workstation that holds the delivery's rows.
constexpr int kLockWaitSeconds = 3;

qint64 countOf(const QString &text)
{
    bool ok = false;
    const qint64 n = TextValues::toWholeNumber(text, &ok);
    return ok ? n : 0;
}

void insertBatch(const Batch &b, const QString &sorszam, QSqlDatabase db)
{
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
        .bind(QStringLiteral("psorszam"), sorszam)
        .bind(QStringLiteral("pbervagas"), b.bervagas)
        .exec();
}

// Holds the delivery's rows until the transaction ends; false when the delivery is gone.
bool lockDelivery(const QString &sorszIntra, QSqlDatabase db)
{
    try {
        Sql lock(QStringLiteral("SELECT ID FROM beszallitasok WHERE sorsz_intra= :psorszi FOR UPDATE"), db);
        lock.bind(QStringLiteral("psorszi"), sorszIntra).exec();
        return lock.next();
    } catch (const AppError &e) {
        if (e.code() == QLatin1String("1205"))
            throw AppError(QStringLiteral("Ezt a beszállítást egy másik munkaállomás éppen rögzíti, ezért nem "
                                          "történt rögzítés. Próbálja újra néhány másodperc múlva."),
                           e.detail());
        throw;
    }
}

// On a Galera cluster FOR UPDATE holds the rows on its own node only, and at commit only the rows a transaction
// wrote are compared with the other nodes': two handovers of one delivery on two nodes would both be stored on the
// sum they both saw. Writing the delivery's rows (the mark turned and turned back, seen by no one before the
// commit) makes every handover of the delivery write them, so the later of two loses at commit and is decided
// again. On one server the rows are already held, and the two statements change nothing.
void claimDelivery(const QString &sorszIntra, QSqlDatabase db)
{
    // "Y" and "N" swap exactly (compared as bytes, so "y" is no "Y"); any other value stays as it is.
    for (int turn = 0; turn < 2; ++turn)
        Sql(QStringLiteral("UPDATE beszallitasok SET levagott = CASE WHEN levagott = BINARY 'Y' THEN 'N' "
                           "WHEN levagott = BINARY 'N' THEN 'Y' ELSE levagott END WHERE sorsz_intra= :psorszi"),
            db)
            .bind(QStringLiteral("psorszi"), sorszIntra)
            .exec();
}

// One attempt at the handover, in a transaction of its own.
Handover recordBatchOnce(const Batch &b, const QString &delivered, const QString &handedOverSeen, QSqlDatabase db)
{
    // The session reads committed: the sum below sees what other workstations committed while we waited for the
    // lock, and the day's last serial what they committed while we waited for the claim.
    Sql(QStringLiteral("SET SESSION innodb_lock_wait_timeout = %1").arg(kLockWaitSeconds), db).exec();
    Transaction transaction(db);
    if (!lockDelivery(b.sorszIntra, db))
        return {Handover::Outcome::Gone};
    claimDelivery(b.sorszIntra, db);
    const QString before = handedOverCount(b.sorszIntra, db);
    if (countOf(before) != countOf(handedOverSeen))
        return {Handover::Outcome::Changed, false, before};
    SerialNumbers::claim(SerialNumbers::kSlaughter, db);
    const QString sorszam = SerialNumbers::rangeAfter(SerialNumbers::lastOfDay(b.datum, db), countOf(b.animals));
    insertBatch(b, sorszam, db);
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
    return {Handover::Outcome::Recorded, complete, QString(), sorszam};
}

} // namespace

Handover recordBatch(const Batch &b, const QString &delivered, const QString &handedOverSeen, QSqlDatabase db)
{
    return ConflictRetry::run([&] { return recordBatchOnce(b, delivered, handedOverSeen, db); });
}

} // namespace Deliveries
