#include "core/text_values.h"

#include <QLocale>
#include <QRegularExpression>

namespace TextValues {

void useProgramLocale() { QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary)); }

bool isWholeNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
    return re.match(text).hasMatch();
}

qint64 toWholeNumber(const QString &text, bool *ok)
{
    if (!isWholeNumber(text)) {
        *ok = false;
        return 0;
    }
    return text.toLongLong(ok);
}

bool isDecimalNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    return re.match(text).hasMatch();
}

QString dbDate(const QDate &date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QDate fromDbDate(const QString &text) { return QDate::fromString(text, QStringLiteral("yyyy-MM-dd")); }

QString shortDate(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QString likeLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

} // namespace TextValues
