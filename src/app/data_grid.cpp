#include "app/data_grid.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>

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
    const int rowCount = m_model->rowCount();
    for (int c = 0; c < m_model->columnCount(); ++c) {
        int widest = titleMetrics.horizontalAdvance(m_model->columns().at(c));
        // Ten years of rows repeat the same few texts: measure each distinct text once.
        QHash<QString, bool> measured;
        for (int r = 0; r < rowCount; ++r) {
            const QString text = m_model->value(r, c);
            if (measured.contains(text))
                continue;
            measured.insert(text, true);
            widest = std::max(widest, cellMetrics.horizontalAdvance(text));
        }
        horizontalHeader()->resizeSection(c, widest + 10);
    }
    if (rowCount > 0)
        setCurrentIndex(m_model->index(0, std::max(0, currentIndex().column())));
}
