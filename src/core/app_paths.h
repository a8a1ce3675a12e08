// Where the program finds the files that live beside the executable (config.ini, templates, Update).
#pragma once

#include <QString>

namespace AppPaths {

// The folder of the executable, ending in "/". Tests point it at a folder of their own.
QString baseDir();
void setBaseDir(const QString &dir);

QString configFile();   // baseDir() + "config.ini"
QString templatesDir(); // baseDir() + "templates/"
QString updateDir();    // baseDir() + "Update/"

// A file the user or a setting names by a bare file name stays in its folder: the characters no file name
// may hold (\\ / : * ? " < > | and control characters) become "_", and ".." becomes "__", so "../x",
// "a/b" or "C:x" cannot point elsewhere ("Fő u. 12/B" gives "Fő u. 12_B").
QString safeFileName(const QString &name);

} // namespace AppPaths
