// Numbers and dates as the database and the screen write them.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace TextValues {

// The program speaks Hungarian whatever the workstation's locale: dates and times on screen, on paper and
// in stored texts are written as a Hungarian workstation writes them ("2026. 12. 16."), the same on every
// desk. useProgramLocale() makes it the default of every widget (month and day names of calendars and date
// pickers); start-up calls it. Numbers never go through the locale: every conversion in the program
// (QString::number and toDouble, and the checks below) uses "." as the decimal separator, so "12,5" is not
// a number anywhere in the program.
QLocale programLocale();
void useProgramLocale();

// A whole number exactly as the database takes it: optional sign and digits, no blanks, no separators.
bool isWholeNumber(const QString &text);
// The same, as a number; ok is false for anything else (including blanks around it).
qint64 toWholeNumber(const QString &text, bool *ok);
// A decimal number with "." (digits, at most one point, optional sign); "" and "12,5" are not.
bool isDecimalNumber(const QString &text);
// A count as the tables keep it: digits only, no sign ("120").
bool isCount(const QString &text);
// A quantity as the tables keep it, a decimal of two places: digits, then "." and one or two digits where
// there is a fraction ("12", "12.5", "12.05"); with Sign::Allowed a "+" or "-" may stand before it.
enum class Sign { Refused, Allowed };
bool isTwoPlaceDecimal(const QString &text, Sign sign = Sign::Refused);

// "YYYY-MM-DD", the form every date is written to the database in.
QString dbDate(const QDate &date);
// A "YYYY-MM-DD" text back to a date (invalid for anything else).
QDate fromDbDate(const QString &text);
// The workstation's short date ("2026. 12. 16."), for dates on screen, in file names and mail subjects.
QString shortDate(const QDate &date);
// Its format, the year always in four digits (a two-digit year would read back as one of the 1900s).
QString shortDateFormat();
// A short date back to a date (invalid for anything else).
QDate fromShortDate(const QString &text);
// The workstation's long time without a time zone ("6:23:17").
QString longTime(const QTime &time);

// Escapes "\", "%" and "_" so a typed value matches itself only when used as a LIKE pattern.
QString likeLiteral(const QString &text);

} // namespace TextValues
