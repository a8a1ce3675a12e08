// What each user level sees of the ribbon, and the one question every door asks: may this form open?
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Ribbon;

namespace UserRights {

// The tabs and panes a level hides and shows, relative to the ribbon's design state.
struct Change
{
    QStringList hide;
    QStringList show;
};

// The change of a level "0" to "5", compared exactly; nothing for any other text (" 1", "6", "").
std::optional<Change> forLevel(const QString &level);

// Puts the ribbon in its design state, then applies the level's change, and makes sure a visible tab is
// selected (levels "4" and "5" hide the design-selected "Statisztika").
void apply(Ribbon *ribbon, const Change &change);

// True when the button's tab and pane are visible on the ribbon. Before a login nothing is allowed.
bool mayOpen(const Ribbon *ribbon, bool loggedIn, const QString &button);

} // namespace UserRights
