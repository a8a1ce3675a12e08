// "vezerlopult --start-check": runs the normal start-up, then reports what the user would see and quits.
#pragma once

#include <QString>

class QApplication;

namespace StartCheck {

// Before start-up: every message box shown from now on is printed ("message: ..."), saved as
// message-N.png into screenshotDir when given, and answered.
void arm(const QString &screenshotDir);

// After start-up: once the windows settled, prints every visible window ("window: objectName | caption |
// enabled"), saves a PNG of each into screenshotDir when given, and ends the program.
void reportAndQuit(const QString &screenshotDir);

} // namespace StartCheck
