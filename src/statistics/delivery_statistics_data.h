// The statements of the delivery statistics: per direction of the search, the matching deliveries, their
// grouped summary and the totals, ascending or descending.
#pragma once

#include "core/sql.h"

#include <optional>

namespace DeliveryStatisticsData {

// In the order of the form's direction list.
enum class Direction { Datum, Tenyeszto, Rendszam, SorszIntra, Integrator, Helyseg, Bervagas, Haztaji };

// The direction a list text names, compared exactly ("Dátum", "Tenyésztő", ...); nullopt for any other.
std::optional<Direction> direction(const QString &text);

enum class Statement {
    Rows,    // the matching deliveries
    Summary, // grouped; for "Dátum" the count and the total themselves
    Totals,  // the count and the total; "Dátum" has none (its summary is the totals)
};

struct Search
{
    Direction direction;
    bool descending;
    QString text;        // as typed; "%" and "_" stay wildcards
    QString yearPattern; // "20" for every year, otherwise the year
};

// The statement's text; empty for the totals of "Dátum".
QString text(Direction direction, Statement statement, bool descending);

// The values the statement of this text binds for the search: :pdatum always, :pdatum1 and :pht where the
// text names them.
QList<std::pair<QString, QString>> parameters(const QString &statementText, const Search &search);

// Runs the statement of the search on db (the shared connection when none is given).
Sql run(Statement statement, const Search &search, QSqlDatabase db = QSqlDatabase());

// The fields of the count and the animal total: in the summary for "Dátum", in the totals otherwise.
struct TotalFields
{
    Statement statement;
    const char *count;
    const char *animals;
};
TotalFields totalFields(Direction direction);

} // namespace DeliveryStatisticsData
