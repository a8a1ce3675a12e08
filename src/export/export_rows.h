// The rows an export writes: a grid's rows or an executed statement, read once, front to back.
#pragma once

#include <QString>
#include <QStringList>

class Sql;
class TextTableModel;

// One pass over a result: column names, which columns hold numbers, then row after row of texts.
class ExportRows
{
public:
    virtual ~ExportRows() = default;

    virtual QStringList columns() const = 0;
    virtual bool isNumericColumn(int column) const = 0;
    // The number of rows, or -1 when it is not known before reading them.
    virtual qint64 rowCount() const = 0;
    // Moves to the next row; false after the last one.
    virtual bool next() = 0;
    // A value of the current row as the database gave it ("" for NULL).
    virtual QString text(int column) const = 0;
};

// The rows a grid shows (what the forms' DataGrids hold).
class ModelRows : public ExportRows
{
public:
    explicit ModelRows(const TextTableModel &model) : m_model(model) {}

    QStringList columns() const override;
    bool isNumericColumn(int column) const override;
    qint64 rowCount() const override;
    bool next() override;
    QString text(int column) const override;

private:
    const TextTableModel &m_model;
    int m_row = -1;
};

// The rows of an executed statement, read as they come (nothing kept in memory).
class QueryRows : public ExportRows
{
public:
    explicit QueryRows(Sql &query) : m_query(query) {}

    QStringList columns() const override;
    bool isNumericColumn(int column) const override;
    qint64 rowCount() const override { return -1; }
    bool next() override;
    QString text(int column) const override;

private:
    Sql &m_query;
};
