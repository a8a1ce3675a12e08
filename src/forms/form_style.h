// Colours and font sizes the slaughter forms give their emphasised labels and edits.
#pragma once

#include <QColor>

class QWidget;

namespace FormStyle {

inline const QColor red(0xc0, 0x10, 0x10);
inline const QColor green(0x10, 0x80, 0x20);

// Text colour of a label or an edit.
void setTextColor(QWidget *widget, const QColor &color);
// The widget's font scaled (1.0 keeps it), optionally bold.
void scaleFont(QWidget *widget, qreal factor, bool bold = false);

} // namespace FormStyle
