// A database of its own for each test program, on the throw-away server ./test starts.
#pragma once

#include "core/database.h"

#include <QString>
#include <QStringList>

namespace TestDatabase {

// The server of this test run (VP_TEST_DB_* set by ./test), without a database chosen.
ConnectionParams serverParams();

// Creates the database vpt_<name> afresh with the current schema, opens it as the program's shared
// connection and returns its parameters.
ConnectionParams create(const QString &name);
// The same on another server (an OwnServer's administrator).
ConnectionParams create(const ConnectionParams &server, const QString &name);

// Empties every table and puts back the rows the schema seeds.
void reset();

// Runs statements on the shared connection and fails the test on error (test fixtures only).
void exec(const QString &statement);

// The rows of a query on the shared connection, each as its columns' texts joined by "|".
QStringList rows(const QString &statement);

} // namespace TestDatabase
