// The times of the gate logs: "HH:MM" texts built from hour and minute lists, and the departure hour
// worked out from the arrival hour and the time spent ("+1 óra" to "+4 óra").
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QWidget;
class RadioGroup;

namespace GateTimes {

QStringList hours();   // "00" to "23"
QStringList minutes(); // "00" to "50" in steps of 10

// An hour list or a minute list, "00" shown; editable lists take typed text too (never added as an item).
QComboBox *hourList(const QString &objectName, QWidget *parent, bool editable);
QComboBox *minuteList(const QString &objectName, QWidget *parent, bool editable);

// "Itt töltött idő: " ("+1 óra" to "+4 óra", RadioGroup1), nothing chosen.
RadioGroup *timeSpentGroup(QWidget *parent);

// A whole number as an hour: one digit gets a leading "0", two digits stay; any other length: nullopt.
std::optional<QString> twoDigitHour(const QString &number);

// The arrival hour plus the chosen item's hours (item 0 is "+1 óra"), not wrapped at midnight ("23" and
// "+1 óra" give "24"); nullopt when that takes three digits. Throws AppError when the arrival hour is not
// a whole number.
std::optional<QString> departureHour(const QString &arrivalHour, int item);

// Shows the hour in an hour list. A list without free typing holds only "00" to "23": an hour past them
// ("24") is added as an item for as long as it is shown.
void showHour(QComboBox *list, const QString &hour);

} // namespace GateTimes
