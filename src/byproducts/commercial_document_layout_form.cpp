/*
 * Writes one rendering shipment into the named text slots of the commercial_document layout and
 * shows or hides its notice frame. fill overwrites each data slot it knows, so the same form can
 * serve one shipment after another. The frame is the exception: it stays as the last call left it,
 * so clearNotice belongs between a document with a notice and one without.
 */
#include "byproducts/commercial_document_layout_form.h"

#include "core/settings.h"
#include "core/text_values.h"

TForm6::TForm6(QObject *parent) : LayoutForm(QStringLiteral("Form6"), QStringLiteral("commercial_document"), parent) {}

// QDate gives 0 for year, month and day when the date is invalid, and the line is then built with
// zeros.
QString commercialDocumentDateLine(const QString &town, const QDate &day)
{
    return QStringLiteral("Kelt: %1, %2 (év) %3 (hónap) %4 (nap)")
        .arg(town)
        .arg(day.year())
        .arg(day.month())
        .arg(day.day());
}

void TForm6::fill(const RenderingShipment &s, const QString &notice1, const QString &notice2)
{
    m_layout.setText(QStringLiteral("RLLabel6"), TextValues::shortDate(s.day));
    m_layout.setText(QStringLiteral("RLLabel8"), s.product);
    m_layout.setText(QStringLiteral("RLLabel10"), s.category);
    m_layout.setText(QStringLiteral("RLLabel14"), s.species);
    // Number and unit share one slot: "250" and "kg" become "250 kg".
    m_layout.setText(QStringLiteral("RLLabel18"), s.quantity + QLatin1Char(' ') + s.unit);
    m_layout.setText(QStringLiteral("RLLabel21"), s.originName);
    m_layout.setText(QStringLiteral("RLLabel22"), s.originAddress);
    m_layout.setText(QStringLiteral("RLLabel48"), s.holdingCode);
    m_layout.setText(QStringLiteral("RLLabel27"), s.plate);
    m_layout.setText(QStringLiteral("RLLabel51"), s.carrier);
    m_layout.setText(QStringLiteral("RLLabel52"), s.carrierRegistration);
    m_layout.setText(QStringLiteral("RLLabel53"), s.receiver);
    m_layout.setText(QStringLiteral("RLLabel54"), s.receiverRegistration);
    m_layout.setText(QStringLiteral("RLLabel55"), s.legalPoint);
    // notice1 alone decides: an empty one leaves the frame and its texts untouched, whatever
    // notice2 holds.
    if (!notice1.isEmpty()) {
        for (const char *name : {"RLPanel1", "RLLabel57", "RLLabel58"})
            m_layout.setVisible(QLatin1String(name), true);
        m_layout.setText(QStringLiteral("RLLabel57"), notice1);
        m_layout.setText(QStringLiteral("RLLabel58"), notice2);
    }
    // The town is read from the settings at each fill; the day is the shipment's, not today's.
    m_layout.setText(
        QStringLiteral("RLLabel37"),
        commercialDocumentDateLine(Settings::value(QStringLiteral("plant"), QStringLiteral("town")), s.day));
}

void TForm6::clearNotice()
{
    for (const char *name : {"RLPanel1", "RLLabel57", "RLLabel58"})
        m_layout.setVisible(QLatin1String(name), false);
    m_layout.setText(QStringLiteral("RLLabel57"), QString());
    m_layout.setText(QStringLiteral("RLLabel58"), QString());
}
