/*
 * Builds the text and parameters of the slaughter queries and runs them on a given connection.
 * rows() and total() share one builder and differ only in the expression they select, so a list
 * and its sum always cover the same batches. Building touches no database: a Statement can be made
 * in one place and run later in another.
 */
#include "statistics/slaughter_statistics_data.h"

#include "core/text_values.h"

#include <stdexcept>

namespace SlaughterStatisticsData {

namespace {

const QString kContract = QStringLiteral("Bérvágás");

struct Condition
{
    QString text;
    QList<std::pair<QString, QString>> params;
};

// The condition of each kind, by item index.
Condition condition(int kind)
{
    // The numbers are positions in kinds(), so a reordered or added item there needs the same
    // change here.
    switch (kind) {
    case 0:
        return {QStringLiteral("b.bervagas <> :pbervagas"), {{QStringLiteral("pbervagas"), kContract}}};
    case 1:
        return {QStringLiteral("b.bervagas = :pbervagas"), {{QStringLiteral("pbervagas"), kContract}}};
    case 2:
        return {QStringLiteral("b.orszag = :porszag"), {{QStringLiteral("porszag"), QStringLiteral("K")}}};
    case 3:
        return {QStringLiteral("b.orszag = :porszag"), {{QStringLiteral("porszag"), QStringLiteral("B")}}};
    case 4:
        return {QStringLiteral("b.ht = :pht"), {{QStringLiteral("pht"), QStringLiteral("I")}}};
    case 5:
        return {QStringLiteral("b.ht = :pht  AND b.bervagas = :pbervagas"),
                {{QStringLiteral("pht"), QStringLiteral("N")}, {QStringLiteral("pbervagas"), kContract}}};
    }
    // Reached by an index outside 0 to 5, such as the -1 of a combo box with nothing selected.
    throw std::out_of_range("slaughter kind");
}

Statement statement(const QString &count, int kind, const Days &days)
{
    const Condition c = condition(kind);
    const QString head = QStringLiteral("SELECT v.datum, ") + count +
                         QStringLiteral(", v.tenyeszet,v.cim, b.sorsz_intra, v.kod FROM vagas v, beszallitasok b "
                                        "WHERE v.sorsz_intra=b.sorsz_intra ");
    const QString order = QStringLiteral(" ORDER BY v.datum DESC");
    Statement s;
    s.params = c.params;
    if (days.isRange) {
        // BETWEEN includes both end days.
        s.text =
            head + QStringLiteral(" AND ") + c.text + QStringLiteral(" AND v.datum BETWEEN :pkezd AND :pveg") + order;
        s.params << std::pair{QStringLiteral("pkezd"), days.first} << std::pair{QStringLiteral("pveg"), days.last};
    } else {
        s.text = head + QStringLiteral("AND v.datum LIKE :pdatum AND ") + c.text + order;
        // Parameters are bound by name, so each name here has to match its placeholder in the
        // text.
        s.params.prepend({QStringLiteral("pdatum"), days.pattern});
    }
    return s;
}

} // namespace

const QStringList &kinds()
{
    static const QStringList items{QStringLiteral("Csak SAJÁT vágás"),    QStringLiteral("Csak BÉR vágás"),
                                   QStringLiteral("Csak KÜLFÖLDI vágás"), QStringLiteral("Csak BELFÖLDI vágás"),
                                   QStringLiteral("Csak HÁZTÁJI vágás"),  QStringLiteral("Csak NAGYBÉR vágás")};
    return items;
}

Days Days::period(const QString &typed)
{
    Days d;
    // "2024-03" becomes "2024-03%" and matches each day of that month; an empty text becomes "%",
    // which sets no limit on the day.
    d.pattern = typed + QLatin1Char('%');
    return d;
}

Days Days::range(const QDate &first, const QDate &last)
{
    Days d;
    d.isRange = true;
    d.first = TextValues::dbDate(first);
    d.last = TextValues::dbDate(last);
    return d;
}

Sql Statement::run(QSqlDatabase db) const
{
    // The connection comes from the caller, so the same statement can run on a background reader's
    // own connection.
    Sql q(text, db);
    for (const auto &[name, value] : params)
        q.bind(name, value);
    q.exec();
    return q;
}

Statement rows(int kind, const Days &days) { return statement(QStringLiteral("v.db"), kind, days); }

Statement total(int kind, const Days &days) { return statement(QStringLiteral("SUM(v.db) as osszesdb"), kind, days); }

} // namespace SlaughterStatisticsData
