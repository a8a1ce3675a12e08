/*
 * Builds a lookup over lower-cased names from fixed pairs; of names differing only in case, the
 * last one wins.
 */
#include "printing/report_variables.h"

ReportVariables::ReportVariables(std::initializer_list<std::pair<QString, QString>> values)
{
    QHash<QString, QString> map;
    for (const auto &[name, value] : values)
        map.insert(name.toLower(), value);
    m_lookup = [map](const QString &name) -> std::optional<QString> {
        const auto it = map.constFind(name.toLower());
        if (it == map.constEnd())
            return std::nullopt;
        return *it;
    };
}

std::optional<QString> ReportVariables::value(const QString &name) const
{
    // A default-constructed object has an empty function, and calling that would throw.
    return m_lookup ? m_lookup(name) : std::nullopt;
}
