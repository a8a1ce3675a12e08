// Rows of the production tables that the slaughter tests start from, written straight into the database.
#pragma once

#include <QString>

namespace ProductionRows {

struct Delivery
{
    QString sorszIntra;
    QString datum = QStringLiteral("2024-03-04");
    int db = 40;
    QString tenyeszet = QStringLiteral("Kiss Tanya");
    QString cim = QStringLiteral("Bácsalmás");
    QString kod = QStringLiteral("12");
    QString szallas = QStringLiteral(" 2");
    QString bervagas;
    int ora = 7;
    QString levagott = QStringLiteral("N");
    QString rendszam = QStringLiteral("ABC-123");
    QString pot = QStringLiteral("XYZ-987");
    QString integrator = QStringLiteral("-");
};

void addDelivery(const Delivery &d);

// A batch of the delivery already handed over (sorszam "first - last" as given).
void addBatch(const QString &sorszIntra, const QString &datum, int db, const QString &sorszam = QString(),
              const QString &szallas = QStringLiteral("2"));

QString levagott(const QString &sorszIntra);
int count(const QString &table);

} // namespace ProductionRows
