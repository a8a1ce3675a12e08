// The program's start: application settings, then the forms created at start-up in their fixed order.
#pragma once

#include "forms/form_entry.h"

#include <span>

namespace Startup {

// Title, Hungarian standard dialogs and dates, "." as the decimal separator, the program's style.
void prepareApplication();

// Creates the start-up forms in the order the program has always created them and shows the control
// panel maximised with the login form on top.
void createForms();

// The forms made at start-up after the control panel, in the order they are made.
std::span<const StartupForm> startupForms();

// The login form over the control panel, which learns from it who logged in.
void createLoginForm();

} // namespace Startup
