#include "core/database.h"

#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/text_values.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kSharedName = QStringLiteral("ZCon");

// Strict mode keeps a bad count out of an integer column; ONLY_FULL_GROUP_BY is left out because the
// statistics run aggregates beside plain columns, as MariaDB's default does.
const QString kSqlMode =
    QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
                   "NO_ZERO_IN_DATE,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION'");

// Transactions read what was committed before each statement: one that waited for a lock (the handover's
// delivery, a numbering's claim) decides from what the holder committed, not from a snapshot taken before the
// wait. A session setting, so a connection opened again has it too (set before each transaction, it was lost
// when the connection was opened again in between).
const QString kReadCommitted = QStringLiteral("SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");

int checkedPort(const QString &text)
{
    bool ok = false;
    const qint64 port = TextValues::toWholeNumber(text, &ok);
    if (!ok || port <= 0 || port > 65535)
        throw AppError(QStringLiteral("Az adatbázis kapcsolat nem jött létre: a config.ini [db] sql_port "
                                      "értéke nem érvényes portszám."),
                       QStringLiteral("sql_port = \"%1\"").arg(text));
    return int(port);
}

// sql_lib names the client library beside the executable. Our driver carries its own client, so an
// empty value means "the driver's"; a name must be a bare file name of a file in the executable's folder.
void checkClientLibrary(const QString &name)
{
    if (name.isEmpty())
        return;
    const bool bare = !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
                      name != QLatin1String(".") && name != QLatin1String("..");
    const QString path = AppPaths::baseDir() + name;
    if (!bare || !QFileInfo(path).isFile())
        throw AppError(QStringLiteral("Az adatbázis kapcsolat nem jött létre: a config.ini [db] sql_lib "
                                      "beállításában megadott kliens könyvtár nem található a program "
                                      "mappájában."),
                       path);
}

QSqlDatabase configure(const ConnectionParams &p, const QString &name, Database::Patience patience)
{
    const int port = checkedPort(p.port);
    checkClientLibrary(p.clientLibrary);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL")))
        throw AppError(QStringLiteral("Az adatbázis kapcsolat nem jött létre: a MySQL/MariaDB meghajtó "
                                      "nincs telepítve."));
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.close();
    db.setHostName(p.host);
    db.setPort(port);
    db.setDatabaseName(p.database);
    db.setUserName(p.user);
    db.setPassword(p.password);
    const int wait = Database::waitSeconds(patience);
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1;MYSQL_OPT_READ_TIMEOUT=%2;"
                                        "MYSQL_OPT_WRITE_TIMEOUT=%2")
                             .arg(Database::kConnectSeconds)
                             .arg(wait));
    if (!db.open())
        throw AppError(QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz (%1:%2, %3).")
                           .arg(p.host, QString::number(port), p.database),
                       db.lastError().text());
    Database::applySessionSettings(db);
    return db;
}

// How long a failed reopen keeps further attempts from trying the server again.
constexpr int kRetryPauseMs = 2000;

// Per connection name of this thread (a connection belongs to the thread that made it): when the server may
// be tried again.
QHash<QString, QDeadlineTimer> &retryPauses()
{
    thread_local QHash<QString, QDeadlineTimer> pauses;
    return pauses;
}

// Client errors that mean the server was not reached at all: no answer at the address, a refused or
// broken connection, an unknown host.
bool isUnreachable(const QSqlError &error)
{
    static const QStringList codes{QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2005"),
                                   QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055")};
    return codes.contains(error.nativeErrorCode());
}

ConnectionParams &openedWith()
{
    static ConnectionParams params;
    return params;
}

} // namespace

namespace Database {

int waitSeconds(Patience patience)
{
    switch (patience) {
    case Patience::Interactive:
        return 10;
    case Patience::Reader:
        return 30;
    case Patience::Administration:
        break;
    }
    return 3600;
}

ConnectionParams fromSettings() { return Settings::startup().db; }

void open(const ConnectionParams &params, Patience patience)
{
    configure(params, kSharedName, patience);
    openedWith() = params;
}

QSqlDatabase openNamed(const ConnectionParams &params, const QString &name, Patience patience)
{
    return configure(params, name, patience);
}

QSqlDatabase connection()
{
    if (!QSqlDatabase::contains(kSharedName))
        return QSqlDatabase();
    return QSqlDatabase::database(kSharedName, false);
}

void close()
{
    if (!QSqlDatabase::contains(kSharedName))
        return;
    QSqlDatabase::database(kSharedName, false).close();
    QSqlDatabase::removeDatabase(kSharedName);
}

ConnectionParams sharedParams() { return openedWith(); }

void applySessionSettings(QSqlDatabase &db)
{
    for (const QString &statement :
         {QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_hungarian_ci"), kSqlMode, kReadCommitted}) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            throw AppError(QStringLiteral("Az adatbázis munkamenet beállítása nem sikerült."), q.lastError().text());
    }
}

void ensureOpen(QSqlDatabase &db)
{
    if (db.isOpen())
        return;
    QDeadlineTimer &pause = retryPauses()[db.connectionName()];
    if (!pause.hasExpired())
        throw unreachable(QStringLiteral("Az előző próbálkozás nem ért célba; újabb próbálkozás néhány másodperc "
                                         "múlva."));
    if (!db.open()) {
        pause.setRemainingTime(kRetryPauseMs);
        const QSqlError error = db.lastError();
        if (isUnreachable(error))
            throw unreachable(error.text());
        throw AppError(QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz (%1:%2, %3).")
                           .arg(db.hostName(), QString::number(db.port()), db.databaseName()),
                       error.text());
    }
    pause = QDeadlineTimer();
    applySessionSettings(db);
}

void reopen(QSqlDatabase &db)
{
    db.close();
    ensureOpen(db);
}

bool isConnectionLost(const QSqlError &error)
{
    // 1927: the session was killed on the server; 4031: disconnected by the server after inactivity.
    return isUnreachable(error) || error.nativeErrorCode() == QLatin1String("1927") ||
           error.nativeErrorCode() == QLatin1String("4031");
}

AppError unreachable(const QString &detail)
{
    return AppError(QStringLiteral("Az adatbázis-kiszolgáló nem érhető el (leállt, vagy megszakadt a hálózati "
                                   "kapcsolat). Próbálja újra egy kis idő múlva; ha nem múlik el, szóljon a "
                                   "rendszergazdának."),
                    detail);
}

} // namespace Database
