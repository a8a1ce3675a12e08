// The gate forms as the shell knows them: their rows of the control panel's form table.
#pragma once

#include "forms/form_entry.h"

namespace GatesForms {

const FormEntries &formTable();

} // namespace GatesForms
