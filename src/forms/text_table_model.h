// Read-only rows of a statement as text, headed by the statement's own column names.
#pragma once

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
    // Rows that come in batches: start() resets the model to the titles, append() adds rows (row-major),
    // their equal texts already sharing one copy (RowReader shares them, see SharedTexts).
    void start(const QStringList &columns, const QVector<bool> &numeric);
    void append(const QVector<QString> &cells);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const; // case-insensitive, as the database names them; -1 if none
    QString value(int row, int column) const;
    QString value(int row, const QString &column) const;
    // Every cell, row-major.
    const QVector<QString> &cells() const { return m_cells; }
    // Whether the statement's field of this column holds numbers (exports write them as numbers).
    bool isNumericColumn(int column) const { return m_numeric.value(column); }

private:
    QStringList m_columns;
    QVector<QString> m_cells; // row-major; equal texts of a column share one copy
    QVector<bool> m_numeric;  // per column
};
