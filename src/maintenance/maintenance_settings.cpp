/*
 * Splits "|"-separated settings into lists, trimming items and dropping those that are empty or
 * only blanks: "a | |b " gives "a" and "b".
 */
#include "maintenance/maintenance_settings.h"

#include "core/settings.h"

namespace MaintenanceSettings {

namespace {

QStringList items(const char *key)
{
    QStringList result;
    for (const QString &item : Settings::value(QStringLiteral("maintenance"), QString::fromLatin1(key))
                                   .split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            result << item.trimmed();
    return result;
}

} // namespace

QStringList noticeRecipients() { return items("notice_recipients"); }

QStringList workers() { return items("workers"); }

} // namespace MaintenanceSettings
