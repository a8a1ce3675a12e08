// A program folder of the test's own with a templates folder beside it, for tests that print reports.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Writes bytes to a file; fails the test when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

class TemplateFolder
{
public:
    TemplateFolder();  // becomes the program's folder (AppPaths)
    ~TemplateFolder(); // and stops being it

    void add(const QString &fileName, const QByteArray &text); // a template in templates/
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
