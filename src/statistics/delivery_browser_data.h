// The statements of the yearly delivery browser: every column of the deliveries of one year, or of all
// time, in the order the user chose.
#pragma once

#include "core/sql.h"

#include <QString>

namespace DeliveryBrowserData {

// What the control panel's title ("-= 2020 =-", "-= Összes beszállítás =-") asks the browser to list.
struct Selection
{
    enum Kind { Year, All, Nothing };
    Kind kind = Nothing;
    QString dayPattern; // Year: "2020%"
};
Selection selectionOf(const QString &title);

// The sort orders of the list, each its ORDER BY clause.
inline const QString kNewestFirst = QStringLiteral("ORDER BY datum DESC, ora DESC");
inline const QString kOldestFirst = QStringLiteral("ORDER BY datum ASC, ora ASC");
inline const QString kBreederAscending = QStringLiteral("ORDER BY tenyeszet");
inline const QString kBreederDescending = QStringLiteral("ORDER BY tenyeszet DESC");
inline const QString kPlateAscending = QStringLiteral("ORDER BY rendszam");
inline const QString kPlateDescending = QStringLiteral("ORDER BY rendszam DESC");

// Every column of the selected deliveries in this order: the statement's text (a year's pattern bound as
// :pdatum), and the statement run on the given connection (the list's reader) or the shared one. Not for
// Nothing.
QString statement(const Selection &selection, const QString &orderBy);
Sql deliveries(const Selection &selection, const QString &orderBy, QSqlDatabase db = QSqlDatabase());

} // namespace DeliveryBrowserData
