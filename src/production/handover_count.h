// The count of animals typed into "Kiadható:" before it is handed over or listed for slaughter.
#pragma once

#include <QString>

#include <optional>

namespace HandoverCount {

// The count when the text is a positive whole number exactly as the database takes it (no blanks).
std::optional<qint64> read(const QString &text);

// What the user is told when it is not; nothing has been written then.
QString invalidMessage();

} // namespace HandoverCount
