/*
 * Accepts typed text as a count only when it is a positive whole number, and supplies the message
 * for refused text.
 */
#include "production/handover_count.h"

#include "core/text_values.h"

namespace HandoverCount {

std::optional<qint64> read(const QString &text)
{
    bool ok = false;
    const qint64 count = TextValues::toWholeNumber(text, &ok);
    // The sign is checked on the text because the number no longer shows it: "+5" is refused, as
    // is "0".
    if (!ok || count <= 0 || text.startsWith(QLatin1Char('+')))
        return std::nullopt;
    return count;
}

QString invalidMessage()
{
    return QStringLiteral("A „Kiadható:” mezőbe pozitív egész számot írjon! Nem történt rögzítés.");
}

} // namespace HandoverCount
