/*
 * Decides where declaration PDFs are kept and what they are called, creating the folder when it is
 * needed.
 */
#include "byproducts/declaration_files.h"

#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/text_values.h"

#include <QDir>
#include <QFileInfo>

namespace DeclarationFiles {

// Follows the process's current directory at each call; the closing slash lets a file name be
// appended directly.
QString folder() { return QDir::current().absoluteFilePath(QStringLiteral("PDF")) + QLatin1Char('/'); }

QString pathFor(const QString &address, const QDate &date, const QString &cmr)
{
    const QString dir = folder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        throw AppError(QStringLiteral("A PDF mappa nem hozható létre: %1").arg(QDir::toNativeSeparators(dir)));
    const QString name = AppPaths::safeFileName(address) + QStringLiteral(" - ") +
                         AppPaths::safeFileName(TextValues::shortDate(date)) + QStringLiteral(" - ") +
                         AppPaths::safeFileName(cmr) + QStringLiteral(".pdf");
    const QString path = dir + name;
    // A name that still held a path separator would lead to another folder, so the file's parent
    // must equal dir.
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(dir))
        throw AppError(QStringLiteral("A PDF állomány neve nem megengedett: %1").arg(name));
    return path;
}

} // namespace DeclarationFiles
