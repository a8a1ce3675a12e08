// Numbers and dates as the database and the screen write them.
#pragma once

#include <QDate>
#include <QString>

namespace TextValues {

// The program's widgets speak Hungarian (month and day names of calendars and date pickers). Numbers
// never go through the locale: every conversion in the program (QString::number and toDouble, and the
// checks below) uses "." as the decimal separator whatever the workstation's region says, so "12,5" is not
// a number anywhere in the program.
void useProgramLocale();

// A whole number exactly as the database takes it: optional sign and digits, no blanks, no separators.
bool isWholeNumber(const QString &text);
// The same, as a number; ok is false for anything else (including blanks around it).
qint64 toWholeNumber(const QString &text, bool *ok);
// A decimal number with "." (digits, at most one point, optional sign); "" and "12,5" are not.
bool isDecimalNumber(const QString &text);

// "YYYY-MM-DD", the form every date is written to the database in.
QString dbDate(const QDate &date);
// A "YYYY-MM-DD" text back to a date (invalid for anything else).
QDate fromDbDate(const QString &text);
// The workstation's short date format, for dates on screen, in file names and mail subjects.
QString shortDate(const QDate &date);

// Escapes "\", "%" and "_" so a typed value matches itself only when used as a LIKE pattern.
QString likeLiteral(const QString &text);

} // namespace TextValues
