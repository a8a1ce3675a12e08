// The production forms as the shell knows them: their rows of the control panel's form table and the
// factories of the forms made at start-up.
#pragma once

#include "forms/form_entry.h"

namespace ProductionForms {

const FormEntries &formTable();

// Start-up forms, made once and kept for the run (the shell calls them in its start-up order).
void createForm11(); // delivery-tag page layout
void createForm20(); // supplier registers
void createForm27(); // delivery details
void createForm41(); // foreign-delivery notice mail

} // namespace ProductionForms
