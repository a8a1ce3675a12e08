// The program's one database connection (the control panel's ZCon) and its session settings.
#pragma once

#include "core/settings.h"

#include <QSqlDatabase>
#include <QString>

namespace Database {

// The connection as config.ini's [db] describes it.
ConnectionParams fromSettings();

// Opens the shared connection. Throws AppError with a Hungarian sentence and the driver's text (never
// the password) when the port is not a whole number, the client library named by sql_lib is not beside
// the executable, or the server refuses.
void open(const ConnectionParams &params);

// Opens a further connection under its own name with the same session settings (a second workstation in
// tests, a worker thread). The connection belongs to the calling thread.
QSqlDatabase openNamed(const ConnectionParams &params, const QString &name);

// The shared connection (closed if open() failed or never ran).
QSqlDatabase connection();

// What the shared connection was last opened with, for a further connection to the same database.
ConnectionParams sharedParams();

// Re-applies the session settings after the client library reconnected.
void applySessionSettings(QSqlDatabase &db);

} // namespace Database
