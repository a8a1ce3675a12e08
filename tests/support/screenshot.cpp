/*
 * Keeps pictures of windows and copies of printed PDFs, and does nothing while VP_SCREENSHOT_DIR
 * is unset or empty. The folder is made on demand.
 */
#include "support/screenshot.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QWidget>

namespace Screenshot {

void save(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("VP_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

void keepPdf(const QString &pdf, const QString &name)
{
    const QString dir = qEnvironmentVariable("VP_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString target = QDir(dir).filePath(name + QStringLiteral(".pdf"));
    // QFile::copy does not overwrite, so the PDF of an earlier run has to go first.
    QFile::remove(target);
    QFile::copy(pdf, target);
}

} // namespace Screenshot
