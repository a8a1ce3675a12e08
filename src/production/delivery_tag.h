// What a delivery tag ("Élőállat átvételi BÁRCA") shows of one delivery, as the office typed it.
#pragma once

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
