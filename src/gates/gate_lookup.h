// The lookup lists of the gate forms ("Név: ", "Cégnév: ", "Rendszám: "): the values of a small table, none
// chosen until the user chooses one (an unchosen value is stored as the empty text).
#pragma once

class QComboBox;
class QString;
class QWidget;

namespace GateLookup {

// Filled with fillComboBox(list, rows, ComboChoice::Kept): the value chosen before stays chosen when it is
// still there, else none is.
QComboBox *lookupList(const QString &objectName, QWidget *parent);

} // namespace GateLookup
