/*
 * Builds and runs the SQL behind the gate forms. Reading functions return an executed Sql for the
 * caller to fetch from, on the connection passed in where they take one; writing functions bind
 * their values and execute at once. Statement texts of the long lists are separate functions, so
 * the same text can be had without running it. Values travel as bound parameters, and only the log
 * table of a DirtyZone is put into the text itself.
 */
#include "gates/gate_data.h"

namespace GateData {

namespace {

// For statements without parameters only: it executes at once, leaving no chance to bind.
// Functions with a parameter create their own Sql and bind before exec().
Sql run(const QString &statement, QSqlDatabase db = QSqlDatabase())
{
    Sql q(statement, db);
    q.exec();
    return q;
}

// The statement must call its one parameter :pnev, whatever column it fills; company names and
// plates use that name too. The text is trimmed, but an empty or already stored one is not
// filtered out here.
void insertTrimmed(const QString &statement, const QString &typed)
{
    Sql(statement).bind(QStringLiteral("pnev"), typed.trimmed()).exec();
}

// The closing space is needed, as the WHERE clause is appended directly. DirtyZoneForm reads these
// columns by name.
const QString kDeliveryColumns =
    QStringLiteral("Select datum,ora,tenyeszet,cim,rendszam,db,orszag FROM beszallitasok ");

} // namespace

Sql personNames() { return run(QStringLiteral("SELECT nev FROM tszemelyeknev ORDER BY nev ASC")); }

QString staffLogStatement()
{
    return QStringLiteral("Select datum,nev,erkezes,tavozas,ID FROM tszemelyek ORDER BY datum DESC, erkezes DESC");
}

Sql staffLog(QSqlDatabase db) { return run(staffLogStatement(), db); }

void recordVisit(const QString &datum, const QString &nev, const QString &erkezes, const QString &tavozas)
{
    // Names are given to bind() without the colon they carry in the statement, and each must match
    // a placeholder there.
    Sql(QStringLiteral("INSERT INTO tszemelyek (datum,nev,erkezes,tavozas) VALUES (:pdatum,:pnev,:perkezes,:ptavozas)"))
        .bind(QStringLiteral("pdatum"), datum)
        .bind(QStringLiteral("pnev"), nev)
        .bind(QStringLiteral("perkezes"), erkezes)
        .bind(QStringLiteral("ptavozas"), tavozas)
        .exec();
}

void addPersonName(const QString &typed)
{
    insertTrimmed(QStringLiteral("INSERT INTO tszemelyeknev (nev) VALUES (:pnev)"), typed);
}

// Returned by reference to a static, so callers such as the Twin of DirtyZoneForm may hold on to
// it. The origin is compared with the column orszag of the deliveries.
const DirtyZone &domesticZone()
{
    static const DirtyZone zone{QStringLiteral("B"), QStringLiteral("szennyesbelfold")};
    return zone;
}

const DirtyZone &foreignZone()
{
    static const DirtyZone zone{QStringLiteral("K"), QStringLiteral("szennyeskulfold")};
    return zone;
}

QString zoneDeliveriesStatement()
{
    return kDeliveryColumns + QStringLiteral("WHERE orszag=:porszag ORDER BY datum DESC");
}

Sql zoneDeliveries(const DirtyZone &zone, QSqlDatabase db)
{
    Sql q(zoneDeliveriesStatement(), db);
    q.bind(QStringLiteral("porszag"), zone.origin).exec();
    return q;
}

Sql zoneDeliveriesOfDay(const DirtyZone &zone, const QString &typedDay, QSqlDatabase db)
{
    // The wildcard is added to the bound value, not to the statement: "2024-05" is sent as
    // "2024-05%", and an empty text as "%", which matches every row that has a day. Quotes in the
    // typed text thus remain data.
    Sql q(kDeliveryColumns + QStringLiteral("WHERE datum like :pdatum AND orszag=:porszag ORDER BY datum DESC"), db);
    q.bind(QStringLiteral("pdatum"), typedDay + QLatin1Char('%')).bind(QStringLiteral("porszag"), zone.origin).exec();
    return q;
}

// The table name is one of the two fixed names of DirtyZone, never typed text.
QString zoneLogStatement(const DirtyZone &zone)
{
    // A table name cannot be a bound parameter in SQL, hence the text replacement.
    return QStringLiteral("Select datum,helyseg,rendszam,erkezes,tavozas FROM %1 ORDER BY datum DESC, erkezes DESC")
        .arg(zone.logTable);
}

Sql zoneLog(const DirtyZone &zone, QSqlDatabase db) { return run(zoneLogStatement(zone), db); }

void recordZoneEntry(const DirtyZone &zone, const QString &datum, const QString &helyseg, const QString &rendszam,
                     const QString &erkezes, const QString &tavozas)
{
    // arg() fills in the table name before any value is bound, so a "%1" inside a typed place or
    // plate is left alone.
    Sql(QStringLiteral("INSERT INTO %1 (datum,helyseg,rendszam,erkezes,tavozas) "
                       "VALUES (:pdatum,:phelyseg,:prendszam,:perkezes,:ptavozas)")
            .arg(zone.logTable))
        .bind(QStringLiteral("pdatum"), datum)
        .bind(QStringLiteral("phelyseg"), helyseg)
        .bind(QStringLiteral("prendszam"), rendszam)
        .bind(QStringLiteral("perkezes"), erkezes)
        .bind(QStringLiteral("ptavozas"), tavozas)
        .exec();
}

Sql companies() { return run(QStringLiteral("SELECT ceg FROM tceg ORDER BY ceg ASC")); }

Sql plates() { return run(QStringLiteral("SELECT rendszam FROM trendszam ORDER BY rendszam ASC")); }

// Sorted by day alone, so the order within one day is left to the database; the Clean statement of
// logOfPeriodStatement() also sorts by arrival.
QString cleanLogStatement()
{
    return QStringLiteral("Select datum,ceg,rendszam,erkezes,tavozas,ID FROM tisztaovezeti ORDER BY datum DESC");
}

Sql cleanLog(QSqlDatabase db) { return run(cleanLogStatement(), db); }

void recordPassage(const QString &datum, const QString &ceg, const QString &rendszam, const QString &erkezes,
                   const QString &tavozas)
{
    Sql(QStringLiteral("INSERT INTO tisztaovezeti (datum,ceg,rendszam,erkezes,tavozas) "
                       "VALUES (:pdatum,:pceg,:prendszam,:perkezes,:ptavozas)"))
        .bind(QStringLiteral("pdatum"), datum)
        .bind(QStringLiteral("pceg"), ceg)
        .bind(QStringLiteral("prendszam"), rendszam)
        .bind(QStringLiteral("perkezes"), erkezes)
        .bind(QStringLiteral("ptavozas"), tavozas)
        .exec();
}

void addCompany(const QString &typed) { insertTrimmed(QStringLiteral("INSERT INTO tceg (ceg) VALUES (:pnev)"), typed); }

void addPlate(const QString &typed)
{
    insertTrimmed(QStringLiteral("INSERT INTO trendszam (rendszam) VALUES (:pnev)"), typed);
}

// Each statement must contain :pdatum, which logOfPeriod() binds without looking at the log. The
// ID column is left out, unlike in the staff and clean-zone lists that a navigator edits.
QString logOfPeriodStatement(Log log)
{
    switch (log) {
    case Log::Staff:
        return QStringLiteral("Select datum,nev,erkezes,tavozas FROM tszemelyek WHERE datum like :pdatum "
                              "ORDER BY datum DESC, erkezes DESC");
    case Log::DirtyDomestic:
        return QStringLiteral("Select datum,helyseg,rendszam,erkezes,tavozas FROM szennyesbelfold WHERE datum like "
                              ":pdatum ORDER BY datum DESC, erkezes DESC");
    case Log::DirtyForeign:
        return QStringLiteral("Select datum,helyseg,rendszam,erkezes,tavozas FROM szennyeskulfold WHERE datum like "
                              ":pdatum ORDER BY datum DESC, erkezes DESC");
    // Clean leaves the switch for the return below, so every path yields a statement. With no
    // default branch, compilers can warn when a new Log value has no case.
    case Log::Clean:
        break;
    }
    return QStringLiteral("Select datum,ceg,rendszam,erkezes,tavozas FROM tisztaovezeti WHERE datum like :pdatum "
                          "ORDER BY datum DESC, erkezes DESC");
}

Sql logOfPeriod(Log log, const QString &period, QSqlDatabase db)
{
    Sql q(logOfPeriodStatement(log), db);
    // A prefix match serves year, month and day alike: "2024" becomes "2024%" and "2024-05-03"
    // becomes "2024-05-03%".
    q.bind(QStringLiteral("pdatum"), period + QLatin1Char('%')).exec();
    return q;
}

} // namespace GateData
