/*
 * Resets the database rights of each account that bears the given user name. grant looks up the
 * hosts and base tables with column, then for each host sends one REVOKE and the GRANTs through
 * run, so nothing the account held before remains. A refused statement throws and ends the work
 * there; statements already sent stay in force, and a new run starts again from the REVOKE.
 */
#include "core/program_account.h"

#include "core/app_error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Names and accounts cannot be bound as parameters: they are quoted as the server reads them.
QString literal(QString text)
{
    // Backslash and quote are both doubled, so neither can end the literal early: O'B\x becomes
    // 'O''B\\x'.
    return QLatin1Char('\'') +
           text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("''")) +
           QLatin1Char('\'');
}

QString identifier(QString name)
{
    return QLatin1Char('`') + name.replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
}

QStringList column(QSqlDatabase &db, const QString &statement, const QString &value = QString())
{
    QSqlQuery q(db);
    q.prepare(statement);
    // A null value means the statement has no placeholder; an empty but non-null one is still
    // bound.
    if (!value.isNull())
        q.addBindValue(value);
    if (!q.exec())
        throw AppError(QStringLiteral("A program fiókjának jogai nem állíthatók be."), q.lastError().text());
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void run(QSqlDatabase &db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement))
        throw AppError(QStringLiteral("A program fiókjának jogai nem állíthatók be."),
                       q.lastError().text() + QStringLiteral("\n") + statement);
}

} // namespace

namespace ProgramAccount {

QStringList grant(QSqlDatabase admin, const QString &user)
{
    const QStringList hosts = column(admin, QStringLiteral("SELECT Host FROM mysql.user WHERE User = ?"), user);
    if (hosts.isEmpty())
        throw AppError(QStringLiteral("A(z) „%1” adatbázis-fiók nem létezik a kiszolgálón; előbb hozza létre a "
                                      "rendszergazda.")
                           .arg(user));
    const QString database = identifier(column(admin, QStringLiteral("SELECT DATABASE()")).value(0));
    const QStringList tables =
        column(admin, QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                     "DATABASE() AND table_type = 'BASE TABLE'"));
    QStringList accounts;
    for (const QString &host : hosts) {
        const QString account = literal(user) + QLatin1Char('@') + literal(host);
        // The REVOKE has to come first because GRANT only adds: an older table-wide right on login
        // would outlive the column list granted below.
        run(admin, QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM ") + account);
        for (const QString &table : tables) {
            const QString on = database + QLatin1Char('.') + identifier(table);
            QString rights = QStringLiteral("SELECT, INSERT, UPDATE, DELETE");
            if (table == QLatin1String("login"))
                rights = QStringLiteral("SELECT (user, password, level)");
            else if (table == QLatin1String("schema_version"))
                rights = QStringLiteral("SELECT");
            // The three-argument arg fills all places in one pass, so a %1 inside a table or host
            // name is not replaced again.
            run(admin, QStringLiteral("GRANT %1 ON %2 TO %3").arg(rights, on, account));
        }
        // The first login's hashing, the only change the account may make to `login`.
        run(admin, QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.%2 TO %3")
                       .arg(database, identifier(QStringLiteral("login_hash_clear_password")), account));
        accounts << account;
    }
    return accounts;
}

} // namespace ProgramAccount
