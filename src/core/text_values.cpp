/*
 * Checks and converts numbers, dates and times in fixed textual forms. The number checks are
 * patterns that look at form, not size, and the date functions come in pairs sharing one format,
 * so what one writes the other reads. The functions here name the Hungarian locale themselves and
 * do not depend on useProgramLocale() having run.
 */
#include "core/text_values.h"

#include <QLocale>
#include <QRegularExpression>

namespace TextValues {

QLocale programLocale() { return QLocale(QLocale::Hungarian, QLocale::Hungary); }

void useProgramLocale() { QLocale::setDefault(programLocale()); }

bool isWholeNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    return re.match(text).hasMatch();
}

qint64 toWholeNumber(const QString &text, bool *ok)
{
    // ok is written unconditionally, so it must not be null. Digits beyond the 64-bit range, such
    // as 9223372036854775808, pass the pattern but fail in toLongLong().
    if (!isWholeNumber(text)) {
        *ok = false;
        return 0;
    }
    return text.toLongLong(ok);
}

bool isDecimalNumber(const QString &text)
{
    // "5." and ".5" pass; "." alone does not.
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    return re.match(text).hasMatch();
}

bool isCount(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(text).hasMatch();
}

bool isTwoPlaceDecimal(const QString &text, Sign sign)
{
    static const QRegularExpression unsignedRe(QStringLiteral("^[0-9]+([.][0-9]{1,2})?$"));
    static const QRegularExpression signedRe(QStringLiteral("^[+-]?[0-9]+([.][0-9]{1,2})?$"));
    return (sign == Sign::Allowed ? signedRe : unsignedRe).match(text).hasMatch();
}

QString dbDate(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QDate fromDbDate(const QString &text) { return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")); }

QString shortDate(const QDate &date) { return programLocale().toString(date, shortDateFormat()); }

QString shortDateFormat()
{
    QString format = programLocale().dateFormat(QLocale::ShortFormat);
    // The check keeps a four-digit year from being doubled to eight letters.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QDate fromShortDate(const QString &text) { return programLocale().toDate(text, shortDateFormat()); }

QString longTime(const QTime &time)
{
    // Removes the zone letters with the blanks and brackets around them: "H:mm:ss tttt" becomes
    // "H:mm:ss".
    static const QRegularExpression zone(QStringLiteral("\\s*\\(?\\bt+\\b\\)?"));
    const QString format = programLocale().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return programLocale().toString(time, format);
}

QString likeLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        // The backslash is escaped too, or a typed one would act on the character after it: "5%_a"
        // becomes "5\%\_a".
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

} // namespace TextValues
