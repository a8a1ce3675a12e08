// The program's start: application settings, then the forms created at start-up in their fixed order.
#pragma once

namespace Startup {

// Title, Hungarian standard dialogs, "." as the decimal separator.
void prepareApplication();

// Creates the start-up forms in the order the program has always created them and shows the control
// panel maximised with the login form on top.
void createForms();

} // namespace Startup
