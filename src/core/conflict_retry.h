// A whole transaction run again when the database chose it as the loser of a conflict.
#pragma once

#include "core/app_error.h"

#include <QRandomGenerator>
#include <QThread>

namespace ConflictRetry {

// How often a transaction is tried in all before its conflict is shown to the user.
constexpr int kAttempts = 6;

// Whether the database rolled the whole transaction back because another one came first: a deadlock on one
// server, a certification failure on a Galera cluster (both error 1213, at any statement or at COMMIT).
inline bool isConflict(const AppError &error) { return error.code() == QLatin1String("1213"); }

// Runs work, which opens its Transaction, decides from what the database holds and commits, again from its
// start when it lost a conflict: the database has undone all of it, so the next attempt reads afresh and
// nothing of the lost one stays. A short, growing pause between attempts lets the winner finish; it is drawn at
// random, so workstations that lost to each other on one row (a numbering's claim) do not meet again in step.
// Any other failure, and a conflict on the last attempt, is thrown as it came.
template <typename Work>
auto run(Work work) -> decltype(work())
{
    for (int attempt = 1;; ++attempt) {
        try {
            return work();
        } catch (const AppError &e) {
            if (!isConflict(e) || attempt == kAttempts)
                throw;
        }
        const quint32 pause = 20U << attempt;
        QThread::msleep(pause / 2 + QRandomGenerator::global()->bounded(pause));
    }
}

} // namespace ConflictRetry
