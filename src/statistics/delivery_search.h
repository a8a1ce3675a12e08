// The search of the delivery statistics that follows every keystroke: the matching deliveries, their
// summary and the totals run side by side, each on a lane (thread and connection) of its own, so typing
// never waits for the database and one statement never waits behind another. A newer keystroke cancels
// what an older one still runs (stopped on the server) and drops what it would still deliver: the screen
// only ever shows the newest search's rows, summary and totals.
#pragma once

#include "statistics/delivery_statistics_data.h"

#include <QObject>

class DataGrid;
class RowReader;

class DeliverySearch : public QObject
{
    Q_OBJECT
public:
    // rows shows the matching deliveries, summary the grouped summary.
    DeliverySearch(DataGrid *rows, DataGrid *summary, QObject *parent = nullptr);

    void start(const DeliveryStatisticsData::Search &search);
    // Waits for the newest search to be read whole; false when it failed (its error already shown) or
    // there has been none.
    bool waitUntilComplete();

signals:
    // The newest search's number of deliveries and of animals, as the database gave them ("" for a sum
    // over no rows).
    void totals(const QString &deliveries, const QString &animals);

private:
    void summaryLoaded();

    DataGrid *m_rows;
    DataGrid *m_summary;
    RowReader *m_totals;
    bool m_started = false;
    bool m_totalsComplete = true;
    DeliveryStatisticsData::Direction m_direction = DeliveryStatisticsData::Direction::Datum;
};
