// The plant check forms as the shell knows them: their rows of the control panel's form table.
#pragma once

#include "forms/form_entry.h"

namespace ChecksForms {

const FormEntries &formTable();

} // namespace ChecksForms
