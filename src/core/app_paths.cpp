/*
 * Builds each path from one base folder that ends in "/", so a name is simply appended. The base
 * is the executable's folder until setBaseDir() puts another in its place; an empty text brings
 * the default back.
 */
#include "core/app_paths.h"

#include <QCoreApplication>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}

QString withSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}
} // namespace

namespace AppPaths {

QString baseDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setBaseDir(const QString &dir) { overrideDir() = dir.isEmpty() ? QString() : withSlash(dir); }

QString configFile() { return baseDir() + QStringLiteral("config.ini"); }
QString templatesDir() { return baseDir() + QStringLiteral("templates/"); }
QString updateDir() { return baseDir() + QStringLiteral("Update/"); }

QString safeFileName(const QString &name)
{
    static const QString kReserved = QStringLiteral("\\/:*?\"<>|");
    QString out = name;
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control || kReserved.contains(c))
            c = QLatin1Char('_');
    // Pairs are replaced from the left without overlap: "..." gives "__.", and a single dot stays.
    out.replace(QStringLiteral(".."), QStringLiteral("__"));
    return out;
}

} // namespace AppPaths
