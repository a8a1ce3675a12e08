/*
 * Turns the data of a gut batch into a QR picture for its label. qrText lays the fields out as
 * captioned lines, qrSymbol encodes a text with libqrencode and paints the modules into an image,
 * and writeBitmap saves an image. The three do not call each other; the caller chains them. The
 * latter two report failure by throwing AppError.
 */
#include "gut/batch_label.h"

#include "core/app_error.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <qrencode.h>

#include <memory>

namespace BatchLabels {

QString qrText(const BatchLabel &l)
{
    // An empty field still yields its line with the bare caption, so the number and order of the
    // lines stay fixed.
    return QStringList{QStringLiteral("Veltamar Kft"),
                       QStringLiteral("Kod: ") + l.sorszam,
                       QStringLiteral("Tartalom: ") + l.tartalom,
                       QStringLiteral("Tarolo: ") + l.tarolo,
                       QStringLiteral("Megkezdes datuma: ") + l.kdatum,
                       QStringLiteral("Lezaras datuma: ") + l.lezarva,
                       QStringLiteral("Fogyaszthato: ") + l.fogyaszthato,
                       QStringLiteral("Vagasi napok: ") + l.days,
                       QStringLiteral("Mennyiség: ") + l.quantity}
        .join(QStringLiteral("\r\n"));
}

namespace {

// The ECI designator that tells a reader the bytes are UTF-8; without it readers guess, and many guess
// Shift JIS ("hordó" read as "hord籀").
constexpr unsigned int kUtf8Eci = 26;

// The symbol of the bytes in byte mode after the UTF-8 designator, at the smallest version that holds them;
// none when they do not fit.
QRcode *encodeUtf8(const QByteArray &bytes)
{
    // The input object is freed on each way out, the early one included. The symbol returned
    // belongs to the caller, who must free it with QRcode_free.
    const std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(0, QR_ECLEVEL_H), &QRinput_free);
    // The designator applies to the data after it, so it has to be appended first.
    if (!input || QRinput_appendECIheader(input.get(), kUtf8Eci) != 0 ||
        QRinput_append(input.get(), QR_MODE_8, int(bytes.size()),
                       reinterpret_cast<const unsigned char *>(bytes.constData())) != 0)
        return nullptr;
    return QRcode_encodeInput(input.get());
}

} // namespace

QImage qrSymbol(const QString &text, int scale)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(encodeUtf8(bytes), &QRcode_free);
    if (!code)
        throw AppError(QStringLiteral("A tároló adatai túl hosszúak a QR kódhoz (%1 bájt), ezért a címke nem "
                                      "készíthető el. Nem történt nyomtatás.")
                           .arg(bytes.size()));
    constexpr int quiet = 4;
    // The quiet zone counts on both sides: the smallest symbol, 21 modules wide, gives 21 + 8 = 29
    // modules, or 232 pixels at scale 8.
    const int modules = code->width + 2 * quiet;
    QImage image(modules * scale, modules * scale, QImage::Format_Mono);
    // A mono image stores colour indexes, so index 0 is made white and the whole image filled with
    // it; only dark modules are painted afterwards.
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x) {
            // Only the lowest bit of a module's byte says whether it is dark; the other bits
            // describe its role in the symbol.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    image.setPixel((x + quiet) * scale + dx, (y + quiet) * scale + dy, 1);
        }
    return image;
}

void writeBitmap(const QImage &symbol, const QString &path)
{
    // QSaveFile replaces the target only in commit, so when a step fails an earlier picture stays
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !symbol.save(&file, "BMP") || !file.commit())
        throw AppError(QStringLiteral("A QR kód képe nem írható ki: %1").arg(QDir::toNativeSeparators(path)),
                       file.errorString());
}

} // namespace BatchLabels
