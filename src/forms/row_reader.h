// Reads a statement's rows on a reader lane (a thread with a database connection of its own) and hands them
// to the interface thread in batches with the widths of their texts: a list of ten years is shown while
// it is still being read, and the window never waits for the server.
#pragma once

#include "core/sql.h"
#include "forms/reader_lane.h"
#include "forms/text_rows.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class RowReader : public QObject
{
    Q_OBJECT
public:
    // Runs the statement on the connection it is given (the reader's own) and returns it executed.
    using Statement = ReaderLane::Statement;

    explicit RowReader(QObject *parent = nullptr);
    ~RowReader() override;

    // The lane the statements run on; the program's shared lane unless set.
    void setLane(std::shared_ptr<ReaderLane> lane) { m_lane = std::move(lane); }

    // Starts reading; a read in progress is cancelled first (stopped on the server if it runs there), and
    // nothing more arrives from it. The texts' widths are measured with these fonts.
    void start(Statement statement, const QFont &cellFont, const QFont &titleFont);
    void cancel();
    bool isReading() const { return m_cancelled != nullptr; }

    // Rows in the first batch: enough to fill a window, so the list shows at once.
    static constexpr int kFirstBatch = 200;
    static constexpr int kBatch = 10000;

signals:
    void started(const QStringList &columns, const QVector<bool> &numeric);
    // A batch of rows; widest: per column, the wider of the title and the widest text so far.
    void rowsRead(const TextRows &rows, const QVector<int> &widest);
    void finished();
    void failed(const QString &message, const QString &detail);

private:
    std::shared_ptr<ReaderLane> m_lane = ReaderLane::shared();
    std::shared_ptr<std::atomic_bool> m_cancelled; // the flag of the read in progress
    quint64 m_job = 0;                             // its statement, on m_lane
};
