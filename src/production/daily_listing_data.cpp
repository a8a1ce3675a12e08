#include "production/daily_listing_data.h"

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

Sql list()
{
    Sql q(QStringLiteral("Select kdb,ktenyeszto,kcim,bervagas,sorsz_intra,kod,sorszam FROM temp_kiir "));
    q.exec();
    return q;
}

void addLine(const Line &line)
{
    Sql(QStringLiteral("INSERT INTO temp_kiir (ktenyeszto,kcim,kdb,bervagas,sorsz_intra,kod,sorszam) "
                       "VALUES (:pktenyeszto,:pkcim,:pkdb,:pbervagas,:psorszi,:pkod,:psorszam)"))
        .bind(QStringLiteral("pktenyeszto"), line.ktenyeszto)
        .bind(QStringLiteral("pkcim"), line.kcim)
        .bind(QStringLiteral("pkdb"), line.kdb)
        .bind(QStringLiteral("pbervagas"), line.bervagas)
        .bind(QStringLiteral("psorszi"), line.sorszIntra)
        .bind(QStringLiteral("pkod"), line.kod)
        .bind(QStringLiteral("psorszam"), line.sorszam)
        .exec();
}

void clearList() { Sql(QStringLiteral("DELETE FROM temp_kiir ")).exec(); }

} // namespace DailyListingData
