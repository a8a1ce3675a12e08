/*
 * Queues cells in batches and lets a worker turn them into libxlsxwriter calls. The caller fills
 * m_batch without a lock; from send() on, m_mutex guards the queue, the flags and m_error. The
 * library reports errors as return values, so the worker stores the first one as text, and the
 * next send() or close() throws it as an AppError on the caller's thread. Only close() completes
 * the workbook; destruction without it frees the workbook unsaved.
 */
#include "app/mail_export/xlsx_writer.h"

#include "app/app_error.h"
#include "app/mail_export/native_file_name.h"

#include <xlsxwriter.h>

namespace {

const QString kFailed = QStringLiteral("Az XLSX fájl írása nem sikerült.");
constexpr size_t kBatchSize = 8192; // cells
constexpr size_t kQueuedBatches = 4;

} // namespace

XlsxWriter::XlsxWriter(const QString &fileName)
{
    const QByteArray name = nativeFileName(fileName);
    // Constant memory: each row goes to a temporary file as soon as the next one starts.
    lxw_workbook_options options{};
    // Cells must therefore arrive in row order: a row that has already gone to the temporary file
    // cannot be changed.
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(name.constData(), &options);
    if (!m_workbook)
        throw AppError(kFailed, fileName);
    // Started only once the workbook is open, so a constructor that throws above leaves no running
    // thread behind.
    m_worker = std::thread(&XlsxWriter::work, this);
}

XlsxWriter::~XlsxWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_abandon = true;
    }
    m_changed.notify_all();
    m_worker.join();
    // Still set when the export was abandoned or failed. The join has to come first, because the
    // worker uses the workbook until it ends.
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

// A count, not an index: with 1048576 rows the last usable row number is 1048575.
int XlsxWriter::maxRowsPerSheet() const { return LXW_ROW_MAX; }

int XlsxWriter::maxColumns() const { return LXW_COL_MAX; }

void XlsxWriter::addSheet(const QString &name) { queue({Item::Sheet, 0, 0, name, 0}); }

void XlsxWriter::writeText(int row, int column, const QString &text) { queue({Item::Text, row, column, text, 0}); }

void XlsxWriter::writeNumber(int row, int column, double value) { queue({Item::Number, row, column, {}, value}); }

void XlsxWriter::queue(Item item)
{
    m_batch.push_back(std::move(item));
    // For example, 20000 items go out as two batches of 8192, and close() sends the remaining
    // 3616.
    if (m_batch.size() >= kBatchSize)
        send();
}

// Hands the batch to the worker, waiting while it is a few batches behind; throws the worker's failure.
void XlsxWriter::send()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.size() < kQueuedBatches || !m_error.isEmpty(); });
    if (!m_error.isEmpty())
        throw AppError(kFailed, m_error);
    m_queue.push_back(std::move(m_batch));
    m_batch = Batch();
    m_batch.reserve(kBatchSize);
    lock.unlock();
    m_changed.notify_all();
}

void XlsxWriter::close()
{
    send();
    std::unique_lock lock(m_mutex);
    m_closing = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_finished; });
    if (!m_error.isEmpty())
        throw AppError(kFailed, m_error);
}

void XlsxWriter::fail(const QString &detail)
{
    // The first failure is kept. The stored text must not be empty, because an empty m_error means
    // success to send(), close() and work().
    if (m_error.isEmpty())
        m_error = detail.isEmpty() ? QStringLiteral("libxlsxwriter") : detail;
}

void XlsxWriter::work()
{
    // Kept across batches, since the cells of one sheet can be spread over several of them.
    lxw_worksheet *sheet = nullptr;
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_abandon || m_closing || !m_queue.empty(); });
            // Closing alone does not end the loop: batches still queued are written first.
            if (m_abandon || (m_queue.empty() && m_closing))
                break;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_changed.notify_all();
        lxw_error error = LXW_NO_ERROR;
        QString failedSheet;
        for (const Item &item : batch) {
            switch (item.kind) {
            case Item::Sheet:
                sheet = workbook_add_worksheet(m_workbook, item.text.toUtf8().constData());
                if (!sheet)
                    failedSheet = item.text;
                break;
            case Item::Text:
                error = worksheet_write_string(sheet, lxw_row_t(item.row), lxw_col_t(item.column),
                                               item.text.toUtf8().constData(), nullptr);
                break;
            case Item::Number:
                error = worksheet_write_number(sheet, lxw_row_t(item.row), lxw_col_t(item.column), item.number,
                                               nullptr);
                break;
            }
            // The breaks above leave only the switch; this one stops the batch at its first
            // failure.
            if (error != LXW_NO_ERROR || !failedSheet.isNull())
                break;
        }
        if (error != LXW_NO_ERROR || !failedSheet.isNull()) {
            std::lock_guard lock(m_mutex);
            fail(failedSheet.isNull() ? QString::fromUtf8(lxw_strerror(error)) : failedSheet);
            break;
        }
    }
    std::unique_lock lock(m_mutex);
    if (m_closing && !m_abandon && m_error.isEmpty()) {
        lock.unlock();
        const lxw_error error = workbook_close(m_workbook); // frees the workbook, whatever the outcome
        lock.lock();
        // Keeps the destructor from freeing the workbook a second time.
        m_workbook = nullptr;
        if (error != LXW_NO_ERROR)
            fail(QString::fromUtf8(lxw_strerror(error)));
    }
    m_finished = true;
    lock.unlock();
    m_changed.notify_all();
}
