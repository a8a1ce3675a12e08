/*
 * Prepares a database for a test program and lets fixtures run statements on the shared
 * connection. create drops and remakes the database, opens it as that connection and migrates it;
 * exec, rows and reset work on the same connection, so create has to come first.
 */
#include "support/test_database.h"

#include "core/schema_migrator.h"
#include "core/sql.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {
// qFatal ends the whole program, so a missing setting is reported by name before any connection is
// tried.
QString env(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty())
        qFatal("%s is not set: run the tests through ./test", name);
    return v;
}
} // namespace

namespace TestDatabase {

ConnectionParams serverParams()
{
    ConnectionParams p;
    p.host = env("VP_TEST_DB_HOST");
    p.port = env("VP_TEST_DB_PORT");
    p.user = env("VP_TEST_DB_USER");
    // Not read through env(): an empty password is accepted, while an empty host, port or user
    // stops the program.
    p.password = qEnvironmentVariable("VP_TEST_DB_PASSWORD");
    return p;
}

ConnectionParams create(const QString &name) { return create(serverParams(), name); }

ConnectionParams create(const ConnectionParams &server, const QString &name)
{
    ConnectionParams p = server;
    const QString database = QStringLiteral("vpt_") + name;
    {
        // The inner block destroys admin and q before removeDatabase is called, because Qt
        // requires that nothing still uses a connection when it is removed.
        QSqlDatabase admin = Database::openNamed(p, QStringLiteral("test-admin"));
        QSqlQuery q(admin);
        if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database)) ||
            !q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_hungarian_ci")
                        .arg(database)))
            qFatal("cannot create the test database: %s", qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-admin"));
    p.database = database;
    Database::open(p);
    SchemaMigrator::migrate(QStringLiteral(VP_SOURCE_DIR "/db"), Database::connection());
    return p;
}

void exec(const QString &statement)
{
    QSqlQuery q(Database::connection());
    if (!q.exec(statement))
        qFatal("fixture statement failed: %s\n%s", qPrintable(q.lastError().text()), qPrintable(statement));
}

QStringList rows(const QString &statement)
{
    Sql query(statement);
    query.exec();
    QStringList out;
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < query.columnCount(); ++c)
            cells << query.text(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void reset()
{
    QSqlQuery tables(Database::connection());
    // schema_version keeps its rows, since reset replays schema.sql but does not run the migrator
    // again.
    tables.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                               "AND table_name <> 'schema_version'"));
    QStringList names;
    while (tables.next())
        names << tables.value(0).toString();
    for (const QString &t : names)
        exec(QStringLiteral("TRUNCATE TABLE `%1`").arg(t));
    // Replaying the schema brings back its seeded rows. Its statements must cope with tables that
    // already exist, because exec stops the program on any error.
    QFile schema(QStringLiteral(VP_SOURCE_DIR "/db/schema.sql"));
    schema.open(QIODevice::ReadOnly);
    for (const QString &statement : SchemaMigrator::splitStatements(QString::fromUtf8(schema.readAll())))
        exec(statement);
    // Comes last, so these settings win over any that the replayed statements set on the same
    // session.
    QSqlDatabase db = Database::connection();
    Database::applySessionSettings(db);
}

} // namespace TestDatabase
