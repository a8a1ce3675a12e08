/*
 * Formats one dated log entry and converts a whole log between stored text and lines.
 */
#include "maintenance/action_log.h"

#include "core/text_values.h"

namespace ActionLog {

QString line(const QDate &day, const QString &action, const QString &note)
{
    return TextValues::shortDate(day) + QStringLiteral(" -> ") +
           (action + QStringLiteral(" (") + note + QStringLiteral(") ")).trimmed();
}

QStringList lines(const QString &stored)
{
    if (stored.isEmpty())
        return {};
    QString text = stored;
    // With CR LF turned into LF first, a single split handles both forms and no line keeps a CR at
    // its end.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList result = text.split(QLatin1Char('\n'));
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

QString stored(const QStringList &lines) { return lines.join(QStringLiteral("\r\n")); }

} // namespace ActionLog
