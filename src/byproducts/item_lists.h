// The data-sheet filler's item lists: truck and trailer plates, delivery addresses and mail recipients, one
// entry a line in UTF-8 text files beside the executable.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QWidget;

namespace ItemLists {

inline const QString kTrucks = QStringLiteral("rendszam_a.txt");
inline const QString kTrailers = QStringLiteral("rendszam_b.txt");
inline const QString kAddresses = QStringLiteral("cimek.txt");
inline const QString kRecipients = QStringLiteral("email.txt");

// The file in the executable's folder.
QString path(const QString &fileName);

// The entries of a list (a byte order mark is not part of the first). Throws AppError naming the file
// when it is missing or unreadable.
QStringList read(const QString &fileName);

using Fills = QList<std::pair<QString, std::function<void(const QStringList &)>>>;

// Reads each list and hands its entries to fill; a list that cannot be read is left out and named, all
// of them in one message over form, while the others still load.
void load(QWidget *form, const Fills &lists);
// The same without the message, for the forms made at start-up: the lists a workstation lacks are named
// when the user opens the form, not before the login.
void loadQuietly(const Fills &lists);

// Rewrites the list: every entry on a line of its own, UTF-8 without a byte order mark. Throws AppError
// naming the file when it cannot be written.
void write(const QString &fileName, const QStringList &entries);

} // namespace ItemLists
