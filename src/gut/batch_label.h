// What the closing of a gut batch puts on its label: the QR text and the QR symbol saved beside the program.
#pragma once

#include <QImage>
#include <QString>

struct BatchLabel
{
    QString sorszam, tartalom, tarolo, kdatum; // the batch as chosen
    QString lezarva, fogyaszthato;             // closing and consumable-until date texts
    QString days;                              // the recorded days joined by ", "
    QString quantity;                          // as typed
};

namespace BatchLabels {

// Nine lines joined by CR LF, none after the last. The data are never transliterated.
QString qrText(const BatchLabel &label);

// The QR symbol of the text (UTF-8 in byte mode, marked as UTF-8 by its ECI designator, error-correction
// level H) with a quiet zone of four modules, each module scale pixels wide. Throws AppError when the text is too long
// for a level-H symbol.
QImage qrSymbol(const QString &text, int scale = 8);

// Writes the symbol as a bitmap to path, replacing an earlier one; throws AppError naming the file when it
// cannot be written.
void writeBitmap(const QImage &symbol, const QString &path);

} // namespace BatchLabels
