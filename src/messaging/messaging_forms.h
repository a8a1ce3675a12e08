// The messaging forms as the shell knows them: their rows of the control panel's form table.
#pragma once

#include "forms/form_entry.h"

namespace MessagingForms {

const FormEntries &formTable();

} // namespace MessagingForms
