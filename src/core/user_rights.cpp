/*
 * Decides from a user level which ribbon tabs and panes show and whether a button's form may open.
 * forLevel() turns the level text into two name lists, isVisible() lays them over the design state
 * from RibbonPlan, and mayOpen() joins both for a button. No state is kept between calls.
 */
#include "core/user_rights.h"

#include "core/ribbon_plan.h"

namespace UserRights {

std::optional<Change> forLevel(const QString &level)
{
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *n : list)
            out << QString::fromLatin1(n);
        return out;
    };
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
    // SpkTab13 is in neither list here, so its design state decides, while levels "3" and "4" hide
    // it outright.
    if (level == QLatin1String("5"))
        return Change{names({"SpkTab1", "SpkTab2", "SpkTab10", "SpkTab3", "SpkTab4", "SpkTab12", "SpkTab7", "SpkTab9",
                             "SpkTab8", "SpkTab5", "SpkTab6", "SpkTab11", "SpkTab14"}),
                      {}};
    return std::nullopt;
}

bool isVisible(const Change &change, const QString &tabOrPane)
{
    // Tested first, so a name in both lists counts as shown; the design state is asked when
    // neither list has it.
    if (change.show.contains(tabOrPane))
        return true;
    return !change.hide.contains(tabOrPane) && RibbonPlan::visibleByDesign(tabOrPane);
}

bool mayOpen(const QString &level, const QString &button)
{
    const std::optional<Change> change = forLevel(level);
    QString tab, pane;
    if (!change || !RibbonPlan::place(button, &tab, &pane))
        return false;
    // The pane is checked apart from its tab: level "1" hides SpkPane20 by name, whatever its tab
    // does.
    return isVisible(*change, tab) && isVisible(*change, pane);
}

} // namespace UserRights
