/*
 * Gives a test a temporary directory that serves as the program's base directory while the object
 * lives. Both constructors record the base directory in force before makeCurrent replaces it, and
 * the destructor puts it back. The settings are reloaded after each switch, so a config.ini has to
 * be written before makeCurrent runs.
 */
#include "support/program_folder.h"

#include "core/app_paths.h"
#include "support/form_controls.h"

#include <QDir>
#include <QFile>

ProgramFolder::ProgramFolder(Templates templates) : m_previousBaseDir(AppPaths::baseDir()) { makeCurrent(templates); }

ProgramFolder::ProgramFolder(const ConnectionParams &params, const QString &extraLines, Templates templates)
    : m_previousBaseDir(AppPaths::baseDir())
{
    FormControls::writeFile(m_dir.filePath(QStringLiteral("config.ini")), (configText(params) + extraLines).toUtf8());
    makeCurrent(templates);
}

ProgramFolder::~ProgramFolder()
{
    // The members outlive the destructor's body, so the program has left the temporary folder
    // before m_dir removes it.
    AppPaths::setBaseDir(m_previousBaseDir);
    Settings::reload();
}

void ProgramFolder::makeCurrent(Templates templates)
{
    if (!m_dir.isValid())
        qFatal("cannot make a program folder");
    if (templates == Templates::Built) {
        const QDir built(QStringLiteral(VP_BINARY_DIR "/templates"));
        const QStringList names = built.entryList(QDir::Files);
        // The list is also empty when the build's folder does not exist.
        if (names.isEmpty())
            qFatal("no templates in %s", qPrintable(built.path()));
        for (const QString &name : names)
            if (!QFile::copy(built.filePath(name), templatesFolder() + name))
                qFatal("cannot copy the template %s", qPrintable(name));
    }
    AppPaths::setBaseDir(m_dir.path());
    Settings::reload();
}

QString ProgramFolder::templatesFolder() const
{
    if (!QDir(m_dir.path()).mkpath(QStringLiteral("templates")))
        qFatal("cannot make the templates folder");
    return m_dir.filePath(QStringLiteral("templates/"));
}

void ProgramFolder::addTemplate(const QString &fileName, const QByteArray &text) const
{
    FormControls::writeFile(templatesFolder() + fileName, text);
}

QString ProgramFolder::configText(const ConnectionParams &p)
{
    // One arg() call fills all five placeholders in a single pass, so a password containing "%1"
    // stays as it is.
    return QStringLiteral("[db]\nsql_host=%1\nsql_port=%2\nsql_db=%3\nsql_lib=\nsql_user=%4\nsql_password=%5\n")
        .arg(p.host, p.port, p.database, p.user, p.password);
}
