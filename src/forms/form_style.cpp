/*
 * Recolours or rescales a widget by changing a copy of its palette or font and setting that copy
 * back.
 */
#include "forms/form_style.h"

#include <QWidget>

namespace FormStyle {

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    // Labels paint with WindowText and line edits with Text, so both are set.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    widget->setPalette(p);
}

void scaleFont(QWidget *widget, qreal factor, bool bold)
{
    QFont f = widget->font();
    f.setPointSizeF(f.pointSizeF() * factor);
    f.setBold(bold);
    widget->setFont(f);
}

} // namespace FormStyle
