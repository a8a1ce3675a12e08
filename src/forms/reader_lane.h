// A thread with a database connection of its own on which lists are read one statement after another.
// The program has one shared lane for its lists; a form whose searches must not wait behind each other's
// (the statistics search runs three statements per keystroke) makes lanes of its own.
//
// A statement cancelled while the server still runs it is stopped there (KILL QUERY on the lane's
// connection, sent from a connection of its own), so the lane is free for the next one at once rather
// than after the stale statement's full time.
#pragma once

#include "core/sql.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class ReaderLane
{
public:
    // Runs the statement on the connection it is given (the lane's own) and returns it executed.
    using Statement = std::function<Sql(QSqlDatabase)>;

    explicit ReaderLane(const QString &name);
    // Waits for the statement in progress (a cancelled one is being stopped on the server).
    ~ReaderLane();
    ReaderLane(const ReaderLane &) = delete;
    ReaderLane &operator=(const ReaderLane &) = delete;

    // The lane every list uses unless its form made its own; it ends with the application.
    static std::shared_ptr<ReaderLane> shared();

    // A number for each statement run through execute(), to cancel it by.
    static quint64 newJob();
    // Runs job on the lane's thread, after the jobs posted before it.
    void post(std::function<void()> job);

    // On the lane's thread: opens the lane's connection (again, after an outage), runs the statement as job
    // and hands it to consume, which reads its rows as the server sends them; false, with nothing run, when
    // cancelled was set before it could start. Throws AppError as Sql does; a statement stopped by cancel()
    // throws too, also while its rows are being read. Set cancelled before calling cancel(job).
    bool execute(quint64 job, const Statement &statement, const std::atomic_bool &cancelled,
                 const std::function<void(Sql &)> &consume);
    // Any thread: stops job on the server if it is running there now or its rows are still being read;
    // otherwise nothing happens (a job not started yet or already done is left to its reader's own cancel
    // flag).
    void cancel(quint64 job);

    struct State; // what the lane and the connection that stops statements share

private:
    std::shared_ptr<State> m_state;
    QThread m_thread;
    QObject *m_context;
};
