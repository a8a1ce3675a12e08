// The lookup lists of the gate forms ("Név: ", "Cégnév: ", "Rendszám: "): the values of a small table, none
// chosen until the user chooses one (an unchosen value is stored as the empty text).
#pragma once

class QComboBox;
class QString;
class QWidget;
class Sql;

namespace GateLookup {

QComboBox *lookupList(const QString &objectName, QWidget *parent);

// Fills the list with the first column of the rows; the value chosen before stays chosen when it is still
// there, else none is.
void fill(QComboBox *list, Sql &rows);

} // namespace GateLookup
