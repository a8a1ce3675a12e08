// The widest text of each column of a list, measured over rows that may come in several batches and on
// any thread: the width rule of the list grids ("widest of title and texts, plus 10 pixels") needs it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <vector>

class ColumnWidths
{
public:
    ColumnWidths(const QFont &cellFont, const QFont &titleFont, const QStringList &titles);

    // Takes texts of each column (per column, in any order; a text met before costs little).
    void add(const QVector<QVector<QString>> &textsByColumn);
    // Per column, in pixels, the wider of its title and its widest text so far.
    const QVector<int> &widest() const { return m_widest; }

private:
    qreal bound(const QString &text);

    QFontMetrics m_cells;
    QFontMetricsF m_cellsF;
    std::array<qreal, 0x250> m_advance;
    QVector<int> m_widest;
    std::vector<QSet<QString>> m_measured; // per column
    std::vector<qreal> m_bounds;
};
