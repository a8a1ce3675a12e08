// The program's folder for a test (AppPaths: config.ini, templates/, Update/ live there): a folder of the
// test's own, the program's until it goes out of scope, when the folder used before comes back and the
// settings are read from it again.
#pragma once

#include "core/settings.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ProgramFolder
{
public:
    // Built: the report templates the build copies beside the program, copied into templates/.
    enum class Templates { None, Built };

    // Without config.ini: every setting empty.
    explicit ProgramFolder(Templates templates = Templates::None);
    // With a config.ini pointing at params; extraLines are appended as they stand.
    explicit ProgramFolder(const ConnectionParams &params, const QString &extraLines = QString(),
                           Templates templates = Templates::None);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // A report template of the test's own in templates/.
    void addTemplate(const QString &fileName, const QByteArray &text) const;

    // config.ini's [db] section for params.
    static QString configText(const ConnectionParams &params);

private:
    void makeCurrent(Templates templates);
    QString templatesFolder() const; // made when first asked, ending in "/"

    QTemporaryDir m_dir;
    QString m_previousBaseDir;
};
