// config.ini reader and writer: every value is the text after the first "=", untouched.
#pragma once

#include <QString>
#include <QStringList>

// A small INI file of our own. Values are returned exactly as written (no trimming, no comma lists, no
// escapes); a missing file, section or key gives "". Writing changes one line and leaves every other line,
// comment and line ending of the file as it was.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }
    bool exists() const { return m_exists; }

    QString value(const QString &section, const QString &key) const;

    // Stores one value in the file on disk. Refuses (returns false) a value holding a line break, which
    // would turn into a second line of the file, and reports a file that cannot be written.
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    void load();
    // Index of the key's line, or -1; sectionEnd receives the line after the section's last line, or -1
    // when the section is missing.
    int find(const QString &section, const QString &key, int *sectionEnd = nullptr) const;

    QString m_path;
    QStringList m_lines;
    QString m_eol = QStringLiteral("\r\n");
    bool m_exists = false;
};
