// Clicks a user makes in a list grid: on a row's cell, or a double-click, as the mouse does them.
#pragma once

class QAbstractItemView;

namespace GridClicks {
// The view must be shown; row and column count from 0.
void click(QAbstractItemView *view, int row, int column = 0);
void doubleClick(QAbstractItemView *view, int row, int column = 0);
} // namespace GridClicks
