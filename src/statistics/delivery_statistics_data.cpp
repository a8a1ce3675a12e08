/*
 * Holds the SQL of the delivery statistics as a table with one entry per direction, and builds
 * from it the statement and the values a search needs. run() ties this together: text() picks the
 * statement and turns its order round if asked, parameters() derives the values from the names
 * found in that text, and both go to the database. The table stores ascending statements alone;
 * descending ones are derived from them. The position of an entry is the numeric value of its
 * Direction, so table and enum have to keep the same order.
 */
#include "statistics/delivery_statistics_data.h"

#include <array>

namespace DeliveryStatisticsData {

namespace {

// One direction's texts. They are UTF-8 literals with accented letters, so they are converted with
// fromUtf8 wherever they become a QString.
struct Texts
{
    // Compared letter for letter with the text of the form's direction list; a changed accent or
    // capital makes direction() miss the entry.
    const char *name;
    const char *rows;
    const char *summary;
    // Empty where the summary already carries the count and the sum; text() passes the empty
    // string on unchanged.
    const char *totals;
    bool prefix; // the text starts the value; otherwise the value contains it
};

// Ascending; the descending statements have DESC in the place of every ASC of their ORDER BY.
const std::array<Texts, 8> kTexts = {{
    {"Dátum",
     "Select datum,ora,kod,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas,szallas,integrator from beszallitasok  "
     "WHERE datum like :pdatum ORDER BY datum ASC, ora ASC",
     "Select COUNT(tenyeszet) as beszallitas , SUM(db) as osszesen  from beszallitasok  WHERE datum like :pdatum "
     "ORDER BY datum ASC, ora ASC",
     "", true},
    {"Tenyésztő",
     "Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas from beszallitasok WHERE tenyeszet like "
     ":pdatum AND datum like :pdatum1  ORDER BY datum ASC",
     "Select tenyeszet, cim, COUNT(tenyeszet) as beerkezes,SUM(db) as osszesdb, bervagas from beszallitasok WHERE "
     "tenyeszet like :pdatum AND datum like :pdatum1 GROUP BY tenyeszet ORDER BY tenyeszet ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE tenyeszet like :pdatum AND "
     "datum like :pdatum1  ORDER BY tenyeszet ASC",
     false},
    {"Rendszám",
     "Select datum,ora,rendszam,pot,tenyeszet,cim,db,bervagas from beszallitasok WHERE rendszam like :pdatum AND "
     "datum like :pdatum1 ORDER BY datum ASC",
     "Select rendszam, pot, COUNT(tenyeszet) as beszallitas, SUM(db) as beszallitottdb from beszallitasok WHERE "
     "rendszam like :pdatum AND datum like :pdatum1 GROUP BY rendszam ORDER BY rendszam ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE rendszam like :pdatum AND "
     "datum like :pdatum1 ORDER BY rendszam ASC",
     true},
    {"Sorszám/Intra",
     "Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas from beszallitasok WHERE sorsz_intra like "
     ":pdatum AND datum like :pdatum1  ORDER BY datum ASC",
     "Select tenyeszet, cim, COUNT(tenyeszet) as beerkezes,SUM(db) as osszesdb, bervagas from beszallitasok WHERE "
     "sorsz_intra like :pdatum AND datum like :pdatum1 GROUP BY tenyeszet ORDER BY tenyeszet ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE sorsz_intra like :pdatum "
     "AND datum like :pdatum1 ORDER BY tenyeszet ASC",
     true},
    {"Integrátor",
     "Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas,kod,szallas,integrator from beszallitasok "
     "WHERE integrator like :pdatum AND datum like :pdatum1  ORDER BY datum ASC",
     "Select tenyeszet, cim, COUNT(tenyeszet) as beerkezes,SUM(db) as osszesdb, bervagas from beszallitasok WHERE "
     "integrator like :pdatum AND datum like :pdatum1 GROUP BY tenyeszet ORDER BY tenyeszet ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE integrator like :pdatum AND "
     "datum like :pdatum1  ORDER BY tenyeszet ASC",
     false},
    {"Helység",
     "Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas from beszallitasok WHERE cim like :pdatum "
     "AND datum like :pdatum1  ORDER BY datum ASC",
     "Select cim, COUNT(tenyeszet) as beerkezes,SUM(db) as osszesdb, bervagas from beszallitasok WHERE cim like "
     ":pdatum AND datum like :pdatum1 GROUP BY cim ORDER BY cim ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE cim like :pdatum AND datum "
     "like :pdatum1  ORDER BY cim ASC",
     false},
    {"Bérvágás",
     "Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas from beszallitasok WHERE bervagas like "
     ":pdatum AND datum like :pdatum1  ORDER BY datum ASC",
     "Select  COUNT(tenyeszet) as beerkezes,SUM(db) as osszesdb, bervagas from beszallitasok WHERE bervagas like "
     ":pdatum AND datum like :pdatum1 GROUP BY bervagas ORDER BY bervagas ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE bervagas like :pdatum AND "
     "datum like :pdatum1  ORDER BY bervagas ASC",
     false},
    {"Háztáji",
     "Select datum,ora,sorsz_intra,tenyeszet,cim,rendszam,pot,db,bervagas from beszallitasok WHERE bervagas like "
     ":pdatum AND datum like :pdatum1 AND ht=:pht ORDER BY datum ASC",
     "Select  COUNT(tenyeszet) as beerkezes,SUM(db) as osszesdb, bervagas from beszallitasok WHERE bervagas like "
     ":pdatum AND datum like :pdatum1 AND ht=:pht GROUP BY bervagas ORDER BY bervagas ASC",
     "Select COUNT(tenyeszet) as beerkezess,SUM(db) as osszesdbb from beszallitasok WHERE bervagas like :pdatum AND "
     "datum like :pdatum1 AND ht=:pht ORDER BY bervagas ASC",
     false},
}};

// The enum value is the index, so Direction::Rendszam, value 2, gives the third entry. A value
// beyond the table makes at() throw.
const Texts &texts(Direction d) { return kTexts.at(static_cast<size_t>(d)); }

// Replaces within the part from the last ORDER BY onwards, so letters "ASC" earlier in the
// statement stay untouched. "ORDER BY datum ASC, ora ASC" becomes "ORDER BY datum DESC, ora DESC".
// The statement has to contain an ORDER BY, as the split position comes from it.
QString descending(QString statement)
{
    const qsizetype orderBy = statement.lastIndexOf(QLatin1String("ORDER BY"));
    return statement.left(orderBy) + statement.mid(orderBy).replace(QLatin1String("ASC"), QLatin1String("DESC"));
}

} // namespace

// The inverse of the name column: the index of the matching entry is cast straight to the enum,
// which holds as long as both keep the same order.
std::optional<Direction> direction(const QString &text)
{
    for (size_t i = 0; i < kTexts.size(); ++i)
        if (text == QString::fromUtf8(kTexts.at(i).name))
            return static_cast<Direction>(i);
    return std::nullopt;
}

QString text(Direction direction, Statement statement, bool descendingOrder)
{
    const Texts &t = texts(direction);
    const char *ascending = statement == Statement::Rows      ? t.rows
                            : statement == Statement::Summary ? t.summary
                                                              : t.totals;
    // An empty totals text has no ORDER BY to split at, so it must not reach descending().
    const QString asc = QString::fromUtf8(ascending);
    return descendingOrder && !asc.isEmpty() ? descending(asc) : asc;
}

// Builds the LIKE patterns. With prefix set, "2020-05" becomes "2020-05%" and matches from the
// start of the value; otherwise "12" becomes "%12%" and matches anywhere in it. An empty search
// gives "%" or "%%", which match every value except NULL. The year is wrapped on both sides as
// well: "2021" becomes "%2021%".
QList<std::pair<QString, QString>> parameters(const QString &statementText, const Search &search)
{
    const QString pattern = texts(search.direction).prefix ? search.text + QLatin1Char('%')
                                                           : QLatin1Char('%') + search.text + QLatin1Char('%');
    QList<std::pair<QString, QString>> params = {{QStringLiteral("pdatum"), pattern}};
    // Only the names the statement has.
    if (statementText.contains(QLatin1String(":pdatum1")))
        params.append({QStringLiteral("pdatum1"), QLatin1Char('%') + search.yearPattern + QLatin1Char('%')});
    // The statements of "Háztáji" filter the bervagas column just like those of "Bérvágás"; this
    // fixed value for ht is what narrows them further.
    if (statementText.contains(QLatin1String(":pht")))
        params.append({QStringLiteral("pht"), QStringLiteral("I")});
    return params;
}

// The typed text reaches the database as a bound value and never becomes part of the SQL. The
// names to bind are looked up in the very text that is run, so a placeholder added to a statement
// also needs its value in parameters(). "Dátum" has no totals statement, so callers ask
// totalFields() before running Totals.
Sql run(Statement statement, const Search &search, QSqlDatabase db)
{
    const QString sql = text(search.direction, statement, search.descending);
    Sql q(sql, db);
    for (const auto &[name, value] : parameters(sql, search))
        q.bind(name, value);
    q.exec();
    return q;
}

// The names are the column aliases in the table's statements and have to change together with
// them. "beerkezess" and "osszesdbb" belong to the totals statements; the grouped summaries use
// the similar "beerkezes" and "osszesdb", so the two pairs are easily confused.
TotalFields totalFields(Direction direction)
{
    if (direction == Direction::Datum)
        return {Statement::Summary, "beszallitas", "osszesen"};
    return {Statement::Totals, "beerkezess", "osszesdbb"};
}

} // namespace DeliveryStatisticsData
