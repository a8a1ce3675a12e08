// The rows a report prints: a copy of a grid's rows, of an executed statement's rows, or of a CSV file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Sql;
class TextTableModel;

// Rows as text with named columns, in their order. Copying is cheap (the texts are shared), so a report
// keeps its own copy and the grid it came from may change afterwards.
class ReportRows
{
public:
    ReportRows() = default;
    ReportRows(const TextTableModel &model); // NOLINT: a grid's rows are passed as they are
    ReportRows(const TextTableModel *model); // NOLINT: as DataGrid::rows() gives them; null is no rows
    // Reads every remaining row of an executed statement.
    explicit ReportRows(Sql &query);
    ReportRows(QStringList columns, const QList<QStringList> &rows);

    // A UTF-8 CSV file with a header row of field names (comma separated, fields with commas, quotes or
    // line breaks in double quotes). Throws AppError when the file cannot be read or is malformed.
    static ReportRows fromCsv(const QString &path);

    int rowCount() const { return m_columns.isEmpty() ? 0 : int(m_cells.size() / m_columns.size()); }
    int columnCount() const { return int(m_columns.size()); }
    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const; // case-insensitive; -1 when there is no such column
    QString value(int row, int column) const;   // "" outside the rows

private:
    QStringList m_columns;
    QList<QString> m_cells; // row-major
};
