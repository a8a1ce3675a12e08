/*
 * Makes a combo box at least 220 pixels wide whose preferred width follows the texts loaded into
 * it later.
 */
#include "gates/gate_lookup.h"

#include "forms/form_widgets.h"

#include <QComboBox>

namespace GateLookup {

QComboBox *lookupList(const QString &objectName, QWidget *parent)
{
    QComboBox *list = namedComboBox(objectName, parent);
    list->setMinimumWidth(220);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

} // namespace GateLookup
