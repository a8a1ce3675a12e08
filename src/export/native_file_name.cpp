/*
 * Converts a path to bytes, with the encoding chosen at compile time.
 */
#include "export/native_file_name.h"

#include <QDir>
#include <QFile>

QByteArray nativeFileName(const QString &fileName)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(fileName).toUtf8();
#else
    return QFile::encodeName(fileName);
#endif
}
