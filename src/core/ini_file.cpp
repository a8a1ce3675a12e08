/*
 * Keeps the file as a list of lines without their endings and searches that list anew for each
 * value. find() holds the matching of sections and keys: value() cuts the text out of the line it
 * returns, while setValue() replaces that line or uses the section end to add one. setValue()
 * reads the file again first and then writes all the lines back.
 */
#include "core/ini_file.h"

#include <QFile>
#include <QSaveFile>

namespace {
// "[name]" with nothing else on the line but an optional line-end blank.
bool sectionName(const QString &line, QString *name)
{
    if (!line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
        return false;
    *name = line.mid(1, line.size() - 2);
    return true;
}

bool isComment(const QString &line) { return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')); }
} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) { load(); }

void IniFile::load()
{
    m_lines.clear();
    QFile f(m_path);
    m_exists = f.open(QIODevice::ReadOnly);
    if (!m_exists)
        return;
    QString text = QString::fromUtf8(f.readAll());
    // A byte order mark left in place would keep a "[name]" on the first line from being
    // recognised.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    m_eol = text.contains(QStringLiteral("\r\n")) || !text.contains(QLatin1Char('\n')) ? QStringLiteral("\r\n")
                                                                                       : QStringLiteral("\n");
    m_lines = text.split(QLatin1Char('\n'));
    for (QString &line : m_lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Text ending in a line break splits into one empty entry too many: "a\nb\n" gives "a", "b"
    // and "". setValue() puts the final break back.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

int IniFile::find(const QString &section, const QString &key, int *sectionEnd) const
{
    bool inSection = false;
    if (sectionEnd)
        *sectionEnd = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        QString name;
        if (sectionName(line, &name)) {
            if (inSection)
                return -1;
            inSection = (name == section);
            if (inSection && sectionEnd)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inSection || isComment(line))
            continue;
        // Blank lines do not move the end: with "[db]", "x=1", "" and "[b]" it is 2, so a new key
        // goes right below "x=1".
        if (sectionEnd && !line.trimmed().isEmpty())
            *sectionEnd = i + 1;
        const int eq = line.indexOf(QLatin1Char('='));
        // The key is compared exactly, including case and blanks, so "x =1" does not match "x".
        if (eq >= 0 && line.left(eq) == key)
            return i;
    }
    return -1;
}

QString IniFile::value(const QString &section, const QString &key) const
{
    const int i = find(section, key);
    if (i < 0)
        return QString();
    const QString &line = m_lines.at(i);
    return line.mid(line.indexOf(QLatin1Char('=')) + 1);
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) || key.contains(QLatin1Char('=')))
        return false;
    load(); // another program may have changed the file since we read it
    const QString line = key + QLatin1Char('=') + value;
    int sectionEnd = -1;
    const int i = find(section, key, &sectionEnd);
    if (i >= 0)
        m_lines[i] = line;
    else if (sectionEnd >= 0)
        m_lines.insert(sectionEnd, line);
    else
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;

    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile collects the text apart and replaces the file only in commit(), which also fails
    // after a write error; the old file then stays.
    f.write((m_lines.join(m_eol) + m_eol).toUtf8());
    if (!f.commit())
        return false;
    m_exists = true;
    return true;
}
