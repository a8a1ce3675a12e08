// What the control panel's ribbon holds, as plain data: fourteen tabs in ribbon order, their panes and
// large buttons with captions and icon symbols, and which tabs and panes the design shows. The shell draws
// it; the rights are stated in its names.
#pragma once

#include <QString>

#include <initializer_list>
#include <span>

namespace RibbonPlan {

struct Button
{
    const char *pane, *paneCaption, *button, *caption, *symbol;
};

struct Tab
{
    const char *name, *caption;
    unsigned color; // 0xRRGGBB of the tab's icon tiles
    std::initializer_list<Button> buttons;
};

std::span<const Tab> tabs();

// The design state: every tab and pane shows but SpkTab1, SpkTab8 and SpkPane14.
bool visibleByDesign(const QString &tabOrPane);
// The tab selected by design: SpkTab12 "Statisztika".
QString selectedByDesign();

// The tab and pane that hold the button; false when there is no such button.
bool place(const QString &button, QString *tab, QString *pane);

} // namespace RibbonPlan
