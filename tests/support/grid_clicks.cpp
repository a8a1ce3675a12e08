#include "support/grid_clicks.h"

#include <QAbstractItemView>
#include <QtTest>

namespace GridClicks {

namespace {
QPoint centre(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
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

} // namespace GridClicks
