// Stands in for the user at a form's save dialog ("SaveDialog1").
#pragma once

#include <QString>

class QWidget;

namespace SaveDialog {

// Once the form's save dialog is open, enters fileName and saves ("" cancels the dialog).
void answer(QWidget *form, const QString &fileName);

} // namespace SaveDialog
