#include "support/screenshot.h"

#include <QDir>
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

} // namespace Screenshot
