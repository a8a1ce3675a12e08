/*
 * Polls every 20 ms until the form's save dialog is visible, then answers it once. answer returns
 * at once, so call it before the code that opens the dialog if that code blocks until the dialog
 * closes.
 */
#include "support/save_dialog.h"

#include "support/form_controls.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace SaveDialog {

void answer(QWidget *form, const QString &fileName)
{
    auto *poll = new QTimer(form);
    QObject::connect(poll, &QTimer::timeout, form, [form, poll, fileName] {
        auto *dialog = form->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        if (!dialog || !dialog->isVisible())
            return;
        // The polling ends before the dialog is answered, so no later tick can answer it twice.
        poll->deleteLater();
        poll->stop();
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *name = FormControls::find<QLineEdit>(dialog, "fileNameEdit");
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll->start(20);
}

} // namespace SaveDialog
