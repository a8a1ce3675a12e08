// Starting a downloaded installer: only when its signature verifies, from an argument list, and the
// program ends only once the installer really runs.
#pragma once

#include <QString>

class QWidget;

namespace InstallerStart {

// Checks the installer on disk against its signature file (installer + ".sig") and config.ini's
// [update] public_key right before starting it, makes it executable for its owner, starts it as a process
// of its own without arguments, and ends the program as closing the control panel does. An installer that
// does not verify, or does not start, is a message over parent, and the program goes on. True when the
// installer started.
bool run(QWidget *parent, const QString &installer);

} // namespace InstallerStart
