// HTTP GET for update files and dashboard pictures: bounded waits, no redirects, nothing half-written.
#pragma once

#include <QByteArray>
#include <QString>

namespace Http {

// GET url. With a status from 100 to 299: writes the body to fileName and returns fileName (toFile), or
// returns the body as text (!toFile). Any other status or a failed request returns "" and writes nothing;
// the file appears only complete (written under a temporary name, renamed at the end).
QString HttpGet(const QString &url, bool toFile, const QString &fileName);

// The body of a GET that completed, whatever its status (pictures: a page that is not a picture simply
// does not decode); empty when the request failed.
QByteArray fetch(const QString &url);

} // namespace Http
