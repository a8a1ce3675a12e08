#include "support/grid_clicks.h"

#include "app/data_grid.h"

#include <QtTest>

namespace GridClicks {

int rowOf(const DataGrid *grid, const QString &column, const QString &value)
{
    for (int r = 0; r < grid->rows()->rowCount(); ++r)
        if (grid->rows()->value(r, column) == value)
            return r;
    return -1;
}

void clickRow(DataGrid *grid, const QString &column, const QString &value)
{
    const int row = rowOf(grid, column, value);
    if (row < 0)
        QFAIL(qPrintable(QStringLiteral("no row with %1 = %2").arg(column, value)));
    const QModelIndex index = grid->rows()->index(row, 0);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
}

QStringList column(const DataGrid *grid, const QString &name)
{
    QStringList out;
    for (int r = 0; r < grid->rows()->rowCount(); ++r)
        out << grid->rows()->value(r, name);
    return out;
}

} // namespace GridClicks
