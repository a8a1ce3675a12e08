/*
 * Runs the numbered SQL scripts a database has no record of, and compares a database with them
 * without changing it. steps builds the ordered list that migrate, standing and foreignCollations
 * start from, and splitStatements cuts a script into the statements migrate sends one by one. The
 * version number in schema_version links database and scripts; the name beside it is not compared,
 * so a recorded number is skipped even if its script has changed since.
 */
#include "core/schema_migrator.h"

#include "core/app_error.h"
#include "core/database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <map>

namespace {

void run(QSqlDatabase &db, const QString &statement, const QString &where)
{
    QSqlQuery q(db);
    if (!q.exec(statement))
        throw AppError(QStringLiteral("Az adatbázis frissítése megállt: %1").arg(where), q.lastError().text());
}

QString readScript(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Az adatbázis leíró fájlja nem olvasható."), path);
    return QString::fromUtf8(f.readAll());
}

} // namespace

namespace SchemaMigrator {

// The map sorts by version and spots duplicates. Gaps between numbers are accepted, and version 1
// is always present, so the list is never empty; standing relies on that when it reads the last
// entry.
QList<Step> steps(const QString &dbDir)
{
    const QDir dir(dbDir);
    const QString baseline = dir.filePath(QStringLiteral("schema.sql"));
    if (!QFile::exists(baseline))
        throw AppError(QStringLiteral("Az adatbázis séma fájlja nem található."), baseline);
    std::map<int, Step> found{{1, Step{1, QStringLiteral("schema.sql"), baseline}}};

    static const QRegularExpression pattern(QStringLiteral("^([0-9]{4})_[A-Za-z0-9_]+\\.sql$"));
    const QDir migrations(dir.filePath(QStringLiteral("migrations")));
    for (const QString &name : migrations.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const auto m = pattern.match(name);
        // A name that does not fit the pattern becomes 0 and is refused by the same test as a low
        // number. 0012_add_index.sql gives 12; 12_add_index.sql gives 0; 0001_x.sql is refused
        // because schema.sql holds 1.
        const int version = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (version < 2 || found.count(version))
            throw AppError(QStringLiteral("Hibás vagy ismétlődő sorszámú adatbázis-frissítés."), name);
        found.emplace(version, Step{version, name, migrations.filePath(name)});
    }
    QList<Step> out;
    for (const auto &[version, step] : found)
        out.append(step);
    return out;
}

// The scripts are listed before the first statement is sent, so a misnamed file stops the run with
// the database untouched.
QStringList migrate(const QString &dbDir, QSqlDatabase db)
{
    const QList<Step> all = steps(dbDir);
    run(db,
        QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                       " version INT NOT NULL PRIMARY KEY,"
                       " name VARCHAR(200) NOT NULL,"
                       " applied_at DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP"
                       ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_hungarian_ci"),
        QStringLiteral("schema_version"));

    QSet<int> applied;
    {
        // The inner scope ends this SELECT before the steps start changing the schema on the same
        // connection.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT version FROM schema_version")))
            throw AppError(QStringLiteral("Az adatbázis verziója nem olvasható."), q.lastError().text());
        while (q.next())
            applied.insert(q.value(0).toInt());
    }

    QStringList done;
    for (const Step &step : all) {
        if (applied.contains(step.version))
            continue;
        for (const QString &statement : splitStatements(readScript(step.path)))
            run(db, statement, step.name);
        // The step is recorded only after its last statement succeeded. One that fails midway has
        // no row, so the next run starts it again from its first statement.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO schema_version (version, name) VALUES (?, ?)"));
        q.addBindValue(step.version);
        q.addBindValue(step.name);
        if (!q.exec())
            throw AppError(QStringLiteral("Az adatbázis verziója nem rögzíthető."), q.lastError().text());
        done << step.name;
    }
    // A script may have changed the session (SET NAMES); the connection goes on as the program's own.
    Database::applySessionSettings(db);
    return done;
}

const QString &ownSteps()
{
    static const QString dir = QStringLiteral(":/db");
    return dir;
}

// Only reads. A database with login but no schema_version counts as having no step applied, so it
// comes out as Older with every step missing, not as Empty.
Standing standing(QSqlDatabase db, const QString &dbDir)
{
    const auto tableExists = [&db](const char *table) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE() AND "
                                 "table_name = ?"));
        q.addBindValue(QString::fromLatin1(table));
        if (!q.exec() || !q.next())
            throw AppError(QStringLiteral("Az adatbázis táblái nem olvashatók."), q.lastError().text());
        return q.value(0).toInt() > 0;
    };
    const bool versioned = tableExists("schema_version");
    if (!versioned && !tableExists("login"))
        return {Standing::Kind::Empty};
    QSet<int> applied;
    if (versioned) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT version FROM schema_version")))
            throw AppError(QStringLiteral("Az adatbázis verziója nem olvasható."), q.lastError().text());
        while (q.next())
            applied.insert(q.value(0).toInt());
    }
    const QList<Step> known = steps(dbDir);
    Standing result{Standing::Kind::Ready};
    for (const Step &step : known)
        if (!applied.contains(step.version))
            result.missing << step.name;
    // Missing steps outweigh unknown ones. With steps 1 to 3 known, applied 1, 2, 5 is Older
    // because 3 is missing; applied 1, 2, 3, 5 is Newer because 5 is above 3.
    if (!result.missing.isEmpty())
        result.kind = Standing::Kind::Older;
    else if (!applied.isEmpty() && *std::max_element(applied.begin(), applied.end()) > known.last().version)
        result.kind = Standing::Kind::Newer;
    return result;
}

