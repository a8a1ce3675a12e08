// Text files written by other programs (item lists, supplier registers, an update's news): their encoding
// and their lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TextFile {

// The text of a file written by another program, in the encoding its bytes show:
// - a UTF-16 byte order mark (little or big endian): UTF-16 ("Unicode text" from Excel or Notepad);
// - a UTF-8 byte order mark, or bytes that are valid UTF-8 throughout: UTF-8;
// - bytes above 127 of which none starts a valid UTF-8 sequence: Windows-1250, the encoding older Hungarian
//   workstations save text in ("Kovács" from either comes back the same).
// Anything else is refused with an AppError naming the first bad line (counted from 1): valid UTF-8
// letters beside bytes that are not UTF-8 (a file pieced together by two programs, where either guess
// would garble the letters of one part), a UTF-8 file with a byte order mark and a bad byte, a broken
// UTF-16 file. The byte order mark is not part of the text.
QString decode(const QByteArray &bytes);

// The lines of the text without their line ends. LF, CR LF and a lone CR (old Macintosh files) each end a
// line. A line end at the very end does not make an empty last line; empty lines inside the text stay.
QStringList lines(const QString &text);

// The decoded lines of a file. Throws AppError naming the file when it cannot be read or decoded.
QStringList readLines(const QString &path);

// An item list kept beside the workstation's work: fileName in the process's current directory.
QString itemListPath(const QString &fileName);

} // namespace TextFile
