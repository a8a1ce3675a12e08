/*
 * Turns a user level into tabs and panes to hide and show, puts them on the ribbon, and answers
 * whether a button may open its form. The rights are kept nowhere but in the ribbon's visibility:
 * apply sets it and mayOpen reads it back, so apply has to run for the user's level first.
 */
#include "app/user_rights.h"

#include "app/ribbon.h"
#include "app/ribbon_layout.h"

#include <QToolButton>

namespace UserRights {

std::optional<Change> forLevel(const QString &level)
{
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *n : list)
            out << QString::fromLatin1(n);
        return out;
    };
    // A tab or pane that a level does not name keeps its design visibility; level "0" hides
    // nothing and only adds SpkTab13.
    if (level == QLatin1String("0"))
        return Change{{}, names({"SpkTab13"})};
    if (level == QLatin1String("1"))
        return Change{names({"SpkTab4", "SpkPane20", "SpkTab9", "SpkPane27"}), names({"SpkTab13"})};
    if (level == QLatin1String("2"))
        return Change{names({"SpkTab1", "SpkTab2", "SpkPane27", "SpkTab5", "SpkTab10"}), names({"SpkTab13"})};
    if (level == QLatin1String("3"))
        return Change{names({"SpkPane20", "SpkTab1", "SpkTab2", "SpkTab10", "SpkPane15", "SpkPane27", "SpkTab5",
                             "SpkTab9", "SpkTab13", "SpkTab14"}),
                      {}};
    if (level == QLatin1String("4"))
        return Change{names({"SpkTab1", "SpkTab2", "SpkTab10", "SpkTab3", "SpkTab4", "SpkTab12", "SpkTab7", "SpkTab9",
                             "SpkTab8", "SpkTab5", "SpkTab6", "SpkTab11", "SpkTab13"}),
                      names({"SpkTab14"})};
    if (level == QLatin1String("5"))
        return Change{names({"SpkTab1", "SpkTab2", "SpkTab10", "SpkTab3", "SpkTab4", "SpkTab12", "SpkTab7", "SpkTab9",
                             "SpkTab8", "SpkTab5", "SpkTab6", "SpkTab11", "SpkTab14"}),
                      {}};
    return std::nullopt;
}

void apply(Ribbon *ribbon, const Change &change)
{
    // Without the reset, levels would pile up: after "4", a login with "0" would leave SpkTab3
    // hidden, as "0" does not name it.
    RibbonLayout::applyDesignState(ribbon);
    const auto set = [ribbon](const QString &name, bool visible) {
        if (name.startsWith(QLatin1String("SpkTab")))
            ribbon->setTabVisible(name, visible);
        else
            ribbon->setPaneVisible(name, visible);
    };
    for (const QString &name : change.hide)
        set(name, false);
    // Shown after hiding, so a name in both lists would end up visible.
    for (const QString &name : change.show)
        set(name, true);
    // Takes the first visible tab in tabNames order; if none is visible, the selection stays as it
    // is.
    if (!ribbon->isTabVisible(ribbon->selectedTab()))
        for (const QString &tab : ribbon->tabNames())
            if (ribbon->isTabVisible(tab)) {
                ribbon->selectTab(tab);
                break;
            }
}

bool mayOpen(const Ribbon *ribbon, bool loggedIn, const QString &button)
{
    // Refusing an unknown button here also keeps the pointer used in the loop from being null.
    if (!loggedIn || !ribbon->button(button))
        return false;
    // The button's pane is known from its parent widget's "paneName" property. A visible pane on a
    // hidden tab is not enough, and a button that matches no pane is refused.
    for (const QString &tab : ribbon->tabNames())
        for (const QString &pane : ribbon->paneNames(tab)) {
            const QToolButton *b = ribbon->button(button);
            if (b->parentWidget() && b->parentWidget()->property("paneName").toString() == pane)
                return ribbon->isTabVisible(tab) && ribbon->isPaneVisible(pane);
        }
    return false;
}

} // namespace UserRights
