// Answers a form's save dialog ("SaveDialog1") as a user does, once the form opens it.
#pragma once

#include <QString>

class QWidget;

namespace SaveDialogs {

// Types fileName into the dialog and presses Enter; "" cancels the dialog.
void answer(QWidget *form, const QString &fileName);

} // namespace SaveDialogs
