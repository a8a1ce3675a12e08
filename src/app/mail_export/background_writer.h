// A sheet writer that does its work on a thread of its own, so the next rows are read from the database
// while the last ones are written.
#pragma once

#include "app/mail_export/sheet_writer.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The calls only queue the cells, in batches; a worker thread hands them to the wrapped writer in the
// same order and finally closes it. At most a few batches wait, so memory stays small whatever the
// number of rows. A failure of the wrapped writer is thrown by the next call here.
class BackgroundWriter : public SheetWriter
{
public:
    explicit BackgroundWriter(std::unique_ptr<SheetWriter> writer);
    ~BackgroundWriter() override;
    BackgroundWriter(const BackgroundWriter &) = delete;
    BackgroundWriter &operator=(const BackgroundWriter &) = delete;

    int maxRowsPerSheet() const override { return m_writer->maxRowsPerSheet(); }
    int maxColumns() const override { return m_writer->maxColumns(); }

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
    void apply(const Batch &batch);

    std::unique_ptr<SheetWriter> m_writer; // used by the worker only, until it ends
    Batch m_batch;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_queue;
    bool m_closing = false;  // no more batches: the worker closes the writer once the queue is empty
    bool m_abandon = false;  // the export ended otherwise: the worker stops at once
    bool m_finished = false; // the worker is done
    std::exception_ptr m_failure;
    std::thread m_worker;
};
