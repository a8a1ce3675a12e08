/*
 * Fills the ribbon from the tables of RibbonPlan and shows or hides its parts by user rights.
 * build() runs once on an empty ribbon and ends with applyRights(), which can be called again for
 * each change of rights.
 */
#include "app/ribbon_layout.h"

#include "app/icons.h"
#include "app/ribbon.h"
#include "core/ribbon_plan.h"

#include <QColor>

namespace {

QString s(const char *text) { return QString::fromUtf8(text); }

} // namespace

namespace RibbonLayout {

void build(Ribbon *ribbon)
{
    for (const RibbonPlan::Tab &tab : RibbonPlan::tabs()) {
        ribbon->addTab(s(tab.name), s(tab.caption));
        for (const RibbonPlan::Button &b : tab.buttons) {
            // Each button gets a pane of its own, so hiding the pane hides exactly that button.
            ribbon->addPane(s(b.pane), s(b.paneCaption));
            ribbon->addButton(s(b.button), s(b.caption), Icons::tile(s(b.symbol), QColor(QRgb(tab.color))));
        }
    }
    applyRights(ribbon, {});
}

// Sets every tab and pane of the plan anew, so nothing remains from the rights applied before.
void applyRights(Ribbon *ribbon, const UserRights::Change &change)
{
    for (const RibbonPlan::Tab &tab : RibbonPlan::tabs()) {
        ribbon->setTabVisible(s(tab.name), UserRights::isVisible(change, s(tab.name)));
        for (const RibbonPlan::Button &b : tab.buttons)
            ribbon->setPaneVisible(s(b.pane), UserRights::isVisible(change, s(b.pane)));
    }
    ribbon->selectTab(RibbonPlan::selectedByDesign());
    // When the planned tab is hidden, the first visible one in ribbon order is selected; if none
    // is visible, the selection is left alone.
    if (!ribbon->isTabVisible(ribbon->selectedTab()))
        for (const QString &tab : ribbon->tabNames())
            if (ribbon->isTabVisible(tab)) {
                ribbon->selectTab(tab);
                break;
            }
}

} // namespace RibbonLayout
