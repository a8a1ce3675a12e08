// The statements only the weekend carry-over form runs: the shared weekend list (temp_hetvege).
#pragma once

#include "core/sql.h"

namespace WeekendCarryoverData {

// Every column of the list, in the order the database returns the rows.
Sql list();

struct Line
{
    QString hkod;
    QString htenyeszto;
    QString hcim;
    QString hdb;
    QString hbervagas;
};
void addLine(const Line &line);

// Empties the list for every workstation.
void clearList();

} // namespace WeekendCarryoverData
