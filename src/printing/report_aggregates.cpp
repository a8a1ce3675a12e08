/*
 * Adds up a column of text values without rounding and counts rows for the SUM and COUNT
 * expressions. Aggregates reads the rows through a pointer it does not own and feeds a column's
 * values one by one to a DecimalSum, then keeps the resulting text per field. The rows must
 * outlive the object and stay unchanged during its life, since a cached sum is never recomputed.
 */
#include "printing/report_aggregates.h"

#include "printing/report_rows.h"

namespace Printing {

namespace {

// A running exact sum (no binary fractions: "1.10" + "2.205" is "3.305"): an integer count of 10^-scale units.
class DecimalSum
{
public:
    void add(QStringView text)
    {
        text = text.trimmed();
        bool negative = false;
        if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
            negative = text.front() == QLatin1Char('-');
            text = text.mid(1);
        }
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        const QStringView whole = dot < 0 ? text : text.left(dot);
        const QStringView fraction = dot < 0 ? QStringView() : text.mid(dot + 1);
        if (whole.isEmpty() && fraction.isEmpty())
            return;
        // The whole text is checked before the total is touched, so a rejected value such as "1,5"
        // or "1.2.3" cannot even add decimals to the result. isDigit() alone would let digits of
        // other scripts through.
        for (QStringView part : {whole, fraction})
            for (QChar c : part)
                if (!c.isDigit() || c.unicode() > '9')
                    return;
        const int scale = int(fraction.size());
        // A value with more decimals rescales the total first: after "1.10" it is 110 at scale 2,
        // and "2.205" makes it 1100 at scale 3, then 3305.
        while (m_scale < scale) {
            m_units *= 10;
            ++m_scale;
        }
        __int128 value = 0;
        for (QChar c : whole)
            value = value * 10 + (c.unicode() - '0');
        for (QChar c : fraction)
            value = value * 10 + (c.unicode() - '0');
        // A value with fewer decimals is raised to the total's scale: "1" added to 1250 at scale 2
        // counts as 100, giving 1350.
        for (int s = scale; s < m_scale; ++s)
            value *= 10;
        m_units += negative ? -value : value;
    }

    QString text() const
    {
        const bool negative = m_units < 0;
        __int128 v = negative ? -m_units : m_units;
        QString digits;
        do {
            digits.prepend(QChar(char16_t('0' + int(v % 10))));
            v /= 10;
        } while (v > 0);
        if (m_scale > 0) {
            // Keeps at least one digit before the point: 5 units at scale 2 become "005", then
            // "0.05".
            while (digits.size() <= m_scale)
                digits.prepend(QLatin1Char('0'));
            digits.insert(digits.size() - m_scale, QLatin1Char('.'));
        }
        return negative ? QLatin1Char('-') + digits : digits;
    }

private:
    __int128 m_units = 0;
    int m_scale = 0;
};

} // namespace

QString Aggregates::count() const { return QString::number(m_rows ? m_rows->rowCount() : 0); }

QString Aggregates::sum(const QString &field) const
{
    const auto cached = m_sums.constFind(field);
    if (cached != m_sums.constEnd())
        return *cached;
    QString result;
    const int column = m_rows ? m_rows->columnIndex(field) : -1;
    if (column >= 0) {
        DecimalSum total;
        for (int r = 0; r < m_rows->rowCount(); ++r)
            total.add(m_rows->value(r, column));
        result = total.text();
    } else if (!m_rows || m_rows->columnCount() == 0) {
        result = QStringLiteral("0");
    }
    m_sums.insert(field, result);
    return result;
}

} // namespace Printing
