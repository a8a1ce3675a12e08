// The program's one database connection (the control panel's ZCon) and its session settings.
#pragma once

#include "core/app_error.h"
#include "core/settings.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace Database {

// How long a connection waits for its server. Connecting takes at most kConnectSeconds; after that, a
// statement whose server sends nothing for the connection's read bound (or takes nothing for its write bound)
// loses the connection: the statement fails as "unreachable", and the next one opens the connection again.
// A server that merely works long sends nothing either, so each bound is far above the longest statement of
// its kind on ten busy years.
enum class Patience {
    Interactive,    // statements on the interface thread: short, and the window waits for them
    Reader,         // the long lists' reader threads: a search over years may compute before its first row
    Administration, // the command-line tools of an administrator: a migration rebuilds a whole table
};
constexpr int kConnectSeconds = 10;
// The read and write bound of each kind, in seconds.
int waitSeconds(Patience patience);

// The connection as config.ini's [db] describes it.
ConnectionParams fromSettings();

// Opens the shared connection. Throws AppError with a Hungarian sentence and the driver's text (never
// the password) when the port is not a whole number, the client library named by sql_lib is not beside
// the executable, or the server refuses.
void open(const ConnectionParams &params, Patience patience = Patience::Interactive);

// Opens a further connection under its own name with the same session settings (a second workstation in
// tests, a worker thread). The connection belongs to the calling thread.
QSqlDatabase openNamed(const ConnectionParams &params, const QString &name, Patience patience = Patience::Interactive);

// The shared connection (closed if open() failed or never ran).
QSqlDatabase connection();

// Closes and forgets the shared connection, for a database the program must not work on: every statement
// then says there is no connection, and none tries to reopen it.
void close();

// What the shared connection was last opened with, for a further connection to the same database.
ConnectionParams sharedParams();

// Re-applies the session settings after the client library reconnected.
void applySessionSettings(QSqlDatabase &db);

// The way back after an outage, for every connection of the calling thread: a closed connection (the server
// dropped it, or an earlier attempt to reopen it failed) is opened again with its own settings. A failed
// attempt throws the "unreachable" AppError and starts a short pause during which further attempts fail at
// once, so a dead server does not cost every click a connect timeout; the first attempt after the pause
// tries the server again.
void ensureOpen(QSqlDatabase &db);
// A connection the server dropped: closed, then opened again as ensureOpen does.
void reopen(QSqlDatabase &db);

// Whether the client lost its server: a restart, a network failure, a session killed on the server.
bool isConnectionLost(const QSqlError &error);
// The error of a server that cannot be reached, with the client's own text.
AppError unreachable(const QString &detail);

} // namespace Database
