/*
 * Shows how far long work has come and lets the user stop it. The work calls update() again and
 * again and must stop once it returns false; the dialog stays hidden until the first call after
 * the half second, and the busy cursor lasts as long as the object.
 */
#include "forms/progress_window.h"

#include "forms/message_box.h"

#include <QApplication>

namespace {

constexpr int kShowProgressAfterMs = 500;
constexpr int kRepaintEveryMs = 50;

} // namespace

ProgressWindow::ProgressWindow(QWidget *form, qint64 rowCount, const QString &label, Label shown)
    : m_dialog(form), m_rowCount(rowCount), m_label(label), m_shown(shown)
{
    m_dialog.setWindowTitle(MessageBox::title());
    m_dialog.setLabelText(labelText(0));
    m_dialog.setCancelButtonText(QStringLiteral("Mégse"));
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setMinimumDuration(0);
    m_dialog.setMinimumWidth(360);
    // A count of 0, below 0 or from INT_MAX up gives the range 0 to 0, which Qt draws as a busy
    // bar; update() then sets no value.
    m_dialog.setRange(0, rowCount > 0 && rowCount < INT_MAX ? int(rowCount) : 0);
    m_dialog.hide(); // shown by update() when the work turns out to be long
    m_running.start();
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

ProgressWindow::~ProgressWindow() { QApplication::restoreOverrideCursor(); }

bool ProgressWindow::update(qint64 rowsDone)
{
    if (m_running.elapsed() < kShowProgressAfterMs)
        return true;
    if (m_repainted.isValid() && m_repainted.elapsed() < kRepaintEveryMs)
        return !m_dialog.wasCanceled();
    if (!m_dialog.isVisible())
        m_dialog.show();
    if (m_shown == Label::WithRowCounts)
        m_dialog.setLabelText(labelText(rowsDone));
    if (m_dialog.maximum() > 0)
        m_dialog.setValue(int(std::min(rowsDone, m_rowCount)));
    // Lets a click on "Mégse" arrive while the work holds this thread.
    QApplication::processEvents();
    m_repainted.start();
    return !m_dialog.wasCanceled();
}

QString ProgressWindow::labelText(qint64 rowsDone) const
{
    return m_shown == Label::WithRowCounts
               ? QStringLiteral("%1: %2 / %3 sor").arg(m_label).arg(rowsDone).arg(m_rowCount)
               : m_label;
}
