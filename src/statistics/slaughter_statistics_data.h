// The statements of the slaughter statistics form: the slaughter batches of one kind of delivery for a
// period or a range of slaughter days, and their total head count.
#pragma once

#include "core/sql.h"

#include <QDate>

namespace SlaughterStatisticsData {

// The kinds of "ComboBox1", by item index: "Csak SAJÁT vágás", "Csak BÉR vágás", "Csak KÜLFÖLDI vágás",
// "Csak BELFÖLDI vágás", "Csak HÁZTÁJI vágás", "Csak NAGYBÉR vágás".
const QStringList &kinds();

// The slaughter days searched: a typed period ("2024", "2024-03", "2024-03-05", matched as a prefix of
// v.datum), or a range of days with both ends included.
struct Days
{
    static Days period(const QString &typed);
    static Days range(const QDate &first, const QDate &last);

    bool isRange = false;
    QString pattern;     // :pdatum
    QString first, last; // :pkezd, :pveg
};

// A statement as the form runs it: its text and the values of its parameters (each bound as text).
struct Statement
{
    QString text;
    QList<std::pair<QString, QString>> params;

    Sql run(QSqlDatabase db = QSqlDatabase()) const;
};

// Columns datum, db, tenyeszet, cim, sorsz_intra, kod; newest slaughter day first. kind is the item index.
Statement rows(int kind, const Days &days);
// The same selection summed: the column osszesdb ("" when nothing matches).
Statement total(int kind, const Days &days);

} // namespace SlaughterStatisticsData
