// The application's message boxes: the program's title, the text exactly as given, never rich text.
#pragma once

#include <QString>

class QWidget;

namespace MessageBox {

// The title every message box carries ("Veltamar Kft. - Vezérlőpult").
QString title();

void show(QWidget *parent, const QString &text);    // a plain notice with "OK"
void error(QWidget *parent, const QString &text);   // the standard error dialog
bool confirm(QWidget *parent, const QString &text); // "Igen" / "Nem"; true for "Igen"
// The same question under a caption of its own ("Feloldás") instead of the program's title.
bool confirm(QWidget *parent, const QString &text, const QString &caption);

} // namespace MessageBox
