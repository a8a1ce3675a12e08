// The control panel's ribbon: its fourteen tabs, their panes and large buttons, as the plant knows them.
#pragma once

class Ribbon;

namespace RibbonLayout {

// Fills the ribbon with every tab, pane and button in ribbon order, with the design visibility
// (SpkTab1, SpkTab8 and SpkPane14 hidden) and SpkTab12 "Statisztika" selected.
void build(Ribbon *ribbon);

// Back to the design visibility.
void applyDesignState(Ribbon *ribbon);

} // namespace RibbonLayout
