// SUM and COUNT over one data set, each sum computed once and exactly, in the values' own decimals.
#pragma once

#include <QHash>
#include <QString>

class ReportRows;

namespace Printing {

class Aggregates
{
public:
    explicit Aggregates(const ReportRows *rows) : m_rows(rows) {}

    QString count() const;
    // The sum of a field's values with as many decimals as the most precise value ("12.50" + "1" gives
    // "13.50"); empty and non-numeric values count as nothing; "0" for no rows; "" for an unknown field.
    QString sum(const QString &field) const;

private:
    const ReportRows *m_rows;
    mutable QHash<QString, QString> m_sums;
};

} // namespace Printing
