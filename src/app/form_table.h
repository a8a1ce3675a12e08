// Which form each ribbon button opens, with the captions the control panel gives it and how it is shown:
// the rows every subsystem registers, in one table.
#pragma once

#include "forms/form_entry.h"

#include <QString>

class QWidget;

namespace FormTable {

// Every registered row, subsystem by subsystem.
const FormEntries &entries();

// The entry of a button, or nullptr while its form does not exist yet.
const FormEntry *find(const QString &button);

// Opens the button's form: caption, title panel, then modal (returns when it closes) or modeless.
// A button without a form does nothing.
void open(const QString &button, QWidget *controlPanel);

} // namespace FormTable
