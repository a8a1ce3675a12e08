// The statements of the maintenance log (table `karbantartas`): the open faults, the faults completed in
// an interval, a station's history, a new report, its completion and its action log.
#pragma once

#include "core/sql.h"

#include <optional>

namespace MaintenanceData {

// Every column of karbantartas, open faults (empty `ldatum`) newest first.
Sql openFaults(QSqlDatabase db = QSqlDatabase());

// Faults completed from one day to another (both included, "yyyy-MM-dd"), in the order of completion.
Sql completedBetween(const QString &from, const QString &to);

// Every fault of one station, newest first. The bare code: "1" does not list "1B".
Sql history(const QString &code, QSqlDatabase db = QSqlDatabase());

struct Report
{
    QString kod;
    QString megnev;
    QString hiba;
    QString bdatum; // "yyyy-MM-dd"
};
// A new open fault: ldatum, lezarva, eltelt and muvelet empty.
void record(const Report &report);

enum class Completion {
    Completed,
    AlreadyCompleted, // completed elsewhere meanwhile: its date and name stay
    NotFound,         // no fault with that ID (an empty one included)
};
// Completes a fault that is still open.
Completion complete(const QString &id, const QString &ldatum, const QString &lezarva, const QString &eltelt);

// The action log of a fault as stored; nothing when there is no such fault.
std::optional<QString> log(const QString &id);

enum class LogSave {
    Saved,
    ChangedElsewhere, // the stored log is no longer the one read: nothing was written
    NotFound,
};
// Stores text as the fault's action log, but only while the stored log is exactly `read` (compared byte
// for byte, with the row locked); otherwise `stored` receives what the database holds now.
LogSave saveLog(const QString &id, const QString &read, const QString &text, QString *stored);

} // namespace MaintenanceData
