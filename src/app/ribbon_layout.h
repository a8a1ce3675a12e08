// The control panel's ribbon drawn from its plan: tabs, panes and large buttons with their icons, and the
// tabs and panes a user level sees.
#pragma once

#include "core/user_rights.h"

class Ribbon;

namespace RibbonLayout {

// Fills the ribbon with every tab, pane and button in ribbon order, in the design state.
void build(Ribbon *ribbon);

// Shows the tabs and panes the level's change leaves visible, and makes sure a visible tab is selected
// (levels "4" and "5" hide the design-selected "Statisztika").
void applyRights(Ribbon *ribbon, const UserRights::Change &change);

} // namespace RibbonLayout
