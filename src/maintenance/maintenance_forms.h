// The maintenance log's forms as the shell knows them: the floor plan's row of the control panel's form
// table and the factories of the entry and completion forms made at start-up.
#pragma once

#include "forms/form_entry.h"

namespace MaintenanceForms {

const FormEntries &formTable();

// Start-up forms, made once and kept for the run (the shell calls them in its start-up order).
void createForm50(); // fault entry
void createForm51(); // fault completion

} // namespace MaintenanceForms
