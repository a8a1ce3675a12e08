// The commercial document of a by-product shipment to rendering ("Kereskedelmi okmány"), filled by the
// rendering data sheet and printed.
#pragma once

#include "printing/layout_form.h"

#include <QDate>
#include <QPointer>

// What the rendering data sheet prints on both of its documents.
struct RenderingShipment
{
    QDate day;
    QString product, category, legalPoint, species;
    QString arrival, departure, quantity, unit;
    QString originName, originAddress, holdingCode;
    QString plate;
    QString carrier, carrierRegistration, receiver, receiverRegistration;
};

class TForm6 : public LayoutForm
{
    Q_OBJECT
public:
    explicit TForm6(QObject *parent = nullptr);

    // Every slot of the page; the swine-fever frame shows only with a notice (two texts, the first not empty).
    void fill(const RenderingShipment &shipment, const QString &notice1, const QString &notice2);
    // The frame hidden and its texts emptied again.
    void clearNotice();
};

// "Kelt: " + town + ", " + y + " (év) " + m + " (hónap) " + d + " (nap)", the numbers without leading zeros.
QString commercialDocumentDateLine(const QString &town, const QDate &day);

inline QPointer<TForm6> Form6;
