// The action log of a fault: one line per action taken, as the completion form shows, adds and stores it.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace ActionLog {

// "2021. 11. 12. -> alkatrész rendelés (szivattyú)": the short date, " -> ", then the action and the note
// as "action (note) " with the blanks at both ends trimmed ("alkatrész rendelés ()" with no note,
// "(szivattyú)" with no action).
QString line(const QDate &day, const QString &action, const QString &note);

// The stored log as lines: CR LF or LF between them, an empty last line dropped (an empty log has none).
QStringList lines(const QString &stored);

// The lines as stored: CR LF between them, no line break at the end.
QString stored(const QStringList &lines);

} // namespace ActionLog
