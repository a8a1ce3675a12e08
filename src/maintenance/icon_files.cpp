/*
 * Reads icon files from the base directory and keeps each picture by file name for the life of the
 * object.
 */
#include "maintenance/icon_files.h"

#include "core/app_error.h"
#include "core/app_paths.h"

#include <QImageReader>

QPixmap IconFiles::get(const QString &fileName)
{
    if (const auto it = m_read.constFind(fileName); it != m_read.constEnd())
        return *it;
    const QString path = AppPaths::baseDir() + fileName;
    QImageReader reader(path);
    const QImage image = reader.read();
    // Thrown before the insert, so a failed file is tried again at the next call.
    if (image.isNull())
        throw AppError(QStringLiteral("Az ikonfájl nem olvasható: %1").arg(path), reader.errorString());
    const QPixmap picture = QPixmap::fromImage(image);
    m_read.insert(fileName, picture);
    return picture;
}
