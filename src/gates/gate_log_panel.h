// The log of an entry form whose rows the navigator deletes: the grid (the key ID read but not shown) under
// the navigator's delete, post, cancel and refresh, filling the form's log group box.
#pragma once

#include <QString>

#include <functional>

class DataGrid;
class DbNavigator;
class QGroupBox;

struct GateLogPanel
{
    DataGrid *grid;         // DBGrid1
    DbNavigator *navigator; // DBNavigator1
};

// refresh reads the log again (after a delete and for "Frissítés").
GateLogPanel gateLogPanel(QGroupBox *box, const QString &table, std::function<void()> refresh);
