#include "gates/gate_lookup.h"

#include "core/sql.h"
#include "forms/form_widgets.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace GateLookup {

QComboBox *lookupList(const QString &objectName, QWidget *parent)
{
    QComboBox *list = namedComboBox(objectName, parent);
    list->setMinimumWidth(220);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

void fill(QComboBox *list, Sql &rows)
{
    const QString chosen = list->currentIndex() < 0 ? QString() : list->currentText();
    const QSignalBlocker quiet(list);
    list->clear();
    while (rows.next())
        list->addItem(rows.text(0));
    // A list given items picks its first by itself; the user has chosen nothing yet.
    list->setCurrentIndex(chosen.isNull() ? -1 : list->findText(chosen));
}

} // namespace GateLookup
