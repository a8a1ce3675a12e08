/*
 * Presents a grid's model and an executed statement through one forward-only interface; the model
 * side keeps its own row index, the statement side forwards to the query.
 */
#include "export/export_rows.h"

#include "core/sql.h"
#include "forms/text_table_model.h"

QStringList ModelRows::columns() const { return m_model.columns(); }

bool ModelRows::isNumericColumn(int column) const { return m_model.isNumericColumn(column); }

qint64 ModelRows::rowCount() const { return m_model.rowCount(); }

bool ModelRows::next()
{
    // m_row starts at -1, so with 3 rows it moves to 0, 1, 2 and then stays at 2.
    if (m_row + 1 >= m_model.rowCount())
        return false;
    ++m_row;
    return true;
}

QString ModelRows::text(int column) const { return m_model.value(m_row, column); }

QStringList QueryRows::columns() const { return m_query.columnNames(); }

bool QueryRows::isNumericColumn(int column) const { return m_query.isNumericColumn(column); }

bool QueryRows::next() { return m_query.next(); }

QString QueryRows::text(int column) const { return m_query.text(column); }
