/*
 * Joins the form rows of the subsystems into one table and opens the form of a ribbon button from
 * it: find looks the row up, open applies its captions and shows the form.
 */
#include "app/form_table.h"

#include "byproducts/byproducts_forms.h"
#include "checks/checks_forms.h"
#include "gates/gates_forms.h"
#include "gut/gut_forms.h"
#include "maintenance/maintenance_forms.h"
#include "messaging/messaging_forms.h"
#include "orders/orders_forms.h"
#include "production/production_forms.h"
#include "statistics/statistics_forms.h"

#include <QWidget>

namespace FormTable {

// One line per subsystem.
const FormEntries &entries()
{
    // Built once, on the first call, and never changed afterwards, so the pointers find returns
    // stay valid.
    static const FormEntries all = [] {
        FormEntries rows;
        for (const FormEntries &subsystem :
             {ProductionForms::formTable(), StatisticsForms::formTable(), ByproductsForms::formTable(),
              GatesForms::formTable(), GutForms::formTable(), MaintenanceForms::formTable(), ChecksForms::formTable(),
              MessagingForms::formTable(), OrdersForms::formTable()})
            rows.insert(rows.end(), subsystem.begin(), subsystem.end());
        return rows;
    }();
    return all;
}

const FormEntry *find(const QString &button)
{
    // If two rows name the same button, the first one wins.
    for (const FormEntry &e : entries())
        if (button == QLatin1String(e.button))
            return &e;
    return nullptr;
}

void open(const QString &button, QWidget *controlPanel)
{
    const FormEntry *entry = find(button);
    if (!entry)
        return;
    FormBase *form = entry->open(controlPanel);
    if (!form)
        return;
    if (entry->caption)
        form->setWindowTitle(QString::fromUtf8(entry->caption));
    // Runs after the caption is set, because it passes the current window title along with the
    // title.
    if (entry->title)
        form->setCaptions(form->windowTitle(), QString::fromUtf8(entry->title));
    if (entry->modal)
        form->showModal();
    else
        form->showModeless();
}

} // namespace FormTable
