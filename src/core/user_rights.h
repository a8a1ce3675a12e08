// What each user level sees of the ribbon, and the one question every door asks: may this form open?
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace UserRights {

// The tabs and panes a level hides and shows, relative to the ribbon's design state.
struct Change
{
    QStringList hide;
    QStringList show;
};

// The change of a level "0" to "5", compared exactly; nothing for any other text (" 1", "6", "").
std::optional<Change> forLevel(const QString &level);

// Whether a tab or pane shows after the change: the design state, then the hidden ones, then the shown ones.
bool isVisible(const Change &change, const QString &tabOrPane);

// True when the level sees the button's tab and pane. Unknown levels and buttons open nothing.
bool mayOpen(const QString &level, const QString &button);

} // namespace UserRights
