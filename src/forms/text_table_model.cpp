/*
 * A table model that keeps each column's texts in a list and, per cell, a number pointing into
 * that list. It is filled either at once by load(), or by start() and then append() for each
 * batch. Edits go through setData() to setText(), and only in the columns opened by setEditable()
 * on a single row.
 */
#include "forms/text_table_model.h"

#include "core/sql.h"

void TextTableModel::load(Sql &query)
{
    const QStringList columns = query.columnNames();
    QVector<bool> numeric;
    for (int c = 0; c < columns.size(); ++c)
        numeric.append(query.isNumericColumn(c));
    TextNumbering numbering(columns.size());
    // Read to the end before the reset begins, so an error thrown while reading leaves the table
    // as it was. The rows are taken as one batch, whose numbers start at 0 and so fit newTexts
    // directly.
    while (query.next())
        for (int c = 0; c < columns.size(); ++c)
            numbering.add(query.text(c));
    beginResetModel();
    m_editableRow = -1;
    m_columns = columns;
    m_numeric = numeric;
    const TextRows rows = numbering.takeBatch();
    m_texts = rows.newTexts;
    m_cells = rows.cells;
    endResetModel();
}

void TextTableModel::start(const QStringList &columns, const QVector<bool> &numeric)
{
    beginResetModel();
    m_editableRow = -1;
    m_columns = columns;
    m_numeric = numeric;
    m_texts = QVector<QVector<QString>>(columns.size());
    m_cells.clear();
    endResetModel();
}

// The numbers in a batch count on from the texts already appended, so batches must come in the
// order they were read, with no setText() or appendBlankRow() between them.
void TextTableModel::append(const TextRows &rows)
{
    if (rows.rowCount() == 0 || rows.newTexts.size() != m_columns.size())
        return;
    // Qt wants the last row included: 250 rows added to 200 are rows 200 to 449.
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + int(rows.rowCount()) - 1);
    for (qsizetype c = 0; c < m_texts.size(); ++c)
        m_texts[c].append(rows.newTexts.at(c));
    m_cells.append(rows.cells);
    endInsertRows();
}

void TextTableModel::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return;
    // Added as a new text rather than written over the old one, which other cells of the column
    // may share.
    m_texts[column].append(text);
    m_cells[qsizetype(row) * m_columns.size() + column] = quint32(m_texts.at(column).size() - 1);
    emit dataChanged(index(row, column), index(row, column));
}

void TextTableModel::setEditable(int row, const QVector<bool> &columns)
{
    // A row outside the table makes nothing editable.
    m_editableRow = row >= 0 && row < rowCount() ? row : -1;
    m_editableColumns = columns;
}

int TextTableModel::appendBlankRow()
{
    const int row = rowCount();
    if (m_columns.isEmpty())
        return -1;
    beginInsertRows(QModelIndex(), row, row);
    for (qsizetype c = 0; c < m_texts.size(); ++c) {
        m_texts[c].append(QString());
        m_cells.append(quint32(m_texts.at(c).size() - 1));
    }
    endInsertRows();
    return row;
}

void TextTableModel::removeLastRow()
{
    const int row = rowCount() - 1;
    if (row < 0)
        return;
    // Otherwise a row appended later in the same place would be editable at once.
    if (m_editableRow == row)
        m_editableRow = -1;
    beginRemoveRows(QModelIndex(), row, row);
    // Only the cells go; their texts stay in the lists, so the other numbers remain right.
    m_cells.resize(qsizetype(row) * m_columns.size());
    endRemoveRows();
}

void TextTableModel::clear()
{
    beginResetModel();
    m_editableRow = -1;
    m_columns.clear();
    m_texts.clear();
    m_cells.clear();
    m_numeric.clear();
    endResetModel();
}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    // Without columns there are no rows, which also keeps the division below from dividing by
    // zero.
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
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::EditRole))
        return QVariant();
    return value(index.row(), index.column());
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // value() gives false for a column beyond the end of the list, so a short list leaves the
    // later columns closed.
    if (index.isValid() && index.row() == m_editableRow && m_editableColumns.value(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool TextTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Asks flags(), so a cell that is not open for editing refuses the text.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    setText(index.row(), index.column(), value.toString());
    return true;
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns.at(section);
}

int TextTableModel::columnIndex(const QString &name) const
{
    // The first match wins; the -1 for an unknown name makes value() return an empty text.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TextTableModel::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return QString();
    // With 3 columns, row 2, column 1 is cell 7; the number there picks the text from column 1's
    // list.
    return m_texts.at(column).at(m_cells.at(qsizetype(row) * m_columns.size() + column));
}

QString TextTableModel::value(int row, const QString &column) const { return value(row, columnIndex(column)); }
