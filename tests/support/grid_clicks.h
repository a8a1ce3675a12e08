// Drives a list grid as a user does: a mouse click on the row that holds a value.
#pragma once

#include <QString>

class DataGrid;

namespace GridClicks {

// The row whose column holds value, or -1.
int rowOf(const DataGrid *grid, const QString &column, const QString &value);

// Clicks the first cell of that row (the grid must be shown); fails the test when there is no such row.
void clickRow(DataGrid *grid, const QString &column, const QString &value);

// The column's texts from the first row to the last.
QStringList column(const DataGrid *grid, const QString &column);

} // namespace GridClicks
