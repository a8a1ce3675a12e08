#include "app/form_table.h"

#include "app/form_base.h"

#include <QWidget>

#include <vector>

namespace {

// Forms created on each press get WA_DeleteOnClose; forms made at start-up keep their state between
// showings. Add a row when a form exists.
const std::vector<FormEntry> kForms = {
};

} // namespace

namespace FormTable {

const FormEntry *find(const QString &button)
{
    for (const FormEntry &e : kForms)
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
    if (entry->title)
        form->setCaptions(form->windowTitle(), QString::fromUtf8(entry->title));
    if (entry->modal)
        form->showModal();
    else
        form->showModeless();
}

} // namespace FormTable
