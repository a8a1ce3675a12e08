/*
 * Ties the weekend list to its table through a single WorkList that the reading, adding and
 * emptying functions share.
 */
#include "production/weekend_carryover_data.h"

#include "production/work_list.h"

namespace WeekendCarryoverData {

namespace {

const WorkList &workList()
{
    // Built on first use and then kept. The column order must match the value order in addLine(),
    // because WorkList pairs them by position.
    static const WorkList list("temp_hetvege", "Select * from temp_hetvege",
                               {{"hkod", "phkod"},
                                {"htenyeszto", "phtenyeszto"},
                                {"hcim", "phcim"},
                                {"hdb", "phdb"},
                                {"hbervagas", "phbervagas"}});
    return list;
}

} // namespace

Sql list() { return workList().rows(); }

void addLine(const Line &line) { workList().add({line.hkod, line.htenyeszto, line.hcim, line.hdb, line.hbervagas}); }

void clearList() { workList().clear(); }

} // namespace WeekendCarryoverData
