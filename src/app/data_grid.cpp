#include "app/data_grid.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QSet>

#include <array>
#include <limits>
#include <vector>

namespace {

// An upper bound of a text's width in pixels, cheap enough for every cell of ten years: the advances of its
// characters, each measured once, plus half a pixel a character for kerning and one for rounding. Text
// outside the Latin letters (U+0020 to U+024F), whose shaping may depend on its context, gets no bound.
class WidthBound
{
public:
    explicit WidthBound(const QFont &font) : m_metrics(font) { m_advance.fill(-1); }

    qreal operator()(const QString &text)
    {
        qreal sum = 1.0;
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u < 0x20 || u >= m_advance.size())
                return std::numeric_limits<qreal>::infinity();
            if (m_advance[u] < 0)
                m_advance[u] = m_metrics.horizontalAdvance(ch);
            sum += m_advance[u] + 0.5;
        }
        return sum;
    }

private:
    QFontMetricsF m_metrics;
    std::array<qreal, 0x250> m_advance;
};

} // namespace

DataGrid::DataGrid(QWidget *parent) : QTableView(parent), m_model(new TextTableModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { emit cellClicked(i.row()); });
}

void DataGrid::load(Sql &query)
{
    m_model->load(query);
    if (m_model->rowCount() > 0)
        setCurrentIndex(m_model->index(0, 0));
}

void DataGrid::clear() { m_model->clear(); }

int DataGrid::currentRowIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

QString DataGrid::current(const QString &column) const { return m_model->value(currentRowIndex(), column); }

void DataGrid::fitColumns()
{
    const QFontMetrics cellMetrics(font());
    const QFontMetrics titleMetrics(horizontalHeader()->font());
    WidthBound bound(font());
    const int rowCount = m_model->rowCount();
    std::vector<qreal> bounds(rowCount);
    for (int c = 0; c < m_model->columnCount(); ++c) {
        int widest = titleMetrics.horizontalAdvance(m_model->columns().at(c));
        // Ten years of rows: measure each distinct text once, and only texts whose bound says they might
        // be wider than the widest measured so far, starting with the one of the largest bound.
        QSet<QString> measured;
        const auto measure = [&](const QString &text) {
            if (measured.contains(text))
                return;
            measured.insert(text);
            widest = std::max(widest, cellMetrics.horizontalAdvance(text));
        };
        int largest = -1;
        for (int r = 0; r < rowCount; ++r) {
            bounds[r] = bound(m_model->value(r, c));
            if (largest < 0 || bounds[r] > bounds[largest])
                largest = r;
        }
        if (largest >= 0)
            measure(m_model->value(largest, c));
        for (int r = 0; r < rowCount; ++r)
            if (bounds[r] > widest)
                measure(m_model->value(r, c));
        horizontalHeader()->resizeSection(c, widest + 10);
    }
    if (rowCount > 0)
        setCurrentIndex(m_model->index(0, std::max(0, currentIndex().column())));
}
