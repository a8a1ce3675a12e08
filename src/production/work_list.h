// A work list the plant shares (the daily listing's temp_kiir, the weekend list's temp_hetvege): lines every
// workstation sees, added one by one and emptied for everybody at once.
#pragma once

#include "core/sql.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

class WorkList
{
public:
    // A column of the list and the parameter its value is bound to.
    struct Column
    {
        const char *name;
        const char *parameter;
    };

    // rows: the statement that lists the lines, as the form shows them.
    WorkList(const char *table, const char *rows, std::initializer_list<Column> columns);

    Sql rows() const;
    // One line: a value for each column, in the columns' order.
    void add(const QStringList &values, QSqlDatabase db = QSqlDatabase()) const;
    void clear() const;

private:
    QString m_table;
    QString m_rows;
    std::vector<Column> m_columns;
};
