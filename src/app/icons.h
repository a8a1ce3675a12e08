// The program's own icons, drawn at run time: a coloured tile with a white pictogram.
#pragma once

#include <QColor>
#include <QIcon>

namespace Icons {

// A tile of the given colour with the symbol (a character of the DejaVu Sans font) in white.
QIcon tile(const QString &symbol, const QColor &color);

// The program's own icon (window, tray): a tile with "V".
QIcon application();

} // namespace Icons
