/*
 * Arms a 20 ms timer that waits for the form's save dialog and then types into it or rejects it.
 * The call itself does not wait, so it belongs before the step that opens the dialog.
 */
#include "support/save_dialogs.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace SaveDialogs {

void answer(QWidget *form, const QString &fileName)
{
    auto *poll = new QTimer(form);
    QObject::connect(poll, &QTimer::timeout, form, [form, poll, fileName] {
        auto *dialog = form->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        // deleteLater, because this code runs inside the timer's own signal.
        poll->deleteLater();
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setText(fileName);
        QTest::keyClick(name, Qt::Key_Return);
    });
    poll->start(20);
}

} // namespace SaveDialogs
