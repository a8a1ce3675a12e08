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

// A file the user or a setting names by a bare file name stays in its folder: separators and ".."
// are replaced, so "../x" or "a/b" cannot point elsewhere.
QString safeFileName(const QString &name);

} // namespace AppPaths
