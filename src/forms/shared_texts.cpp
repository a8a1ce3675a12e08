/*
 * Swaps each text for the equal one kept in its column's set, so Qt's implicit sharing leaves one
 * copy of the characters; the sets live on between batches.
 */
#include "forms/shared_texts.h"

void SharedTexts::share(QVector<QString> &cells)
{
    const qsizetype columns = qsizetype(m_columns.size());
    if (columns == 0)
        return;
    const qsizetype rows = cells.size() / columns;
    QString *cell = cells.data();
    for (qsizetype c = 0; c < columns; ++c) {
        Column &column = m_columns[c];
        if (column.distinct)
            continue;
        for (qsizetype r = 0; r < rows; ++r) {
            QString &text = cell[r * columns + c];
            if (const auto known = column.texts.constFind(text); known != column.texts.cend())
                text = *known;
            else
                column.texts.insert(text);
        }
        column.seen += rows;
        // 6,000 different texts in 10,000 rows make 12,000 and end the sharing; 5,000 do not.
        if (column.seen >= kTrialRows && column.texts.size() * 2 > column.seen) {
            column.distinct = true;
            column.texts = {};
        }
    }
}
