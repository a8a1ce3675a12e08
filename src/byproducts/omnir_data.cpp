/*
 * Holds the SQL on the omnir table and the checks on what goes into it. Callers run
 * quantityProblem or dayProblem first and show the returned text, since record checks nothing
 * itself. The queries come back already executed, ready to be loaded into a grid.
 */
#include "byproducts/omnir_data.h"

#include "core/sql.h"
#include "core/text_values.h"

namespace OmnirData {

void record(const QString &day, const QString &category, const QString &quantity)
{
    Sql(QStringLiteral("INSERT INTO omnir (datum, kategoria, suly) VALUES (:pdatum, :pkategoria, :psuly)"))
        .bind(QStringLiteral("pdatum"), day)
        .bind(QStringLiteral("pkategoria"), category)
        .bind(QStringLiteral("psuly"), quantity)
        .exec();
}

Sql fullList()
{
    Sql q(QStringLiteral(
        "Select datum as Datum, kategoria as Kategoria, suly as Suly, ID from omnir ORDER BY datum DESC"));
    q.exec();
    return q;
}

Sql sumsByCategory(const QString &start, const QString &end)
{
    // Both end days count, and a start after the end gives no rows. Tonna is the sum divided by
    // 1000, so 375 becomes 0.375.
    Sql q(QStringLiteral("Select kategoria as Kategoria, SUM(suly) as Ossz_suly, SUM(suly)/1000 as Tonna from omnir "
                         "WHERE datum BETWEEN :pkezd AND :pveg GROUP BY kategoria"));
    q.bind(QStringLiteral("pkezd"), start).bind(QStringLiteral("pveg"), end).exec();
    return q;
}

QString quantityProblem(const QString &fieldCaption, const QString &text)
{
    if (TextValues::isTwoPlaceDecimal(text, TextValues::Sign::Allowed))
        return QString();
    return QStringLiteral("A „%1” mezőben nem szám áll. Írja be a súlyt tizedesponttal (például 250.5)! Nem "
                          "történt rögzítés.")
        .arg(fieldCaption);
}

QString dayProblem(const QString &text)
{
    // The day is parsed and written back, and must come out as typed; this also refuses a spelling
    // that parses but differs from the stored form.
    if (TextValues::fromDbDate(text).isValid() && TextValues::dbDate(TextValues::fromDbDate(text)) == text)
        return QString();
    return QStringLiteral("A „Datum” oszlopban nem érvényes nap áll: „%1”. Írja be ÉÉÉÉ-HH-NN alakban (például "
                          "2024-03-05)! Nem történt rögzítés.")
        .arg(text);
}

QString withoutTrailingZeros(const QString &number)
{
    // Without a fraction the zeros belong to the number: "400" would shrink to "4".
    if (!number.contains(QLatin1Char('.')))
        return number;
    QString out = number;
    while (out.endsWith(QLatin1Char('0')))
        out.chop(1);
    // "375.00" has become "375." by now, so the point goes too.
    if (out.endsWith(QLatin1Char('.')))
        out.chop(1);
    return out;
}

} // namespace OmnirData
