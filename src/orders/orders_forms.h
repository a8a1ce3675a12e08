// The order forms as the shell knows them: their rows of the control panel's form table.
#pragma once

#include "forms/form_entry.h"

namespace OrdersForms {

const FormEntries &formTable();

} // namespace OrdersForms
