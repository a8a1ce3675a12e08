/*
 * Converts a stored delivery and two extra texts into the values printed on its tag.
 */
#include "production/delivery_tag.h"

DeliveryTag deliveryTag(const DeliveryTagData::NewDelivery &delivery, const QString &description,
                        const QString &vetCertificate)
{
    const QString intra = QStringLiteral("INTRA.EU.");
    DeliveryTag t;
    t.contract = delivery.bervagas == QStringLiteral("Bérvágás");
    t.foreign = delivery.orszag == QLatin1String("K");
    t.description = description;
    t.code = delivery.kod;
    t.name = delivery.tenyeszet;
    t.locality = delivery.cim;
    t.integrator = delivery.integrator;
    t.vetCertificate = vetCertificate;
    t.truckPlate = delivery.rendszam;
    t.trailerPlate = delivery.pot;
    // The prefix is cut only for foreign deliveries: "INTRA.EU.123" becomes "123", while a
    // domestic number stays whole.
    t.number = t.foreign && delivery.sorszIntra.startsWith(intra) ? delivery.sorszIntra.mid(intra.size())
                                                                  : delivery.sorszIntra;
    t.count = delivery.animals;
    t.pens = delivery.szallas;
    // Text that is not an ISO date yields an invalid QDate.
    t.arrival = QDate::fromString(delivery.datum, Qt::ISODate);
    // Empty or non-numeric text gives 0.
    t.hour = delivery.ora.toInt();
    return t;
}
