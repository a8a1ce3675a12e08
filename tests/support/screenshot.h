// Saves a window as PNG into $VP_SCREENSHOT_DIR when it is set, so a developer can look at a form that a
// test has driven into a given state (VP_SCREENSHOT_DIR=/tmp/shots ./test -R name).
#pragma once

#include <QString>

class QWidget;

namespace Screenshot {
void save(QWidget *window, const QString &name);
// Copies a printed PDF into $VP_SCREENSHOT_DIR as name + ".pdf" when it is set, to look at as PNG.
void keepPdf(const QString &pdf, const QString &name);
} // namespace Screenshot
