// Drives a list grid as a user does: a mouse click or double-click on a row's cell.
#pragma once

#include <QString>
#include <QStringList>

class DataGrid;
class QAbstractItemView;

namespace GridClicks {

// The view must be shown; row and column count from 0.
void click(QAbstractItemView *view, int row, int column = 0);
void doubleClick(QAbstractItemView *view, int row, int column = 0);

// Clicks the first cell of that row (the grid must be shown); fails the test when there is no such row.
void clickRow(DataGrid *grid, const QString &column, const QString &value);

// The column's texts from the first row to the last.
QStringList column(const DataGrid *grid, const QString &column);

} // namespace GridClicks
