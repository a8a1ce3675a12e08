/*
 * Puts the data of one DeliveryTag into the named objects of a page layout and prints it. TForm10
 * keeps a single Form11 and calls print() for each delivery; print() first fills the page and then
 * hands over to printOrPreview(), whose result tells TForm10 whether the delivery still has an
 * unprinted tag.
 */
#include "production/delivery_tag_layout_form.h"

#include "core/settings.h"
#include "core/text_values.h"

TForm11::TForm11(QObject *parent) : LayoutForm(QStringLiteral("Form11"), QStringLiteral("delivery_tag"), parent) {}

void TForm11::fill(const DeliveryTag &tag)
{
    // Visibility is set for both outcomes because the page is reused: a contract delivery followed
    // by an own-slaughter one has to hide this label again.
    m_layout.setVisible(QStringLiteral("RLLabel2"), tag.contract);
    m_layout.setText(QStringLiteral("RLLabel6"), tag.description);
    m_layout.setText(QStringLiteral("RLLabel8"), tag.code);
    m_layout.setText(QStringLiteral("RLLabel10"), tag.name);
    m_layout.setText(QStringLiteral("RLLabel12"), tag.locality);
    m_layout.setText(QStringLiteral("RLLabel47"), tag.integrator);
    m_layout.setText(QStringLiteral("RLLabel43"), tag.vetCertificate);
    // The separator is written even without a trailer, so an empty trailer plate leaves "ABC-123 /
    // ".
    m_layout.setText(QStringLiteral("RLLabel45"), tag.truckPlate + QStringLiteral(" / ") + tag.trailerPlate);
    m_layout.setText(QStringLiteral("RLLabel13"),
                     tag.foreign ? QStringLiteral("INTRA.EU.") : QStringLiteral("Sorszám:"));
    // The certificate text in RLLabel43 was set above in either case; a foreign delivery only
    // hides it together with RLLabel42.
    m_layout.setVisible(QStringLiteral("RLLabel42"), !tag.foreign);
    m_layout.setVisible(QStringLiteral("RLLabel43"), !tag.foreign);
    m_layout.setText(QStringLiteral("RLLabel18"), tag.count);
    m_layout.setText(QStringLiteral("RLLabel14"), tag.number);
    m_layout.setText(QStringLiteral("RLLabel20"), tag.pens);
    m_layout.setText(QStringLiteral("RLLabel22"), TextValues::shortDate(tag.arrival) + QStringLiteral(" nap"));
    m_layout.setText(QStringLiteral("RLLabel23"), QString::number(tag.hour) + QStringLiteral(" óra"));
    m_layout.setText(QStringLiteral("PlantAddress"),
                     QStringLiteral("Veltamar Kft. ") +
                         Settings::value(QStringLiteral("plant"), QStringLiteral("postal_address")));
}

bool TForm11::print(QWidget *parent, const DeliveryTag &tag, const QString &lead)
{
    // Filling must come first, otherwise the page would still carry the previous delivery's
    // values.
    fill(tag);
    return printOrPreview(parent, 1, lead);
}
