/*
 * Copies one Declaration into the named text slots of the page; the slot names are the only tie to
 * the layout, so a slot renamed there must be renamed here too.
 */
#include "byproducts/declaration_layout_form.h"

#include "core/settings.h"
#include "core/text_values.h"

TForm12::TForm12(QObject *parent) : LayoutForm(QStringLiteral("Form12"), QStringLiteral("declaration"), parent) {}

void TForm12::fill(const Declaration &d)
{
    // Year, month and day have a slot each and end in a dot, without leading zeros: 5 March 2024
    // gives "2024.", "3." and "5.".
    const auto dotted = [](int n) { return QString::number(n) + QLatin1Char('.'); };
    m_layout.setText(QStringLiteral("RLAngleLabel3"), d.buyer);
    m_layout.setText(QStringLiteral("RLAngleLabel5"), d.buyerVat);
    // The plant's own VAT number comes from the settings at each fill, not from the declaration.
    m_layout.setText(QStringLiteral("PlantVat"),
                     Settings::value(QStringLiteral("plant"), QStringLiteral("community_vat")));
    m_layout.setText(QStringLiteral("RLAngleLabel21"), d.country);
    m_layout.setText(QStringLiteral("RLAngleLabel11"), d.invoice);
    m_layout.setText(QStringLiteral("RLAngleLabel15"), d.amount + QStringLiteral(" EUR"));
    m_layout.setText(QStringLiteral("RLAngleLabel13"), TextValues::shortDate(d.date));
    m_layout.setText(QStringLiteral("RLAngleLabel18"), d.truckPlate + QLatin1Char(',') + d.trailerPlate);
    m_layout.setText(QStringLiteral("RLAngleLabel23"), d.address);
    m_layout.setText(QStringLiteral("RLAngleLabel28"), dotted(d.date.year()));
    m_layout.setText(QStringLiteral("RLAngleLabel30"), dotted(d.date.month()));
    m_layout.setText(QStringLiteral("RLAngleLabel32"), dotted(d.date.day()));
    m_layout.setText(QStringLiteral("RLAngleLabel38"), d.cmr);
}
