// The gut processing forms as the shell knows them: their rows of the control panel's form table and the
// factories of the forms made at start-up.
#pragma once

#include "forms/form_entry.h"

namespace GutForms {

const FormEntries &formTable();

// Start-up forms, made once and kept for the run (the shell calls them in its start-up order).
void createForm45(); // gut batch label page layout
void createForm46(); // batch traceability
void createForm54(); // workers

} // namespace GutForms
