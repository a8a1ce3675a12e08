// The statements of the stunner check log (kabito): the log, a recorded check, the checks of a print range.
#pragma once

#include "core/sql.h"

namespace StunnerChecksData {

// Every column of the log, newest day first; the row's ID last.
Sql log();

struct Check
{
    QString datum; // "YYYY-MM-DD"
    QString frekvencia;
    QString feszultseg;
    QString aramer;
    QString fenyhang;
    QString kabmertek;
};
void record(const Check &check);

// The checks between two day texts as typed (both ends included), newest first.
Sql printRange(const QString &from, const QString &to);

} // namespace StunnerChecksData
