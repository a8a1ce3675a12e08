// A list form timed as its user sees it: from the press that opens it (or the button that fills it) until
// the first rows of its lists are painted, and until every row is there; the longest time the window kept
// a 10 ms timer waiting meanwhile; and the same statements, as the form sent them, through the database's
// own client. Median of several runs.
#pragma once

#include "core/database.h"

#include <QStringList>
#include <QWidget>

#include <functional>

struct ListCase
{
    QString name;
    // Untimed, before each run (a form to come back to, a window to leave).
    std::function<void()> prepare;
    // Timed: opens the form, or presses its button, and returns the form.
    std::function<QWidget *()> start;
    QStringList grids;                    // the lists whose rows are awaited, by object name
    std::function<void()> finish = [] {}; // untimed, after each run (the form closed)
    // Instead of lists: the run ends when this turns true (a print preview on the screen).
    std::function<bool()> until = {};
};

struct ListTiming
{
    int rows = 0;
    double firstRows = 0, allRows = 0, clientMs = 0;
    qint64 longestStall = 0;
};

namespace ListTimingRun {

constexpr double kTargetMs = 200.0;
constexpr double kClientRatio = 1.5;
constexpr double kClientFloorMs = 20.0; // below it, only the 200 ms bound counts
constexpr qint64 kStallMs = 100;

// One run untimed with the statements recorded, then runs timed runs, then the recorded statements through
// the client (side by side where the form read on several connections).
ListTiming measure(const ConnectionParams &params, const ListCase &c, int runs);

bool met(const ListTiming &t);

// Makes the window active, as the user's click does, and waits until it is.
void activate(QWidget *form);

// "| name | rows | first | all | client | ratio | stall | met |", and the table's head.
void printHead();
void printRow(const QString &name, const ListTiming &t);

} // namespace ListTimingRun
