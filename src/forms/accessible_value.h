// Labels that show a value (a total, a count, the days elapsed) tell assistive technology the value they show
// with the caption a user reads beside it: the accessible name reads "Összesen: 669", the accessible value "669".
#pragma once

class QLabel;
class QString;

namespace AccessibleValue {

// From now on the label's accessible name is pattern with "%1" replaced by the text the label shows at the
// moment it is read ("%1 beszállítás", "Összesen: %1"); while it shows nothing, the pattern's words alone.
void describe(QLabel *label, const QString &pattern);

} // namespace AccessibleValue
