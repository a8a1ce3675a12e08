// What a delivery tag ("Élőállat átvételi BÁRCA") shows of one delivery, as the office typed it.
#pragma once

#include "production/delivery_tag_data.h"

#include <QDate>
#include <QString>

struct DeliveryTag
{
    bool contract = false; // contract slaughter: the "BÉRVÁGÁS" box
    bool foreign = false;  // "INTRA.EU." before the number, no veterinary-certificate line
    QString description;   // "Jelleg:"
    QString code;
    QString name;
    QString locality;
    QString integrator;
    QString vetCertificate;
    QString truckPlate;
    QString trailerPlate;
    QString number; // the document serial or INTRA number as typed, without "INTRA.EU."
    QString count;
    QString pens;
    QDate arrival;
    int hour = 0;

    bool operator==(const DeliveryTag &) const = default;
};

// The tag of a delivery as it is stored, with the two texts only the tag carries.
DeliveryTag deliveryTag(const DeliveryTagData::NewDelivery &delivery, const QString &description,
                        const QString &vetCertificate);
