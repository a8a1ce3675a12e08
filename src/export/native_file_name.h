// A file name as the C libraries under the spreadsheet writers open it.
#pragma once

#include <QByteArray>
#include <QString>

// GLib (libgsf) and libxlsxwriter take UTF-8 names on Windows and the system's file-name encoding
// elsewhere.
QByteArray nativeFileName(const QString &fileName);
