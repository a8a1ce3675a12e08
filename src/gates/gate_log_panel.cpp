/*
 * Builds the log panel inside a form's group box. The grid is made first because the navigator is
 * constructed around it, and the box's only stretch goes to the grid, so it takes the spare height
 * below the navigator.
 */
#include "gates/gate_log_panel.h"

#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/form_widgets.h"

#include <QBoxLayout>
#include <QGroupBox>

GateLogPanel gateLogPanel(QGroupBox *box, const QString &table, std::function<void()> refresh)
{
    DataGrid *grid = namedGrid(QStringLiteral("DBGrid1"), box->title(), box);
    grid->setHiddenColumns({QStringLiteral("ID")});
    auto *navigator = new DbNavigator(
        QStringLiteral("DBNavigator1"), grid, {table, QStringLiteral("ID"), {}},
        {DbNavigator::Delete, DbNavigator::Post, DbNavigator::Cancel, DbNavigator::Refresh}, Qt::Horizontal, box);
    navigator->setRefresh(std::move(refresh));
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(navigator);
    layout->addWidget(grid, 1);
    return {grid, navigator};
}
