/*
 * Turns a row and column into mouse events at the middle of a cell. clickRow finds its row by
 * value and goes through click; click and doubleClick both get their point from centre.
 */
#include "support/grid_clicks.h"

#include "forms/data_grid.h"

#include <QAbstractItemView>
#include <QtTest>

namespace GridClicks {

namespace {
QPoint centre(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    // Scroll before measuring: visualRect depends on the scroll position and is in viewport
    // coordinates, which is why the events go to the viewport.
    view->scrollTo(index);
    return view->visualRect(index).center();
}
} // namespace

void click(QAbstractItemView *view, int row, int column)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre(view, row, column));
}

void doubleClick(QAbstractItemView *view, int row, int column)
{
    const QPoint at = centre(view, row, column);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickRow(DataGrid *grid, const QString &column, const QString &value)
{
    const int row = grid->rowOf(column, value);
    // QFAIL returns from here, so click never gets a negative row.
    if (row < 0)
        QFAIL(qPrintable(QStringLiteral("no row with %1 = %2").arg(column, value)));
    click(grid, row);
}

QStringList column(const DataGrid *grid, const QString &name)
{
    QStringList out;
    for (int r = 0; r < grid->rows()->rowCount(); ++r)
        out << grid->rows()->value(r, name);
    return out;
}

} // namespace GridClicks
