#include "core/database.h"

#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/text_values.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kSharedName = QStringLiteral("ZCon");

// Strict mode keeps a bad count out of an integer column; ONLY_FULL_GROUP_BY is left out because the
// statistics run aggregates beside plain columns, as MariaDB's default does.
const QString kSqlMode =
    QStringLiteral("SET SESSION sql_mode = 'STRICT_TRANS_TABLES,STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,"
                   "NO_ZERO_IN_DATE,NO_ZERO_DATE,NO_ENGINE_SUBSTITUTION'");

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

QSqlDatabase configure(const ConnectionParams &p, const QString &name)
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
    db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10"));
    if (!db.open()) {
        const QString detail = db.lastError().text();
        db.setPassword(QString());
        throw AppError(QStringLiteral("Nem sikerült kapcsolódni az adatbázishoz (%1:%2, %3).")
                           .arg(p.host, QString::number(port), p.database),
                       detail);
    }
    Database::applySessionSettings(db);
    return db;
}

ConnectionParams &openedWith()
{
    static ConnectionParams params;
    return params;
}

} // namespace

namespace Database {

ConnectionParams fromSettings() { return Settings::startup().db; }

void open(const ConnectionParams &params)
{
    configure(params, kSharedName);
    openedWith() = params;
}

QSqlDatabase openNamed(const ConnectionParams &params, const QString &name) { return configure(params, name); }

QSqlDatabase connection()
{
    if (!QSqlDatabase::contains(kSharedName))
        return QSqlDatabase();
    return QSqlDatabase::database(kSharedName, false);
}

ConnectionParams sharedParams() { return openedWith(); }

void applySessionSettings(QSqlDatabase &db)
{
    for (const QString &statement : {QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_hungarian_ci"), kSqlMode}) {
        QSqlQuery q(db);
        if (!q.exec(statement))
            throw AppError(QStringLiteral("Az adatbázis munkamenet beállítása nem sikerült."), q.lastError().text());
    }
}

} // namespace Database
