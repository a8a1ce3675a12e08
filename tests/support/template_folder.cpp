/*
 * Makes a temporary directory with an empty templates folder the program's base directory for as
 * long as the object lives.
 */
#include "support/template_folder.h"

#include "core/app_paths.h"

#include <QDir>
#include <QFile>

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

TemplateFolder::TemplateFolder()
{
    if (!QDir(m_dir.path()).mkpath(QStringLiteral("templates")))
        qFatal("cannot make the templates folder");
    AppPaths::setBaseDir(m_dir.path());
}

// Clears the base directory instead of restoring an earlier one, so these folders must not be
// nested.
TemplateFolder::~TemplateFolder() { AppPaths::setBaseDir(QString()); }

void TemplateFolder::add(const QString &fileName, const QByteArray &text)
{
    // The file lands in whichever folder is the program's at the time of the call.
    writeFile(AppPaths::templatesDir() + fileName, text);
}
