/*
 * Transfers a rendering shipment into the labels of the weighbridge ticket. The texts of the
 * shipment go in as they stand, the three weights get the unit appended, and the town comes from
 * the plant settings rather than from the shipment.
 */
#include "byproducts/weighbridge_ticket_layout_form.h"

#include "core/settings.h"

TForm38::TForm38(QObject *parent) : LayoutForm(QStringLiteral("Form38"), QStringLiteral("weighbridge_ticket"), parent)
{}

void TForm38::fill(const RenderingShipment &s)
{
    const QString town = Settings::value(QStringLiteral("plant"), QStringLiteral("town"));
    // The leading blank belongs to the suffix: a quantity of "1200" with the unit "kg" prints as
    // "1200 kg".
    const QString unit = QLatin1Char(' ') + s.unit;
    m_layout.setText(QStringLiteral("PlantTown"), town);
    m_layout.setText(QStringLiteral("RLLabel3"), s.originName);
    m_layout.setText(QStringLiteral("RLLabel4"), s.originAddress);
    m_layout.setText(QStringLiteral("RLLabel5"), s.holdingCode);
    m_layout.setText(QStringLiteral("RLLabel7"), s.carrier);
    m_layout.setText(QStringLiteral("RLLabel8"), s.carrierRegistration);
    m_layout.setText(QStringLiteral("RLLabel10"), s.receiver);
    m_layout.setText(QStringLiteral("RLLabel11"), s.receiverRegistration);
    m_layout.setText(QStringLiteral("RLLabel13"), s.plate);
    m_layout.setText(QStringLiteral("RLLabel17"), s.arrival + unit);
    m_layout.setText(QStringLiteral("RLLabel18"), s.quantity + unit);
    m_layout.setText(QStringLiteral("RLLabel19"), s.departure + unit);
    // Each arg() replaces the lowest marker left, so the calls must stay in the order town, year,
    // month, day. 5 March 2024 gives "2024.  (év) 3.  (hónap) 5.  (nap)", without leading zeros.
    m_layout.setText(QStringLiteral("RLLabel20"), QStringLiteral("Kelt: %1, %2.  (év) %3.  (hónap) %4.  (nap)")
                                                      .arg(town)
                                                      .arg(s.day.year())
                                                      .arg(s.day.month())
                                                      .arg(s.day.day()));
}
