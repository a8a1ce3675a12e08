// Rows of a list kept as each column's distinct texts and, per cell, the number of its text in its column:
// ten years of deliveries repeat 2,500 days, 350 breeders and 86 localities over 150,000 rows, and a list
// holds each of them once, with four bytes a cell.
#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <vector>

// Rows as a reader hands them over, in batches.
struct TextRows
{
    QVector<quint32> cells;             // row-major: the number of each cell's text in its column
    QVector<QVector<QString>> newTexts; // per column: the texts first met in this batch, numbered on from
                                        // the column's earlier ones
    qsizetype rowCount() const { return newTexts.isEmpty() ? 0 : cells.size() / newTexts.size(); }
    // The text of a cell of a read's first batch, where every text is new ("" outside the rows).
    QString firstBatchText(qsizetype row, qsizetype column) const
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= newTexts.size())
            return QString();
        return newTexts.at(column).value(cells.at(row * newTexts.size() + column));
    }
};

// Numbers the texts of each column as rows come, cell by cell, and hands them over in batches. A column
// whose first rows turn out mostly distinct (IDs, document numbers) is no longer looked up: each of its
// texts gets a number of its own, which saves the lookups and costs nothing where texts do not repeat.
class TextNumbering
{
public:
    explicit TextNumbering(qsizetype columns);

    // The next cell, row by row, column by column.
    void add(const QString &text);
    // Whole rows added since the last batch.
    qsizetype rowCount() const { return m_columns.empty() ? 0 : m_batch.cells.size() / qsizetype(m_columns.size()); }
    // The rows added since the last batch.
    TextRows takeBatch();

    // Rows looked at before a column may be judged mostly distinct.
    static constexpr qsizetype kTrialRows = 10000;

private:
    struct Column
    {
        QHash<QString, quint32> numbers; // empty once the column is judged mostly distinct
        quint32 count = 0;               // texts numbered so far
        bool distinct = false;
    };
    std::vector<Column> m_columns;
    qsizetype m_column = 0; // of the next cell
    qsizetype m_rows = 0;   // rows added in all
    TextRows m_batch;
};
