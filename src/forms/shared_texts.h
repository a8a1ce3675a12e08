// Equal texts of a list's column made to share one copy: ten years of deliveries repeat 2,500 days, 350
// breeders and 86 localities over 150,000 rows, and a list grid holds each of them once instead of once a
// row. Rows come in batches, row-major; a column whose texts turn out mostly distinct (IDs, document
// numbers) is left as it comes, as sharing would save nothing there.
#pragma once

#include <QSet>
#include <QString>
#include <QVector>

#include <vector>

class SharedTexts
{
public:
    explicit SharedTexts(qsizetype columns) : m_columns(columns) {}

    // Replaces each text of the rows with the equal text met before in its column, if any.
    void share(QVector<QString> &cells);

    // Rows seen before a column may be judged mostly distinct.
    static constexpr qsizetype kTrialRows = 10000;

private:
    struct Column
    {
        QSet<QString> texts;
        qsizetype seen = 0;    // rows
        bool distinct = false; // more than half of its texts differ: no longer shared
    };
    std::vector<Column> m_columns;
};
