/*
 * Runs a statement as a job on the lane's thread and sends what it reads back to the interface
 * thread as queued steps. A read that runs through gives started(), then rowsRead() for each
 * batch, then finished(); an error gives failed() instead. Each read has its own cancel flag,
 * shared by the reader, the job and the steps.
 */
#include "forms/row_reader.h"

#include "core/app_error.h"
#include "forms/column_widths.h"

#include <QCoreApplication>
#include <QPointer>

RowReader::RowReader(QObject *parent) : QObject(parent) {}

RowReader::~RowReader() { cancel(); }

void RowReader::cancel()
{
    if (!m_cancelled)
        return;
    *m_cancelled = true;
    // The job and the queued steps hold the flag too, so it outlives this. It is set before the
    // lane's cancel because execute() looks at it before it marks the job as running.
    m_cancelled.reset();
    m_lane->cancel(m_job);
}

void RowReader::start(Statement statement, const QFont &cellFont, const QFont &titleFont)
{
    cancel();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancelled = cancelled;
    m_job = ReaderLane::newJob();
    const QPointer<RowReader> reader(this);
    // Hands a step to this reader on the interface thread, unless the read was cancelled meanwhile.
    const auto deliver = [reader, cancelled](std::function<void(RowReader *)> step) {
        QMetaObject::invokeMethod(
            qApp,
            [reader, cancelled, step = std::move(step)] {
                // Asked when the step runs, not when it is queued, so steps already waiting at the
                // moment of a cancel are dropped too.
                if (reader && !*cancelled)
                    step(reader.data());
            },
            Qt::QueuedConnection);
    };
    // A plain pointer is enough, as the lane's destructor waits for its thread; a shared one
    // released last by the job would make that thread wait for itself.
    ReaderLane *lane = m_lane.get();
    m_lane->post([lane, job = m_job, statement = std::move(statement), cellFont, titleFont, cancelled, deliver] {
        if (*cancelled)
            return;
        try {
            const auto read = [&](Sql &query) {
                const QStringList columns = query.columnNames();
                QVector<bool> numeric;
                for (int c = 0; c < columns.size(); ++c)
                    numeric.append(query.isNumericColumn(c));
                deliver([columns, numeric](RowReader *r) { emit r->started(columns, numeric); });
                ColumnWidths widths(cellFont, titleFont, columns);
                TextNumbering numbering(columns.size());
                int batch = kFirstBatch;
                const auto handOver = [&] {
                    TextRows rows = numbering.takeBatch();
                    widths.add(rows.newTexts);
                    deliver([rows, widest = widths.widest()](RowReader *r) { emit r->rowsRead(rows, widest); });
                };
                while (!*cancelled && query.next()) {
                    for (int c = 0; c < columns.size(); ++c)
                        numbering.add(query.text(c));
                    if (numbering.rowCount() == batch) {
                        handOver();
                        batch = kBatch;
                    }
                }
                // The rest, even if empty: 450 rows come as 200 and 250, and a result without rows
                // still gives one empty batch.
                if (!*cancelled)
                    handOver();
            };
            if (!lane->execute(job, statement, *cancelled, read) || *cancelled)
                return;
            deliver([](RowReader *r) {
                // Cleared before the signal, so a slot finds isReading() false and may start the
                // next read without losing its flag.
                r->m_cancelled.reset();
                emit r->finished();
            });
        } catch (const AppError &e) {
            deliver([e](RowReader *r) {
                r->m_cancelled.reset();
                emit r->failed(e.message(), e.detail());
            });
        } catch (const std::exception &e) {
            deliver([what = QString::fromUtf8(e.what())](RowReader *r) {
                r->m_cancelled.reset();
                emit r->failed(QStringLiteral("Váratlan hiba történt."), what);
            });
        }
    });
}
