/*
 * Runs the queries and changes on the table karbantartas. The list queries return an already
 * executed Sql for the caller to step through, with the same columns in each. complete and saveLog
 * pass a "Once" function to ConflictRetry::run; it locks the row, compares it with what the change
 * expects and writes only if that holds, so two workstations cannot silently overwrite each other.
 * Missing rows and refused changes come back as enum values.
 */
#include "maintenance/maintenance_data.h"

#include "core/conflict_retry.h"

namespace MaintenanceData {

namespace {

// A fault is open while its completion date is empty; writers store the empty text.
const QString kOpenDate = QStringLiteral(" ");

// Each change below decides from the row it locks and then writes that row, in a transaction of its own; on a
// cluster a lost conflict runs it again from its start.
Completion completeOnce(const QString &id, const QString &ldatum, const QString &lezarva, const QString &eltelt)
{
    Transaction transaction;
    // FOR UPDATE holds the row until the transaction ends. If two workstations complete the same
    // fault, the second waits here, then reads the first one's date and gets AlreadyCompleted.
    Sql current(QStringLiteral("SELECT ldatum FROM karbantartas WHERE ID= :pID FOR UPDATE"));
    current.bind(QStringLiteral("pID"), id).exec();
    if (!current.next())
        return Completion::NotFound;
    if (!current.text(0).trimmed().isEmpty())
        return Completion::AlreadyCompleted;
    Sql(QStringLiteral("UPDATE karbantartas SET ldatum = :pldatum, lezarva = :pllezarva, eltelt = :peltelt  WHERE "
                       "ID= :pID"))
        .bind(QStringLiteral("pldatum"), ldatum)
        .bind(QStringLiteral("pllezarva"), lezarva)
        .bind(QStringLiteral("peltelt"), eltelt)
        .bind(QStringLiteral("pID"), id)
        .exec();
    // Only this path commits; the early returns above have written nothing.
    transaction.commit();
    return Completion::Completed;
}

// Here read is the text the caller loaded earlier, not the current one. Only ChangedElsewhere
// fills stored; the other results leave it untouched.
LogSave saveLogOnce(const QString &id, const QString &read, const QString &text, QString *stored)
{
    Transaction transaction;
    Sql current(QStringLiteral("SELECT muvelet FROM karbantartas WHERE ID= :pID FOR UPDATE"));
    current.bind(QStringLiteral("pID"), id).exec();
    if (!current.next())
        return LogSave::NotFound;
    // SQL "=" would take "Csere" for "csere " (the collation ignores case and trailing blanks).
    if (current.text(0) != read) {
        *stored = current.text(0);
        return LogSave::ChangedElsewhere;
    }
    Sql(QStringLiteral("UPDATE karbantartas SET muvelet = :pmuvelet  WHERE ID= :pID"))
        .bind(QStringLiteral("pmuvelet"), text)
        .bind(QStringLiteral("pID"), id)
        .exec();
    transaction.commit();
    return LogSave::Saved;
}

} // namespace

// Binds a single blank for the date; the collation ignores trailing blanks, so it also matches
// empty text.
Sql openFaults(QSqlDatabase db)
{
    Sql q(QStringLiteral("Select ID,kod,megnev,hiba,bdatum,ldatum,lezarva,eltelt,muvelet from karbantartas WHERE "
                         "ldatum = :pldatum  ORDER BY ID DESC"),
          db);
    q.bind(QStringLiteral("pldatum"), kOpenDate).exec();
    return q;
}

// The dates are compared as text, which follows calendar order only because "yyyy-MM-dd" puts the
// year first and pads with zeros. If from is later than to, BETWEEN finds no rows.
Sql completedBetween(const QString &from, const QString &to)
{
    Sql q(QStringLiteral("Select ID,kod,megnev,hiba,bdatum,ldatum,lezarva,eltelt,muvelet from karbantartas WHERE "
                         "ldatum BETWEEN :pkezd AND :pveg ORDER BY ldatum"));
    q.bind(QStringLiteral("pkezd"), from).bind(QStringLiteral("pveg"), to).exec();
    return q;
}

Sql history(const QString &code, QSqlDatabase db)
{
    Sql q(QStringLiteral("Select ID,kod,megnev,hiba,bdatum,ldatum,lezarva,eltelt,muvelet from karbantartas WHERE "
                         "kod like :pkod  ORDER BY ID DESC"),
          db);
    q.bind(QStringLiteral("pkod"), code).exec();
    return q;
}

void record(const Report &report)
{
    Sql(QStringLiteral("INSERT INTO karbantartas (kod, megnev, hiba, bdatum, ldatum, lezarva, eltelt, muvelet) "
                       "VALUES (:pkod, :pmegnev, :phiba, :pbdatum, :pldatum, :plezarva, :peltelt, :pmuvelet)"))
        .bind(QStringLiteral("pkod"), report.kod)
        .bind(QStringLiteral("pmegnev"), report.megnev)
        .bind(QStringLiteral("phiba"), report.hiba)
        .bind(QStringLiteral("pbdatum"), report.bdatum)
        .bind(QStringLiteral("pldatum"), QStringLiteral(""))
        .bind(QStringLiteral("plezarva"), QStringLiteral(""))
        .bind(QStringLiteral("peltelt"), QStringLiteral(""))
        .bind(QStringLiteral("pmuvelet"), QStringLiteral(""))
        .exec();
}

Completion complete(const QString &id, const QString &ldatum, const QString &lezarva, const QString &eltelt)
{
    return ConflictRetry::run([&] { return completeOnce(id, ldatum, lezarva, eltelt); });
}

// An existing fault with an empty log gives an empty string, not nullopt, so callers can tell it
// from a missing one.
std::optional<QString> log(const QString &id)
{
    Sql q(QStringLiteral("SELECT muvelet FROM karbantartas WHERE ID= :pID"));
    q.bind(QStringLiteral("pID"), id).exec();
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

LogSave saveLog(const QString &id, const QString &read, const QString &text, QString *stored)
{
    return ConflictRetry::run([&] { return saveLogOnce(id, read, text, stored); });
}

} // namespace MaintenanceData
