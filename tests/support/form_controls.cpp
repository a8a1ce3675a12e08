#include "support/form_controls.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest>

namespace FormControls {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void returnFromAnotherWindow(QWidget *window)
{
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    // longer than a form waits after its own dialog closed before it counts an activation as the user's
    QTest::qWait(600);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

void answerSaveDialog(QWidget *form, const QString &fileName)
{
    auto *poll = new QTimer(form);
    QObject::connect(poll, &QTimer::timeout, form, [form, poll, fileName] {
        auto *dialog = form->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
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

} // namespace FormControls
