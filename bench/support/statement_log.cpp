#include "support/statement_log.h"

#include "core/sql.h"

#include <QMap>
#include <QRegularExpression>

namespace StatementLog {

namespace {

// What a connection says about itself rather than the work: its settings, the reader's cancel, the log's
// own switches.
bool isHousekeeping(const QString &statement)
{
    static const QRegularExpression housekeeping(
        QStringLiteral("^\\s*(SET|KILL|SHOW|SELECT\\s+1\\s*$|SELECT\\s+CONNECTION_ID|SELECT\\s+@@|TRUNCATE\\s+mysql)"),
        QRegularExpression::CaseInsensitiveOption);
    return housekeeping.match(statement).hasMatch();
}

// A connection of its own, so its switches and reads stay out of the log's figures.
QSqlDatabase logConnection(const ConnectionParams &params)
{
    const QString name = QStringLiteral("statement_log");
    return QSqlDatabase::contains(name) ? QSqlDatabase::database(name) : Database::openNamed(params, name);
}

} // namespace

QStringList capture(const ConnectionParams &params, const std::function<void()> &work)
{
    QSqlDatabase log = logConnection(params);
    const QString self = Sql::scalar(QStringLiteral("SELECT CONNECTION_ID()"), {}, log);
    Sql(QStringLiteral("SET GLOBAL log_output = 'TABLE'"), log).exec();
    Sql(QStringLiteral("TRUNCATE mysql.general_log"), log).exec();
    Sql(QStringLiteral("SET GLOBAL general_log = 1"), log).exec();
    work();
    Sql(QStringLiteral("SET GLOBAL general_log = 0"), log).exec();

    Sql q(QStringLiteral("SELECT thread_id, CONVERT(argument USING utf8mb4) FROM mysql.general_log "
                         "WHERE command_type IN ('Query', 'Execute') AND thread_id <> :self ORDER BY event_time"),
          log);
    q.bind(QStringLiteral("self"), self).exec();
    QMap<QString, QStringList> byConnection;
    while (q.next())
        if (!isHousekeeping(q.text(1)))
            byConnection[q.text(0)] << q.text(1);
    QStringList statements;
    for (const QStringList &sequence : std::as_const(byConnection))
        statements << sequence.join(QStringLiteral(";\n"));
    return statements;
}

} // namespace StatementLog
