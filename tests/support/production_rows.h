// Rows of the production tables that the slaughter tests start from, written straight into the database.
#pragma once

#include <QMap>
#include <QString>

namespace ProductionRows {

// A delivery with plausible values; the setters change what a test needs.
struct Delivery
{
    explicit Delivery(QString id) : sorszIntra(std::move(id)) {}

    Delivery &on(const QString &day)
    {
        datum = day;
        return *this;
    }
    Delivery &at(int hour)
    {
        ora = hour;
        return *this;
    }
    Delivery &count(int animals)
    {
        this->animals = animals;
        return *this;
    }
    Delivery &from(const QString &name, const QString &place, const QString &code)
    {
        tenyeszet = name;
        cim = place;
        kod = code;
        return *this;
    }
    Delivery &pens(const QString &text)
    {
        szallas = text;
        return *this;
    }
    Delivery &contract()
    {
        bervagas = QStringLiteral("Bérvágás");
        return *this;
    }
    Delivery &slaughtered()
    {
        levagott = QStringLiteral("Y");
        return *this;
    }
    Delivery &byTruck(const QString &truck, const QString &trailer)
    {
        rendszam = truck;
        pot = trailer;
        return *this;
    }
    // Any other column of beszallitasok, as text: set("ht", "I"), set("kg", "1100.50").
    Delivery &set(const QString &column, const QString &value)
    {
        columns.insert(column, value);
        return *this;
    }

    QString sorszIntra;
    QString datum = QStringLiteral("2024-03-04");
    int ora = 7;
    int animals = 40;
    QString tenyeszet = QStringLiteral("Kiss Tanya");
    QString cim = QStringLiteral("Bácsalmás");
    QString kod = QStringLiteral("12");
    QString szallas = QStringLiteral(" 2");
    QString bervagas;
    QString levagott = QStringLiteral("N");
    QString rendszam = QStringLiteral("ABC-123");
    QString pot = QStringLiteral("XYZ-987");
    QString integrator = QStringLiteral("-");
    // Further columns; orszag "B", ht "N", fert "N" and intrakabo = sorszIntra unless set here.
    QMap<QString, QString> columns;
};

void addDelivery(const Delivery &d);

// A batch of the delivery already handed over (sorszam "first - last" as given).
void addBatch(const QString &sorszIntra, const QString &datum, int db, const QString &sorszam = QString(),
              const QString &szallas = QStringLiteral("2"));

QString levagott(const QString &sorszIntra);
int count(const QString &table);

} // namespace ProductionRows
