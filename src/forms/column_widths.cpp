#include "forms/column_widths.h"

#include <limits>

ColumnWidths::ColumnWidths(const QFont &cellFont, const QFont &titleFont, const QStringList &titles)
    : m_cells(cellFont), m_cellsF(cellFont), m_measured(titles.size())
{
    m_advance.fill(-1);
    const QFontMetrics titleMetrics(titleFont);
    for (const QString &title : titles)
        m_widest.append(titleMetrics.horizontalAdvance(title));
}

// An upper bound of a text's width in pixels, cheap enough for every cell of ten years: the advances of its
// characters, each measured once, plus half a pixel a character for kerning and one for rounding. Text
// outside the Latin letters (U+0020 to U+024F), whose shaping may depend on its context, gets no bound.
qreal ColumnWidths::bound(const QString &text)
{
    qreal sum = 1.0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u >= m_advance.size())
            return std::numeric_limits<qreal>::infinity();
        if (m_advance[u] < 0)
            m_advance[u] = m_cellsF.horizontalAdvance(ch);
        sum += m_advance[u] + 0.5;
    }
    return sum;
}

void ColumnWidths::add(const QVector<QVector<QString>> &textsByColumn)
{
    const int columns = int(std::min(m_widest.size(), textsByColumn.size()));
    for (int c = 0; c < columns; ++c) {
        const QVector<QString> &texts = textsByColumn.at(c);
        int &widest = m_widest[c];
        QSet<QString> &measured = m_measured[c];
        // Ten years of rows: measure each distinct text once, and only texts whose bound says they might
        // be wider than the widest measured so far, starting with the one of the largest bound.
        const auto measure = [&](const QString &text) {
            if (measured.contains(text))
                return;
            measured.insert(text);
            widest = std::max(widest, m_cells.horizontalAdvance(text));
        };
        m_bounds.resize(texts.size());
        qsizetype largest = -1;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            m_bounds[i] = bound(texts.at(i));
            if (largest < 0 || m_bounds[i] > m_bounds[largest])
                largest = i;
        }
        if (largest >= 0)
            measure(texts.at(largest));
        for (qsizetype i = 0; i < texts.size(); ++i)
            if (m_bounds[i] > widest)
                measure(texts.at(i));
    }
}
