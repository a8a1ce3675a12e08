// Text files written by other programs (item lists, supplier imports): their encoding and their lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

// UTF-8, with or without a byte order mark; bytes that are not valid UTF-8 are read as Windows-1250, the
// encoding older Hungarian workstations save text in ("Kovács" from either comes back the same).
QString decode(const QByteArray &bytes);

// The lines of the text, split at LF or CR LF, without their line ends. A line end at the very end does not
// make an empty last line; empty lines inside the text stay.
QStringList lines(const QString &text);

// The decoded lines of a file. Throws AppError naming the file when it cannot be read.
QStringList readLines(const QString &path);

// An item list kept beside the workstation's work: fileName in the process's current directory.
QString itemListPath(const QString &fileName);

} // namespace TextFile
