/*
 * Runs the SQL behind the daily list: plain queries on deliveries and their handovers, and the
 * shared temp_kiir table through a single WorkList. Adding a line also takes a serial range, so
 * that step runs in a transaction which is repeated on a conflict.
 */
#include "production/daily_listing_data.h"

#include "core/conflict_retry.h"
#include "production/serial_numbers.h"
#include "production/work_list.h"

namespace DailyListingData {

Sql pending()
{
    Sql q(QStringLiteral("Select kod,datum,db,tenyeszet,cim, bervagas, sorsz_intra from beszallitasok "
                         "Where levagott= :plevagott ORDER BY datum DESC"));
    q.bind(QStringLiteral("plevagott"), QStringLiteral("N")).exec();
    return q;
}

Sql batches(const QString &sorszIntra)
{
    Sql q(QStringLiteral("Select datum,db,tenyeszet,cim from vagas Where sorsz_intra= :psorszi ORDER BY datum DESC"));
    q.bind(QStringLiteral("psorszi"), sorszIntra).exec();
    return q;
}

namespace {

const WorkList &workList()
{
    // The pairs fix the order in which addLine passes its values; it differs from the Select,
    // where kdb comes first instead of third.
    static const WorkList list("temp_kiir",
                               "Select kdb,ktenyeszto,kcim,bervagas,sorsz_intra,kod,sorszam FROM temp_kiir ",
                               {{"ktenyeszto", "pktenyeszto"},
                                {"kcim", "pkcim"},
                                {"kdb", "pkdb"},
                                {"bervagas", "pbervagas"},
                                {"sorsz_intra", "psorszi"},
                                {"kod", "pkod"},
                                {"sorszam", "psorszam"}});
    return list;
}

} // namespace

Sql list() { return workList().rows(); }

QString addLine(const Line &line, qint64 count, QSqlDatabase db)
{
    // Claim, range and insert are repeated together, so the range returned is the one that was
    // committed.
    return ConflictRetry::run([&] {
        // The session reads committed: the last range is read as committed once the claim was had.
        Transaction transaction(db);
        SerialNumbers::claim(SerialNumbers::kListing, db);
        // With 20 as the last serial, a count of 5 takes 21 to 25.
        const QString range = SerialNumbers::rangeAfter(SerialNumbers::lastOfListing(db), count);
        workList().add({line.ktenyeszto, line.kcim, line.kdb, line.bervagas, line.sorszIntra, line.kod, range}, db);
        transaction.commit();
        return range;
    });
}

void clearList() { workList().clear(); }

} // namespace DailyListingData
