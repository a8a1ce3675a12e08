/*
 * Passes the caller's verdict through; on a failure the focus moves for any widget, the selection
 * only for a QLineEdit.
 */
#include "forms/field_check.h"

#include "forms/message_box.h"

#include <QLineEdit>

namespace FieldCheck {

bool require(QWidget *field, bool valid, const QString &message)
{
    if (valid)
        return true;
    MessageBox::show(field->window(), message);
    field->setFocus();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    return false;
}

} // namespace FieldCheck
