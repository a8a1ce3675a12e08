// The values a template asks for by name that are not fields of its rows, answered by the owning form.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

class ReportVariables
{
public:
    // The form's answer for a name, or nullopt for a name it does not know (that prints empty).
    using Lookup = std::function<std::optional<QString>(const QString &name)>;

    ReportVariables() = default;
    // The form's lambda, passed as it is: [this](const QString &name) -> std::optional<QString> {...}
    template <typename F,
              typename = std::enable_if_t<std::is_invocable_r_v<std::optional<QString>, F, const QString &>>>
    ReportVariables(F lookup) : m_lookup(std::move(lookup)) // NOLINT: implicit, so the lambda is the argument
    {}
    // Fixed answers: {{"osszesen", Label1->text()}, {"bdatum", Edit5->text()}}; names compare
    // case-insensitively, as field names do.
    ReportVariables(std::initializer_list<std::pair<QString, QString>> values);

    std::optional<QString> value(const QString &name) const;

private:
    Lookup m_lookup;
};
