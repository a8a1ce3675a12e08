// What choosing a by-product on the rendering data sheet fills in: category, legal point, carrier and
// receiver. The receivers' and carriers' names and numbers are the installation's ([rendering] of
// config.ini).
#pragma once

#include <QString>

#include <optional>

struct RenderingPreset
{
    QString category;
    QString legalPoint;                         // printed after "rendelet 10.  cikke   "
    std::optional<QString> carrierRegistration; // nothing: left as it is
    QString receiver, receiverRegistration;
    std::optional<QString> carrier; // nothing: left as it is
};

namespace RenderingPresets {

// The preset of a product, compared exactly, blanks included (" vágóhídi melléktermék " is another
// product than "vágóhídi melléktermék"); nothing for any other text.
std::optional<RenderingPreset> forProduct(const QString &product);

// The carrier the sheet starts with: the rendering company's name and address.
QString defaultCarrier();

} // namespace RenderingPresets
