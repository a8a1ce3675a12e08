// HTTP GET for update files and dashboard pictures: bounded waits, bounded bodies, no redirects, nothing
// half-written. These block the calling thread; pictures for a window come through Http::Download.
#pragma once

#include "net/http_transfer.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace Http {

// The most HttpGet takes unless its caller says less (update files).
constexpr qint64 kFileBytes = 512 * 1024 * 1024;

// GET url. With a status from 100 to 299: writes the body to fileName and returns fileName (toFile), or
// returns the body as text (!toFile). Any other status, a failed request, one past the deadline or a body
// over maxBytes returns "" and writes nothing; the file appears only complete (written under a temporary
// name, renamed at the end). The request ends within kDeadlineSeconds, and by deadline when that comes first;
// with no time left it is not made.
QString HttpGet(const QString &url, bool toFile, const QString &fileName, qint64 maxBytes = kFileBytes,
                QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

// The body of a GET that completed, whatever its status (pictures: a page that is not a picture simply
// does not decode); empty when the request failed, ran past the deadline or the body was over maxBytes.
QByteArray fetch(const QString &url, qint64 maxBytes = kPictureBytes);

} // namespace Http
