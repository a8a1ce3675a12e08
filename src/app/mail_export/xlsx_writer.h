// Excel workbook (.xlsx) written by libxlsxwriter, row by row with little memory.
#pragma once

#include "app/mail_export/sheet_writer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

struct lxw_workbook;

// libxlsxwriter runs on a thread of its own, so the rows of the next batch are read from the database
// while it writes the last one; the calls here only queue the cells. The queue holds a few batches at
// most, so memory stays small whatever the number of rows.
class XlsxWriter : public SheetWriter
{
public:
    explicit XlsxWriter(const QString &fileName);
    ~XlsxWriter() override;
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    int maxRowsPerSheet() const override;
    int maxColumns() const override;

    void addSheet(const QString &name) override;
    void writeText(int row, int column, const QString &text) override;
    void writeNumber(int row, int column, double value) override;
    void close() override;

private:
    struct Item
    {
        enum Kind { Sheet, Text, Number } kind;
        int row;
        int column;
        QString text;
        double number;
    };
    using Batch = std::vector<Item>;

    void queue(Item item);
    void send();
    void work();
    void fail(const QString &detail); // on the worker, under the lock

    lxw_workbook *m_workbook = nullptr; // the worker's from the start until it ends
    Batch m_batch;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_queue;
    bool m_closing = false;  // no more batches; the worker closes the workbook when the queue is empty
    bool m_abandon = false;  // the export failed elsewhere: the worker stops at once
    bool m_finished = false; // the worker is done
    QString m_error;         // libxlsxwriter's failure, if any
    std::thread m_worker;
};