// Table names are taken from the scripts' text and compared in lower case, since the server may
// report them in another case. Tables that no script creates are left out of the result, and
// columns without a collation, such as numbers, are not looked at.
QStringList foreignCollations(QSqlDatabase db, const QString &dbDir)
{
    static const QRegularExpression created(QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?`?(\\w+)`?"),
                                            QRegularExpression::CaseInsensitiveOption);
    QSet<QString> tables;
    for (const Step &step : steps(dbDir))
        for (const auto &m : created.globalMatch(readScript(step.path)))
            tables.insert(m.captured(1).toLower());

    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT table_name, GROUP_CONCAT(DISTINCT collation_name ORDER BY collation_name) "
                             "FROM information_schema.columns WHERE table_schema = DATABASE() AND collation_name "
                             "IS NOT NULL AND collation_name <> ? GROUP BY table_name ORDER BY table_name"));
    q.addBindValue(QString::fromLatin1(kCollation));
    if (!q.exec())
        throw AppError(QStringLiteral("Az adatbázis táblái nem olvashatók."), q.lastError().text());
    QStringList out;
    while (q.next())
        if (tables.contains(q.value(0).toString().toLower()))
            out << QStringLiteral("%1 (%2)").arg(q.value(0).toString(), q.value(1).toString());
    return out;
}

// Walks the script once, with quote holding the open quote character or null outside quotes. A
// semicolon splits wherever it stands outside quotes and comments, also within BEGIN ... END, so a
// procedure in a script needs a body of one statement.
QStringList splitStatements(const QString &script)
{
    QStringList out;
    QString current;
    QChar quote;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (!quote.isNull()) {
            current += c;
            // An escaped character is taken together with its backslash, so the quote in 'it\'s;
            // ok' does not close the text. Between backticks a backslash is an ordinary character.
            if (c == QLatin1Char('\\') && quote != QLatin1Char('`') && i + 1 < n) {
                current += next;
                ++i;
            } else if (c == quote) {
                // A doubled quote needs no case of its own: the first closes the text and the
                // second opens it again at once.
                quote = QChar();
            }
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quote = c;
            current += c;
        } else if ((c == QLatin1Char('-') && next == QLatin1Char('-') && (i + 2 >= n || script.at(i + 2).isSpace())) ||
                   c == QLatin1Char('#')) {
            // Two dashes count as a comment only before white space or the script's end, so 5--3
            // stays arithmetic. The loop stops on the line break, which the outer loop then skips,
            // hence the one added below.
            while (i < n && script.at(i) != QLatin1Char('\n'))
                ++i;
            current += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            // Lands on the closing slash, which the outer loop steps over; an unclosed comment
            // swallows the rest of the script.
            i = end < 0 ? n : end + 1;
            // The blank keeps the words on either side of the comment apart.
            current += QLatin1Char(' ');
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    // The last statement may lack its semicolon.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

} // namespace SchemaMigrator
