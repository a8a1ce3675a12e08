/*
 * Moves sheet writing to a second thread. The calls collect items in m_batch, which needs no lock
 * because the worker never touches it; send() moves it into m_queue under m_mutex, and work()
 * takes the batches out and replays them through apply(). One condition variable serves both
 * directions: room in the queue for the caller, work or an end flag for the worker. close() is
 * needed to finish the output and to learn of a late failure; destruction without it drops
 * whatever is still queued.
 */
#include "app/mail_export/background_writer.h"

namespace {
constexpr size_t kBatchSize = 8192; // cells
// With the batch being filled and the one being written, at most 6 batches exist at a time, 6 *
// 8192 = 49152 items.
constexpr size_t kQueuedBatches = 4;
} // namespace

BackgroundWriter::BackgroundWriter(std::unique_ptr<SheetWriter> writer) : m_writer(std::move(writer))
{
    m_batch.reserve(kBatchSize);
    m_worker = std::thread(&BackgroundWriter::work, this);
}

BackgroundWriter::~BackgroundWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_abandon = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

void BackgroundWriter::addSheet(const QString &name) { queue({Item::Sheet, 0, 0, name, 0}); }

void BackgroundWriter::writeText(int row, int column, const QString &text)
{
    queue({Item::Text, row, column, text, 0});
}

void BackgroundWriter::writeNumber(int row, int column, double value)
{
    queue({Item::Number, row, column, QString(), value});
}

void BackgroundWriter::queue(Item item)
{
    m_batch.push_back(std::move(item));
    if (m_batch.size() >= kBatchSize)
        send();
}

// Hands the batch to the worker, waiting while it is a few batches behind.
void BackgroundWriter::send()
{
    std::unique_lock lock(m_mutex);
    // A failure must end the wait too: the worker has stopped by then, so a full queue would never
    // drain.
    m_changed.wait(lock, [this] { return m_queue.size() < kQueuedBatches || m_failure; });
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_queue.push_back(std::move(m_batch));
    m_batch = Batch();
    m_batch.reserve(kBatchSize);
    lock.unlock();
    m_changed.notify_all();
}

void BackgroundWriter::close()
{
    // The last, partly filled batch has to be queued before m_closing is set, or the worker could
    // close the writer without it.
    send();
    std::unique_lock lock(m_mutex);
    m_closing = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_finished; });
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void BackgroundWriter::apply(const Batch &batch)
{
    for (const Item &item : batch) {
        switch (item.kind) {
        case Item::Sheet:
            m_writer->addSheet(item.text);
            break;
        case Item::Text:
            m_writer->writeText(item.row, item.column, item.text);
            break;
        case Item::Number:
            m_writer->writeNumber(item.row, item.column, item.number);
            break;
        }
    }
}

void BackgroundWriter::work()
{
    try {
        for (;;) {
            Batch batch;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_abandon || m_closing || !m_queue.empty(); });
                if (m_abandon)
                    break;
                if (m_queue.empty()) { // closing, and everything is written
                    lock.unlock();
                    m_writer->close();
                    break;
                }
                batch = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_changed.notify_all();
            apply(batch);
        }
    } catch (...) {
        std::lock_guard lock(m_mutex);
        m_failure = std::current_exception();
    }
    {
        // Set after a failure as well, since close() waits for this flag alone.
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_changed.notify_all();
}
