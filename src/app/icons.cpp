/*
 * Draws a tile with a symbol at six sizes and gathers the pixmaps in one QIcon, so Qt can pick one
 * near the size it needs.
 */
#include "app/icons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Icons {

QIcon tile(const QString &symbol, const QColor &color)
{
    QIcon icon;
    for (int size : {16, 24, 32, 40, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, size);
        g.setColorAt(0, color.lighter(135));
        g.setColorAt(1, color.darker(115));
        QPainterPath path;
        const qreal r = size * 0.2;
        // Inset by half a pixel so the one-pixel outline falls on whole pixels and is not cut off
        // at the edge.
        path.addRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), r, r);
        p.fillPath(path, g);
        p.setPen(QPen(color.darker(150), 1));
        p.drawPath(path);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(int(size * 0.62));
        f.setBold(true);
        p.setFont(f);
        // A faint dark copy, slightly down and right, goes under the white symbol.
        p.setPen(QColor(0, 0, 0, 60));
        p.drawText(QRectF(1, 1.5, size, size), Qt::AlignCenter, symbol);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, symbol);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QIcon application() { return tile(QStringLiteral("V"), QColor(0x1d, 0x3f, 0x63)); }

} // namespace Icons
