// The statements of the gate forms: the staff entrance, the two dirty-zone logs, the clean-zone gate and
// the printing of all four logs.
#pragma once

#include "core/sql.h"

namespace GateData {

// Staff entrance: the names offered, the log (newest day, latest arrival first; the key ID last, for the
// navigator), a visit, a new name (stored trimmed).
Sql personNames();
Sql staffLog(QSqlDatabase db = QSqlDatabase());
void recordVisit(const QString &datum, const QString &nev, const QString &erkezes, const QString &tavozas);
void addPersonName(const QString &typed);

// One of the two dirty zones: the origin of its deliveries and the table of its log.
struct DirtyZone
{
    QString origin;   // "B" or "K"
    QString logTable; // "szennyesbelfold" or "szennyeskulfold"
};
const DirtyZone &domesticZone();
const DirtyZone &foreignZone();

// The zone's deliveries newest day first: all of them, or those whose day starts with the typed text
// (a pattern: "%" and "_" stay wildcards).
Sql zoneDeliveries(const DirtyZone &zone, QSqlDatabase db = QSqlDatabase());
Sql zoneDeliveriesOfDay(const DirtyZone &zone, const QString &typedDay, QSqlDatabase db = QSqlDatabase());
// The zone's log, newest day and latest arrival first, and an entry of it.
Sql zoneLog(const DirtyZone &zone, QSqlDatabase db = QSqlDatabase());
void recordZoneEntry(const DirtyZone &zone, const QString &datum, const QString &helyseg, const QString &rendszam,
                     const QString &erkezes, const QString &tavozas);

// Clean-zone gate: companies and plates offered, the log (newest day first; the key ID last), a passage,
// a new company or plate (stored trimmed).
Sql companies();
Sql plates();
Sql cleanLog(QSqlDatabase db = QSqlDatabase());
void recordPassage(const QString &datum, const QString &ceg, const QString &rendszam, const QString &erkezes,
                   const QString &tavozas);
void addCompany(const QString &typed);
void addPlate(const QString &typed);

// The four logs as the printing form lists them, for a period that the day starts with (year, month or
// day; empty: the whole log), newest day and latest arrival first.
enum class Log { Staff, DirtyDomestic, DirtyForeign, Clean };
Sql logOfPeriod(Log log, const QString &period, QSqlDatabase db = QSqlDatabase());

// The texts of the long lists' statements, with their named parameters, as the benchmark hands them to the
// database's own client.
QString staffLogStatement();
QString zoneDeliveriesStatement(); // :porszag
QString zoneLogStatement(const DirtyZone &zone);
QString cleanLogStatement();
QString logOfPeriodStatement(Log log); // :pdatum

} // namespace GateData
