// Rows of a statement as text, headed by the statement's own column names; read-only but for the one row a
// navigator opens for editing.
#pragma once

#include "forms/text_rows.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class Sql;

class TextTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Takes every row of an executed statement (the model is reset).
    void load(Sql &query);
    void clear();
    // Rows that come in batches: start() resets the model to the titles, append() adds the rows of a batch
    // numbered by the same TextNumbering.
    void start(const QStringList &columns, const QVector<bool> &numeric);
    void append(const TextRows &rows);
    // One cell changed where the rows stand (a value the form itself just stored).
    void setText(int row, int column, const QString &text);
    // The row a navigator edits (-1: none) and its columns open to typing; a new load or clear() ends it.
    void setEditable(int row, const QVector<bool> &columns);
    int editableRow() const { return m_editableRow; }
    // A row of empty texts after the last one (a row being added); its number, -1 before any load.
    int appendBlankRow();
    void removeLastRow();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const; // case-insensitive, as the database names them; -1 if none
    QString value(int row, int column) const;
    QString value(int row, const QString &column) const;
    // Per column, its distinct texts (each once, but in a column of mostly distinct texts a repeated one
    // may come again): what the column fitting measures.
    const QVector<QVector<QString>> &texts() const { return m_texts; }
    // Whether the statement's field of this column holds numbers (exports write them as numbers).
    bool isNumericColumn(int column) const { return m_numeric.value(column); }

private:
    QStringList m_columns;
    QVector<QVector<QString>> m_texts; // per column, numbered from 0
    QVector<quint32> m_cells;          // row-major: the number of each cell's text in its column
    QVector<bool> m_numeric;           // per column
    int m_editableRow = -1;
    QVector<bool> m_editableColumns;
};
