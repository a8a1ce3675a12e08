#include "forms/text_table_model.h"

#include "core/sql.h"
#include "forms/shared_texts.h"

void TextTableModel::load(Sql &query)
{
    beginResetModel();
    m_columns = query.columnNames();
    m_cells.clear();
    const int n = m_columns.size();
    m_numeric.resize(n);
    for (int c = 0; c < n; ++c)
        m_numeric[c] = query.isNumericColumn(c);
    while (query.next())
        for (int c = 0; c < n; ++c)
            m_cells.append(query.text(c));
    SharedTexts(n).share(m_cells);
    m_cells.squeeze();
    endResetModel();
}

void TextTableModel::start(const QStringList &columns, const QVector<bool> &numeric)
{
    beginResetModel();
    m_columns = columns;
    m_numeric = numeric;
    m_cells.clear();
    endResetModel();
}

void TextTableModel::append(const QVector<QString> &cells)
{
    const int rows = m_columns.isEmpty() ? 0 : int(cells.size() / m_columns.size());
    if (rows == 0)
        return;
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + rows - 1);
    m_cells.append(cells);
    endInsertRows();
}

void TextTableModel::clear()
{
    beginResetModel();
    m_columns.clear();
    m_cells.clear();
    m_numeric.clear();
    endResetModel();
}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || m_columns.isEmpty())
        return 0;
    return int(m_cells.size() / m_columns.size());
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QVariant();
    return value(index.row(), index.column());
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section);
}

int TextTableModel::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TextTableModel::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return QString();
    return m_cells.at(qsizetype(row) * m_columns.size() + column);
}

QString TextTableModel::value(int row, const QString &column) const { return value(row, columnIndex(column)); }
