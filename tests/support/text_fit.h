// Whether the texts a window shows fit the room they are drawn in: every label, group box title and button
// (push button, check box, radio button) that is shown, its whole text and the ink of its letters (the dots
// and accents above Hungarian capitals rise above the font's ascent) inside the rectangle the text is laid
// out in and inside the part of the widget that is on screen.
#pragma once

#include <QStringList>

class QWidget;

namespace TextFit {

// One line per text that does not fit: the window, the control's object name, the text, where it is drawn
// and the room it has. Empty when everything fits.
QStringList misfits(QWidget *window);

} // namespace TextFit
