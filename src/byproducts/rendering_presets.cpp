/*
 * Maps the name of a by-product to the values the rendering data sheet takes over. forProduct
 * picks the case by exact name and preset builds it: category and legal point come from the
 * arguments, the receiver from the [rendering] settings under the given key, and ownCarrier
 * selects the carrier fields.
 */
#include "byproducts/rendering_presets.h"

#include "core/settings.h"

namespace RenderingPresets {

namespace {

QString setting(const QString &key) { return Settings::value(QStringLiteral("rendering"), key); }

RenderingPreset preset(const char *category, const char *legalPoint, const QString &receiverKey, bool ownCarrier)
{
    RenderingPreset p;
    p.category = QString::fromUtf8(category);
    p.legalPoint = QString::fromUtf8(legalPoint);
    p.receiver = setting(receiverKey);
    // The key "hair_receiver" thus needs a second entry, "hair_receiver_registration", beside it.
    p.receiverRegistration = setting(receiverKey + QStringLiteral("_registration"));
    // An unset optional keeps what the sheet holds, while an empty QString is a value and blanks
    // it. So ownCarrier blanks the registration and sets the carrier; otherwise only the
    // registration is set.
    if (ownCarrier) {
        p.carrierRegistration = QString();
        p.carrier = QStringLiteral("Veltamar Kft. ") +
                    Settings::value(QStringLiteral("plant"), QStringLiteral("postal_address"));
    } else {
        p.carrierRegistration = setting(QStringLiteral("carrier_registration"));
    }
    return p;
}

} // namespace

std::optional<RenderingPreset> forProduct(const QString &product)
{
    if (product == QStringLiteral("sertés szőr"))
        return preset("2", "b)", QStringLiteral("hair_receiver"), false);
    if (product == QStringLiteral("sertés kobzás"))
        return preset("3", "b)", QStringLiteral("confiscate_receiver"), false);
    if (product == QStringLiteral("vegyes vágóhídi melléktermék"))
        return preset("3/A", "e)", QStringLiteral("mixed_receiver"), true);
    if (product == QStringLiteral("vágóhídi melléktermék"))
        return preset("3", "e)", QStringLiteral("byproduct_receiver"), true);
    if (product == QStringLiteral(" vágóhídi melléktermék "))
        return preset("3", "e)", QStringLiteral("second_receiver"), true);
    return std::nullopt;
}

QString defaultCarrier() { return setting(QStringLiteral("carrier")); }

} // namespace RenderingPresets
