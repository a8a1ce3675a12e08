// Creates and upgrades the database: db/schema.sql is version 1, db/migrations/NNNN_name.sql the later
// steps; each applied step is recorded in schema_version and never applied again.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace SchemaMigrator {

struct Step
{
    int version;
    QString name;
    QString path;
};

// The steps found in dbDir, in version order. Throws AppError for a misnamed or duplicate number.
QList<Step> steps(const QString &dbDir);

// Applies every step not yet recorded and returns the names of those applied (empty: nothing to do).
// A failing statement stops the run with AppError; steps before it stay recorded.
QStringList migrate(const QString &dbDir, QSqlDatabase db);

// The steps the program was built with, compiled in (the repository's db/ folder).
const QString &ownSteps();

// Where a database stands against the program's steps.
struct Standing
{
    enum class Kind {
        Ready, // every step applied, none unknown
        Empty, // none of the program's tables
        Older, // steps missing (names in missing)
        Newer, // steps applied that the program does not know: the program is older than the database
    };
    Kind kind;
    QStringList missing = {};
};
Standing standing(QSqlDatabase db, const QString &dbDir = ownSteps());

// The collation every text column of the program's tables has: Hungarian order, case and accents aside,
// and PAD SPACE, so that a single blank equals the empty text (the open-fault and gut filters rely on it).
inline constexpr char kCollation[] = "utf8mb4_hungarian_ci";

// The program's tables (those its steps create) with a text column of another collation, as
// "table (collation)": a database an administrator converted by hand would give wrong lists without a word.
QStringList foreignCollations(QSqlDatabase db, const QString &dbDir = ownSteps());

// The statements of an SQL script, split at ";" outside quotes and comments.
QStringList splitStatements(const QString &script);

} // namespace SchemaMigrator
