/*
 * Stores gut batches in belsorsz, their slaughter days in beltetel and the number counter in
 * belsor. A batch's state lives in two text columns, lezarva for the closing and kidatum for the
 * shipping: issue inserts the row, recordDay wants it open, ship wants it closed and not shipped,
 * and release opens it again. These tests are made in the database, so a false result tells the
 * caller that the state did not fit. issue and close take several statements and run in a
 * transaction that ConflictRetry may repeat. Readers hand back an executed Sql for the caller to
 * step through.
 */
#include "gut/gut_data.h"

#include "core/app_error.h"
#include "core/conflict_retry.h"

#include <cmath>

namespace GutData {

namespace {

const QString kSorszam = QStringLiteral("psorszam");

// Names in params go without the colon that the statement carries. Inside a transaction db must be
// passed on: a statement on another connection would take no part in its lock or commit.
Sql run(const QString &statement, const QList<std::pair<QString, QString>> &params = {},
        QSqlDatabase db = QSqlDatabase())
{
    Sql q(statement, db);
    for (const auto &[name, value] : params)
        q.bind(name, value);
    q.exec();
    return q;
}

AppError noCounter()
{
    return AppError(QStringLiteral("A sorszám számláló (belsor tábla, ID 1) hiányzik az adatbázisból, "
                                   "ezért nem adható ki sorszám. Nem történt rögzítés."));
}

// One attempt at an issue, in a transaction of its own.
IssueOutcome issueOnce(const NewBatch &b, bool offerKept, const QString &remembered, QSqlDatabase db)
{
    // Leaving by a return or a throw before commit() keeps nothing, so the batch row and the
    // counter change together or not at all.
    Transaction transaction(db);
    Sql lock = run(QStringLiteral("SELECT sor FROM belsor WHERE ID=1 FOR UPDATE"), {}, db);
    if (!lock.next())
        throw noCounter();
    const qint64 current = lock.text(0).toLongLong();
    bool ok = false;
    // Parsed even when the number was typed over, because the next counter value is worked out
    // from it; empty text fails here too.
    const qint64 rememberedNumber = remembered.toLongLong(&ok);
    if (!ok)
        throw AppError(QStringLiteral("A megjegyzett sorszám nem egész szám: \"%1\".").arg(remembered));
    // A stale offer returns the present counter, so the caller can offer that instead: remembered
    // 120 with the counter at 121 gives {false, "121"}.
    if (offerKept && current != rememberedNumber)
        return {false, QString::number(current)};
    run(QStringLiteral("INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, cimzett, "
                       "kidatum, keszito, db, gyarto, gyartazon) VALUES (:psorszam, :pkdatum, :ptartalom, :ptarolo, "
                       ":plezarva, :pfogyaszthato, :pcimzett, :pkidatum, :pkeszito, :pdb, :pgyarto, :pgyartazon)"),
        {{kSorszam, b.sorszam},
         {QStringLiteral("pkdatum"), b.kdatum},
         {QStringLiteral("ptartalom"), b.tartalom},
         {QStringLiteral("ptarolo"), b.tarolo},
         {QStringLiteral("plezarva"), b.lezarva},
         {QStringLiteral("pfogyaszthato"), b.fogyaszthato},
         {QStringLiteral("pcimzett"), b.cimzett},
         {QStringLiteral("pkidatum"), b.kidatum},
         {QStringLiteral("pkeszito"), b.keszito},
         {QStringLiteral("pdb"), b.db},
         {QStringLiteral("pgyarto"), b.gyarto},
         {QStringLiteral("pgyartazon"), b.gyartazon}},
        db);
    // Counts on from the remembered number, not from b.sorszam, which may have been typed over.
    // Offer kept: counter 120, remembered 120, so max(120, 121) = 121. Typed over while others
    // moved the counter to 125: max(125, 121) = 125, so it does not step back.
    const QString next = QString::number(std::max(current, rememberedNumber + 1));
    run(QStringLiteral("UPDATE belsor SET sor = :psor WHERE ID = :pid"),
        {{QStringLiteral("psor"), next}, {QStringLiteral("pid"), QStringLiteral("1")}}, db);
    transaction.commit();
    return {true, next};
}

} // namespace

Sql batches(QSqlDatabase db)
{
    return run(QStringLiteral("Select id,sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,cimzett,kidatum,keszito,"
                              "db,gyarto, gyartazon FROM belsorsz ORDER BY ID DESC"),
               {}, db);
}

// Reads without a lock, so the value is only an offer; issueOnce reads the row again under the
// lock and decides by that.
QString counter(QSqlDatabase db)
{
    Sql q =
        run(QStringLiteral("SELECT sor FROM belsor WHERE ID=:pid"), {{QStringLiteral("pid"), QStringLiteral("1")}}, db);
    if (!q.next())
        throw noCounter();
    return q.text(0);
}

// Two workstations never take one number: the counter row stays locked from the reading to the commit, and
// what is decided comes from the value read under the lock. On a cluster the lock holds on one node only; two
// issues on two nodes both write the counter row, so the later one loses at commit and is decided again.
IssueOutcome issue(const NewBatch &b, bool offerKept, const QString &remembered, QSqlDatabase db)
{
    // The lambda may run more than once and reads the counter afresh in each run. If two nodes
    // both keep the offer 120, the first commits and sets 121; the second fails at commit, runs
    // again, finds 121 against 120 and returns issued = false.
    return ConflictRetry::run([&] { return issueOnce(b, offerKept, remembered, db); });
}

void release(const QString &id)
{
    // Goes by the row's id, whereas close and ship go by sorszam and reach each row with that
    // number. An unknown id changes nothing and is not reported.
    run(QStringLiteral("UPDATE belsorsz SET lezarva = :plezarva, fogyaszthato = :pfogyaszthato,  cimzett = :pcimzett, "
                       "kidatum = :pkidatum, db = :pdb WHERE id= :pid"),
        {{QStringLiteral("plezarva"), QString()},
         {QStringLiteral("pfogyaszthato"), QString()},
         {QStringLiteral("pcimzett"), QString()},
         {QStringLiteral("pkidatum"), QString()},
         {QStringLiteral("pdb"), QString()},
         {QStringLiteral("pid"), id.trimmed()}});
}

Sql workerNames() { return run(QStringLiteral("SELECT nev FROM bdolgozo ORDER BY nev ASC")); }

Sql workers() { return run(QStringLiteral("SELECT ID, nev FROM bdolgozo ORDER BY nev ASC")); }

void addWorker(const QString &name)
{
    run(QStringLiteral("INSERT INTO bdolgozo (nev) VALUES (:pnev)"), {{QStringLiteral("pnev"), name}});
}

Sql openBatchNumbers()
{
    return run(QStringLiteral("SELECT sorszam FROM belsorsz WHERE lezarva=:plezarva ORDER BY ID DESC "),
               {{QStringLiteral("plezarva"), QStringLiteral(" ")}});
}

Sql batchDetails(const QString &sorszam)
{
    return run(QStringLiteral("SELECT sorszam,kdatum,tartalom,tarolo FROM belsorsz WHERE sorszam=:psorszam ORDER BY "
                              "sorszam DESC"),
               {{kSorszam, sorszam}});
}

Sql days(const QString &sorszam)
{
    return run(QStringLiteral("SELECT sorszam,tdatum,ID FROM beltetel WHERE sorszam=:psorszam ORDER by tdatum DESC"),
               {{kSorszam, sorszam}});
}

bool recordDay(const QString &sorszam, const QString &tdatum)
{
    // Test and write are one statement: the SELECT yields a row only while the batch is open, and
    // without a row nothing is inserted. LIMIT 1 keeps it to one entry when several rows carry the
    // number.
    Sql q = run(QStringLiteral("INSERT INTO beltetel (sorszam, tdatum) SELECT sorszam, :ptdatum FROM belsorsz WHERE "
                               "sorszam = :psorszam AND lezarva = '' LIMIT 1"),
                {{QStringLiteral("ptdatum"), tdatum}, {kSorszam, sorszam}});
    return q.rowsAffected() > 0;
}

Sql slaughterOfDay(const QString &datum)
{
    return run(QStringLiteral("Select datum,sorsz_intra,kod,tenyeszet,cim,db from vagas Where datum= :pdatum "),
               {{QStringLiteral("pdatum"), datum}});
}

Sql slaughterOfDayWithArrival(const QString &datum)
{
    return run(QStringLiteral("Select datum,sorsz_intra,kod,tenyeszet,cim,db,bdatum from vagas Where datum= :pdatum "),
               {{QStringLiteral("pdatum"), datum}});
}

Sql openBatches()
{
    return run(QStringLiteral("SELECT sorszam,kdatum,tartalom,tarolo FROM belsorsz WHERE lezarva=:plezarva AND "
                              "kidatum=:pkidatum ORDER BY ID DESC "),
               {{QStringLiteral("plezarva"), QString()}, {QStringLiteral("pkidatum"), QString()}});
}

Sql closedUnshippedBatches()
{
    return run(QStringLiteral("Select sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,cimzett, kidatum, db FROM "
                              "belsorsz WHERE kidatum=:pkidatum AND lezarva <> :plezarva ORDER BY ID DESC "),
               {{QStringLiteral("pkidatum"), QStringLiteral(" ")}, {QStringLiteral("plezarva"), QStringLiteral(" ")}});
}

Sql closedContents()
{
    // Grouping gives each content once, however many closed batches have it; shipped ones count
    // too, as in closedOfContent.
    return run(QStringLiteral("SELECT tartalom FROM belsorsz WHERE lezarva<>:plezarva GROUP by tartalom"),
               {{QStringLiteral("plezarva"), QString()}});
}

Sql buyers() { return run(QStringLiteral("SELECT vneve FROM bvevo ORDER BY vneve ASC")); }

namespace {

// One attempt at a closing, in a transaction of its own. The state is checked under a lock and the rows
// written in the same transaction, so a batch closed or shipped at another workstation meanwhile is never
// closed over.
bool closeOnce(const QString &sorszam, const QString &lezarva, const QString &fogyaszthato, const QString &quantity,
               bool closingAgain, QSqlDatabase db)
{
    Transaction transaction(db);
    // COUNT(*) gives a row even when nothing matches, so the count decides. Without closingAgain
    // just the open rows count; with it, closed rows that have no shipping day count as well.
    Sql check =
        run(QStringLiteral("SELECT COUNT(*) FROM belsorsz WHERE sorszam = :psorszam AND (lezarva = '' OR "
                           "(:pujra = 'I' AND kidatum = '')) FOR UPDATE"),
            {{kSorszam, sorszam}, {QStringLiteral("pujra"), closingAgain ? QStringLiteral("I") : QString()}}, db);
    if (!check.next() || check.text(0).toLongLong() == 0)
        return false;
    // Has no state condition of its own: it relies on the check above, whose lock is held until
    // the commit.
    run(QStringLiteral("UPDATE belsorsz SET lezarva = :plezarva, fogyaszthato = :pfogyaszthato, db = :pdb  WHERE "
                       "sorszam = :psorszam"),
        {{QStringLiteral("plezarva"), lezarva},
         {QStringLiteral("pfogyaszthato"), fogyaszthato},
         {QStringLiteral("pdb"), quantity},
         {kSorszam, sorszam}},
        db);
    transaction.commit();
    return true;
}

} // namespace

// Two closings of one batch on two cluster nodes both write its rows, so the later loses at commit and is
// decided again: it finds the batch closed.
bool close(const QString &sorszam, const QString &lezarva, const QString &fogyaszthato, const QString &quantity,
           bool closingAgain, QSqlDatabase db)
{
    return ConflictRetry::run([&] { return closeOnce(sorszam, lezarva, fogyaszthato, quantity, closingAgain, db); });
}

// The session's limit of GROUP_CONCAT (1024 bytes by default) would cut a long list of days.
QString joinedDays(const QString &sorszam)
{
    // Must come before the query and on the same connection, since the limit belongs to the
    // session. If a day is ten characters, it takes 12 bytes with its separator, and 1024 bytes
    // would hold 85 days.
    run(QStringLiteral("SET SESSION group_concat_max_len = 1048576"));
    Sql q = run(QStringLiteral("SELECT sorszam, GROUP_CONCAT(tdatum SEPARATOR ', ') AS datumok  FROM beltetel WHERE "
                               "sorszam=:psorszam GROUP BY sorszam "),
                {{kSorszam, sorszam}});
    // Thanks to GROUP BY a batch without days gives no row at all; a bare aggregate would give one
    // row holding NULL.
    return q.next() ? q.text(QStringLiteral("datumok")) : QString();
}

bool ship(const QString &sorszam, const QString &cimzett, const QString &kidatum)
{
    // The state test sits in the UPDATE itself, so no separate lock is needed: once one
    // workstation has written a shipping day, a second one changes no row and gets false.
    Sql q = run(QStringLiteral("UPDATE belsorsz SET cimzett = :pcimzett, kidatum = :pkidatum  WHERE sorszam = "
                               ":psorszam AND lezarva <> '' AND kidatum = ''"),
                {{QStringLiteral("pcimzett"), cimzett}, {QStringLiteral("pkidatum"), kidatum}, {kSorszam, sorszam}});
    return q.rowsAffected() > 0;
}

Sql closedOfContent(const QString &tartalom)
{
    return run(QStringLiteral("SELECT ID,sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,keszito,db FROM belsorsz "
                              "WHERE lezarva<>:plezarva AND tartalom=:ptartalom ORDER BY ID DESC"),
               {{QStringLiteral("plezarva"), QString()}, {QStringLiteral("ptartalom"), tartalom.trimmed()}});
}

Sql shippedTo(const QString &cimzett, QSqlDatabase db)
{
    return run(QStringLiteral("Select sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,cimzett, kidatum, keszito "
                              "FROM belsorsz WHERE cimzett=:pcimzett  ORDER BY ID DESC "),
               {{QStringLiteral("pcimzett"), cimzett}}, db);
}

Sql shippedBetween(const QString &from, const QString &to, QSqlDatabase db)
{
    // BETWEEN includes both ends: the same day given twice lists that day, and a start later than
    // the end lists nothing.
    return run(QStringLiteral("Select sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,cimzett, kidatum, keszito "
                              "FROM belsorsz WHERE kidatum BETWEEN :pkezd AND :pveg ORDER BY ID DESC"),
               {{QStringLiteral("pkezd"), from}, {QStringLiteral("pveg"), to}}, db);
}

Sql shippedBetweenTo(const QString &from, const QString &to, const QString &cimzett, QSqlDatabase db)
{
    // Inside the statement db is the quantity column, not the connection. The server works out
    // meter, so a quantity of 3 gives 28.5 and 10 gives 95.
    return run(QStringLiteral("Select sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,cimzett, kidatum, keszito, "
                              "db, db * 9.5 AS meter FROM belsorsz WHERE kidatum BETWEEN :pkezd AND :pveg AND "
                              "cimzett=:pcimzett ORDER BY ID DESC"),
               {{QStringLiteral("pkezd"), from}, {QStringLiteral("pveg"), to}, {QStringLiteral("pcimzett"), cimzett}},
               db);
}

// A pure aggregate, so it also runs where the server's sql_mode has ONLY_FULL_GROUP_BY.
Summary summaryBetweenTo(const QString &from, const QString &to, const QString &cimzett)
{
    // Uses the same conditions as shippedBetweenTo, so that the totals belong to its list; change
    // the two together.
    Sql q = run(QStringLiteral("SELECT MIN(lezarva) AS kicsi, MAX(lezarva) AS nagy, SUM(db) AS ossz FROM belsorsz "
                               "WHERE kidatum BETWEEN :pkezd AND :pveg AND cimzett=:pcimzett"),
                {{QStringLiteral("pkezd"), from}, {QStringLiteral("pveg"), to}, {QStringLiteral("pcimzett"), cimzett}});
    if (!q.next())
        return {};
    return {q.text(QStringLiteral("kicsi")), q.text(QStringLiteral("nagy")),
            plainNumber(q.text(QStringLiteral("ossz")))};
}

QString plainNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return text;
    // Fifteen significant digits cut off the noise of a double, and 'g' drops trailing zeros:
    // "95.0" becomes "95" and "0.30000000000000004" becomes "0.3". From 1e15 on the result would
    // be in exponent form.
    return QString::number(value, 'g', 15);
}

} // namespace GutData
