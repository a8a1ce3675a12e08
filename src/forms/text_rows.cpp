/*
 * Gives each cell the number of its text in its column and collects numbers and new texts until
 * takeBatch(); the numbering runs on across batches.
 */
#include "forms/text_rows.h"

TextNumbering::TextNumbering(qsizetype columns) : m_columns(columns) { m_batch.newTexts.resize(columns); }

void TextNumbering::add(const QString &text)
{
    Column &column = m_columns[m_column];
    quint32 number = column.count;
    if (column.distinct) {
        ++column.count;
        m_batch.newTexts[m_column].append(text);
    } else if (const auto known = column.numbers.constFind(text); known != column.numbers.cend()) {
        number = *known;
    } else {
        column.numbers.insert(text, number);
        ++column.count;
        m_batch.newTexts[m_column].append(text);
    }
    m_batch.cells.append(number);
    if (++m_column < qsizetype(m_columns.size()))
        return;
    m_column = 0;
    // Judged once, as row 10,000 is completed: from 5,001 texts on, a column counts as distinct.
    // Its count runs on, so numbers already given stay valid.
    if (++m_rows != kTrialRows)
        return;
    for (Column &c : m_columns)
        if (qsizetype(c.count) * 2 > kTrialRows) {
            c.distinct = true;
            c.numbers = {};
        }
}

TextRows TextNumbering::takeBatch()
{
    TextRows batch;
    batch.newTexts.resize(m_columns.size());
    std::swap(batch, m_batch);
    return batch;
}
