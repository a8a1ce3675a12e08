// An OLE2 compound file (Compound File Binary format, version 3) with one stream under its root storage: the
// container of an Excel 97-2003 workbook.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace CompoundFile {

// Writes `fileName` whole or not at all: the root storage marked with `classId` (16 bytes) holds the one
// stream `streamName`, whose bytes are `parts` one after another. A stream under 4096 bytes lives in the
// mini stream, as the format asks. Returns the reason it failed, "" when the file was written.
QString write(const QString &fileName, const QByteArray &classId, const QString &streamName,
              const QList<const QByteArray *> &parts);

} // namespace CompoundFile
