// The statements of gut processing: batches and their number counter, daily items, workers, buyers,
// closing, shipping and the lists. Every value is bound as text.
#pragma once

#include "core/sql.h"

#include <QString>

namespace GutData {

// ---- batches and their numbers ----

// Every batch, newest first: id,sorszam,kdatum,tartalom,tarolo,lezarva,fogyaszthato,cimzett,kidatum,keszito,db,
// gyarto,gyartazon.
Sql batches(QSqlDatabase db = QSqlDatabase());

// The next number to offer as the counter row holds it; throws AppError when there is no counter row.
QString counter(QSqlDatabase db = QSqlDatabase());

// One batch row as issued (the twelve text columns).
struct NewBatch
{
    QString sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, cimzett, kidatum, keszito, db, gyarto, gyartazon;
};

struct IssueOutcome
{
    bool issued = false; // false: the offer went stale, nothing was written
    QString counter;     // the counter after the issue (or as it stands now, when nothing was written)
};

// Issues a batch in one transaction that locks the counter row. offerKept: the number is the one offered
// (remembered), not typed over; when the counter moved meanwhile nothing is written. Otherwise the row is
// inserted and the counter set to the larger of its value and remembered + 1, never down.
IssueOutcome issue(const NewBatch &batch, bool offerKept, const QString &remembered, QSqlDatabase db = QSqlDatabase());

// Makes a batch of any state open again: closing, consumable-until, buyer, shipping day and quantity
// emptied. Its daily items stay.
void release(const QString &id);

// ---- workers ----

Sql workerNames(); // nev, ascending
Sql workers();     // ID, nev, ascending by name
void addWorker(const QString &name);

// ---- daily items ----

// The open batches' numbers, newest first.
Sql openBatchNumbers();
// sorszam,kdatum,tartalom,tarolo of a batch.
Sql batchDetails(const QString &sorszam);
// sorszam,tdatum,ID of the days recorded against a batch, newest day first (ID for the navigator).
Sql days(const QString &sorszam);
// Records a day against a batch still open; false (nothing written) when the batch is not open.
bool recordDay(const QString &sorszam, const QString &tdatum);
// The slaughter rows of a day: with the arrival day for the daily recording, without for the traceability.
Sql slaughterOfDay(const QString &datum);
Sql slaughterOfDayWithArrival(const QString &datum);

// ---- closing and shipping ----

Sql openBatches();            // sorszam,kdatum,tartalom,tarolo, newest first
Sql closedUnshippedBatches(); // closed and not shipped, newest first
Sql closedContents();         // tartalom among closed batches
Sql buyers();                 // vneve, ascending

// Closes every row of the number while it is open, or (again) while it is closed and not shipped when
// closingAgain is set; false when the batch is in neither state and nothing was written.
bool close(const QString &sorszam, const QString &lezarva, const QString &fogyaszthato, const QString &quantity,
           bool closingAgain, QSqlDatabase db = QSqlDatabase());
// The days recorded for a batch joined by ", ", in no given order; "" when none.
QString joinedDays(const QString &sorszam);
// Marks every row of the number shipped while it is closed and not shipped; false when not.
bool ship(const QString &sorszam, const QString &cimzett, const QString &kidatum);
// The closed batches of one content, newest first.
Sql closedOfContent(const QString &tartalom);

// ---- lists ----

Sql shippedTo(const QString &cimzett, QSqlDatabase db = QSqlDatabase());
Sql shippedBetween(const QString &from, const QString &to, QSqlDatabase db = QSqlDatabase());
Sql shippedBetweenTo(const QString &from, const QString &to, const QString &cimzett, QSqlDatabase db = QSqlDatabase());

struct Summary
{
    QString min, max, total; // earliest and latest closing day, sum of quantities; all "" with no batch
};
Summary summaryBetweenTo(const QString &from, const QString &to, const QString &cimzett);

// A number the database computed as a double, written plainly: "95", "28.5", never "95.0" or binary noise.
QString plainNumber(const QString &text);

} // namespace GutData
