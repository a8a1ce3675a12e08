/*
 * Puts one truck's data into the washing certificate layout, repeating the vehicle and the permit
 * in each of the four language blocks.
 */
#include "byproducts/washing_certificate_layout_form.h"

#include "core/settings.h"

TForm13::TForm13(QObject *parent) : LayoutForm(QStringLiteral("Form13"), QStringLiteral("washing_certificate"), parent)
{}

void TForm13::fill(const QString &vehicle, const QString &permit, const QString &date)
{
    // The label names must match those in the layout; a block added there needs its label in this
    // list and in the permit list below.
    for (const char *name : {"RLLabel17", "RLLabel24", "RLLabel34", "RLLabel45"})
        m_layout.setText(QLatin1String(name), vehicle);
    for (const char *name : {"RLLabel19", "RLLabel27", "RLLabel36", "RLLabel47"})
        m_layout.setText(QLatin1String(name), permit);
    m_layout.setText(QStringLiteral("RLLabel40"), QStringLiteral("Kelt:  ") +
                                                      Settings::value(QStringLiteral("plant"), QStringLiteral("town")) +
                                                      QStringLiteral(", "));
    m_layout.setText(QStringLiteral("RLLabel41"), date);
}
