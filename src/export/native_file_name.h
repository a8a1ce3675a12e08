// A file name as the C library under the XLSX writer opens it.
#pragma once

#include <QByteArray>
#include <QString>

// libxlsxwriter takes UTF-8 names on Windows and the system's file-name encoding elsewhere.
QByteArray nativeFileName(const QString &fileName);
