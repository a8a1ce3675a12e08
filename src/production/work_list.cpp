/*
 * Builds and runs the select, insert and delete statements of a shared table. Table and column
 * names are pasted into the SQL text, so they must be program constants; the values are bound.
 */
#include "production/work_list.h"

WorkList::WorkList(const char *table, const char *rows, std::initializer_list<Column> columns)
    : m_table(QString::fromLatin1(table)), m_rows(QString::fromLatin1(rows)), m_columns(columns)
{}

Sql WorkList::rows() const
{
    Sql q(m_rows);
    q.exec();
    return q;
}

void WorkList::add(const QStringList &values, QSqlDatabase db) const
{
    // Values and columns pair by position. Release builds drop this check, so callers must keep
    // the counts equal.
    Q_ASSERT(values.size() == qsizetype(m_columns.size()));
    QStringList names, parameters;
    for (const Column &c : m_columns) {
        names << QString::fromLatin1(c.name);
        parameters << QLatin1Char(':') + QString::fromLatin1(c.parameter);
    }
    Sql insert(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(m_table, names.join(QLatin1Char(',')), parameters.join(QLatin1Char(','))),
               db);
    for (size_t i = 0; i < m_columns.size(); ++i)
        insert.bind(QString::fromLatin1(m_columns[i].parameter), values.at(qsizetype(i)));
    insert.exec();
}

void WorkList::clear() const { Sql(QStringLiteral("DELETE FROM %1 ").arg(m_table)).exec(); }
