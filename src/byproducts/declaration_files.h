// Where the data-sheet filler saves its declarations: the folder "PDF" under the working folder, one file
// per delivery address, day and CMR number.
#pragma once

#include <QDate>
#include <QString>

namespace DeclarationFiles {

// The working folder's "PDF" folder, ending in "/".
QString folder();

// folder() + address + " - " + short date + " - " + CMR number + ".pdf", each part made a harmless file
// name on its own (AppPaths::safeFileName), so a typed "12/B" or "..\x" never leaves the folder. Creates
// the folder when it is missing. Throws AppError when it cannot be made or the name would still lie
// outside it. The same address, day and CMR number give the same name: a later declaration replaces the
// earlier one.
QString pathFor(const QString &address, const QDate &date, const QString &cmr);

} // namespace DeclarationFiles
