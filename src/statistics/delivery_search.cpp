/*
 * Runs one search as up to three background queries: the deliveries, their summary and the totals.
 * start() launches them, the two grids show their own results, and the totals signal carries the
 * count and the sum, taken from the summary or from the separate totals query depending on the
 * direction. m_direction and m_totalsComplete describe the newest search and are set anew by each
 * start().
 */
#include "statistics/delivery_search.h"

#include "core/app_error.h"
#include "forms/busy_wait.h"
#include "forms/data_grid.h"
#include "forms/message_box.h"
#include "forms/reader_lane.h"
#include "forms/row_reader.h"

using namespace DeliveryStatisticsData;

DeliverySearch::DeliverySearch(DataGrid *rows, DataGrid *summary, QObject *parent)
    : QObject(parent), m_rows(rows), m_summary(summary), m_totals(new RowReader(this))
{
    m_rows->setReaderLane(std::make_shared<ReaderLane>(QStringLiteral("StatisticsRows")));
    m_summary->setReaderLane(std::make_shared<ReaderLane>(QStringLiteral("StatisticsSummary")));
    m_totals->setLane(std::make_shared<ReaderLane>(QStringLiteral("StatisticsTotals")));
    connect(m_summary, &DataGrid::loaded, this, &DeliverySearch::summaryLoaded);
    // Columns 0 and 1 are the COUNT and the SUM in the select list of each totals statement;
    // swapping them there would swap the two figures here.
    connect(m_totals, &RowReader::rowsRead, this, [this](const TextRows &rows) {
        if (rows.rowCount() > 0)
            emit totals(rows.firstBatchText(0, 0), rows.firstBatchText(0, 1));
    });
    // The flag is set on success alone. After a failure it stays false, which makes
    // waitUntilComplete() report the search as incomplete.
    connect(m_totals, &RowReader::finished, this, [this] { m_totalsComplete = true; });
    connect(m_totals, &RowReader::failed, this, [this](const QString &message, const QString &detail) {
        MessageBox::error(m_rows->window(), AppError(message, detail).text());
    });
}

void DeliverySearch::start(const Search &search)
{
    m_started = true;
    m_direction = search.direction;
    m_rows->loadInBackground([search](QSqlDatabase db) { return run(Statement::Rows, search, db); });
    m_summary->loadInBackground([search](QSqlDatabase db) { return run(Statement::Summary, search, db); });
    // For "Dátum" no new totals query follows, so an older one has to be cancelled explicitly or
    // its figures could still arrive.
    m_totals->cancel();
    // "Dátum" counts as complete at once, because its figures come with the summary; the other
    // directions wait for finished.
    m_totalsComplete = totalFields(search.direction).statement != Statement::Totals;
    if (!m_totalsComplete)
        m_totals->start([search](QSqlDatabase db) { return run(Statement::Totals, search, db); }, QFont(), QFont());
}

// "Dátum" has its totals in the summary.
void DeliverySearch::summaryLoaded()
{
    const TotalFields fields = totalFields(m_direction);
    if (fields.statement != Statement::Summary || m_summary->rows()->rowCount() == 0)
        return;
    emit totals(m_summary->rows()->value(0, QString::fromLatin1(fields.count)),
                m_summary->rows()->value(0, QString::fromLatin1(fields.animals)));
}

bool DeliverySearch::waitUntilComplete()
{
    if (!m_started)
        return false;
    // Both results are stored before they are combined. Written as one && expression, a failed
    // first wait would skip the second and return while the summary is still being read.
    const bool rows = m_rows->waitUntilLoaded();
    const bool summary = m_summary->waitUntilLoaded();
    BusyWait::until([this] { return !m_totals->isReading(); });
    return rows && summary && m_totalsComplete;
}
