/*
 * Draws single template items on a painter and measures how high wrapped text will be. Both jobs
 * take the font from fontOf and the flags from textFlags, and both inset framed text by the same
 * amount; a change to one side only would make measured heights disagree with what is drawn.
 * Drawing uses the caller's pixels per millimetre, measuring a fixed resolution.
 */
#include "printing/page_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

namespace Printing {

namespace {

constexpr double TextInset = 0.5; // millimetres between a frame and its text

int textFlags(const Item &item) { return int(item.align) | (item.wrap ? Qt::TextWordWrap : 0); }

// Measuring happens at a fixed fine resolution, so the same rows make the same pages on every device.
const QImage &measuringDevice()
{
    // One pixel is enough, since the image is used for its resolution and not drawn on: 1200 dpi
    // is 47244 dots per metre, or about 47.2 pixels per millimetre.
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_Mono);
        img.setDotsPerMeterX(int(1200 / 0.0254));
        img.setDotsPerMeterY(int(1200 / 0.0254));
        return img;
    }();
    return device;
}

void drawFrame(QPainter &painter, const Item &item, const QRectF &r, double pxPerMm)
{
    if (!item.frame.any())
        return;
    // A rectangle's frame takes the item's colour; frames of texts and pictures are black, as a
    // text's colour belongs to its letters.
    QPen pen(item.kind == ItemKind::Rect ? item.color : QColor(Qt::black));
    // Never thinner than half a pixel, so fine lines survive a small zoom: 0.1 mm at 3 pixels per
    // millimetre would be 0.3 and becomes 0.5. The square caps below reach past the ends of each
    // side and so close the corners.
    pen.setWidthF(std::max(item.lineWidth * pxPerMm, 0.5));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (item.frame.left)
        painter.drawLine(r.topLeft(), r.bottomLeft());
    if (item.frame.top)
        painter.drawLine(r.topLeft(), r.topRight());
    if (item.frame.right)
        painter.drawLine(r.topRight(), r.bottomRight());
    if (item.frame.bottom)
        painter.drawLine(r.bottomLeft(), r.bottomRight());
}

} // namespace

QFont fontOf(const Item &item)
{
    QFont font(item.family);
    font.setPointSizeF(item.pointSize);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setUnderline(item.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    // Any letter spacing turns ligatures off, so "fi" stays two letters for readers and searches of the PDF.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

void paintItem(QPainter &painter, const Item &item, const QString &text, QPointF origin, double pxPerMm)
{
    // The item is moved to its band's place while still in millimetres and scaled afterwards;
    // scaling first would mix the two units. The painter's pen, brush and font are not restored on
    // return.
    const QRectF mm = item.rect.translated(origin);
    const QRectF r(mm.topLeft() * pxPerMm, mm.size() * pxPerMm);
    switch (item.kind) {
    case ItemKind::Line: {
        QPen pen(item.color);
        pen.setWidthF(std::max(item.lineWidth * pxPerMm, 0.5));
        painter.setPen(pen);
        // Runs from corner to corner of the rectangle, so one without height gives a horizontal
        // line and one without width a vertical line.
        painter.drawLine(mm.topLeft() * pxPerMm, mm.bottomRight() * pxPerMm);
        return;
    }
    case ItemKind::Rect:
        if (item.fill.isValid())
            painter.fillRect(r, item.fill);
        drawFrame(painter, item, r, pxPerMm);
        return;
    case ItemKind::Image:
        if (!item.image.isNull()) {
            QRectF target = r;
            if (item.keepAspect) {
                // The largest size of the same proportions that fits, then centred: a 200 x 100
                // picture in a 60 x 60 box is drawn 60 x 30 with 15 pixels free above and below.
                const QSizeF fitted = QSizeF(item.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
            }
            painter.drawImage(target, item.image);
        }
        drawFrame(painter, item, r, pxPerMm);
        return;
    case ItemKind::Text:
        break;
    }
    if (item.fill.isValid())
        painter.fillRect(r, item.fill);
    drawFrame(painter, item, r, pxPerMm);
    if (text.isEmpty())
        return;
    const double inset = item.frame.any() ? TextInset * pxPerMm : 0;
    painter.setFont(fontOf(item));
    painter.setPen(item.color);
    painter.drawText(r.adjusted(inset, inset, -inset, -inset), textFlags(item), text);
}

double wrappedHeight(const Item &item, const QString &text)
{
    const QImage &device = measuringDevice();
    const double pxPerMm = device.dotsPerMeterX() / 1000.0;
    const double inset = item.frame.any() ? 2 * TextInset : 0;
    const QFontMetricsF metrics(fontOf(item), &device);
    // The height of 1e6 leaves the width as the only limit, so the text wraps as far as it needs.
    // A framed 50 mm item wraps at 49 mm, and the millimetre of inset is added to the height again
    // below. Empty text is measured as a space and so still takes one line.
    const QRectF needed = metrics.boundingRect(QRectF(0, 0, (item.rect.width() - inset) * pxPerMm, 1e6),
                                               textFlags(item), text.isEmpty() ? QStringLiteral(" ") : text);
    return needed.height() / pxPerMm + inset;
}

} // namespace Printing
