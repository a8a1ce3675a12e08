// The statements the program sends to the server while it does something, as the server's general log
// records them (a prepared statement with its values written in), one text per connection with that
// connection's statements in order: what the database's own client is given to do the same work.
#pragma once

#include "core/database.h"

#include <QStringList>

#include <functional>

namespace StatementLog {

// Runs work with the server's general log on (the account needs the right to set it) and returns, per
// connection, its statements joined by ";\n". Session settings, pings and cancels are left out.
QStringList capture(const ConnectionParams &params, const std::function<void()> &work);

} // namespace StatementLog
