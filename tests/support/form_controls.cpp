/*
 * Stands in for the user's hands on a form: typing, switching windows, reading what a control
 * shows. No state is kept between calls. A failed lookup or file write ends the process through
 * qFatal, while a window that never becomes active fails only the current test.
 */
#include "support/form_controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QWidget>
#include <QtTest>

namespace FormControls {

// qFatal does not return, so find() never hands its caller a null pointer.
void missing(const QObject *parent, const char *type, const QString &name)
{
    const QString what = name.isEmpty() ? QString::fromLatin1(type) : QStringLiteral("%1 named %2").arg(type, name);
    qFatal("no %s in %s \"%s\"", qPrintable(what), parent->metaObject()->className(), qPrintable(parent->objectName()));
}

void type(QWidget *widget, const QString &text)
{
    // Each QChar is one press and release; the text travels in the event, so no key code is
    // needed.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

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
    // On failure this returns at once, and the caller goes on.
    QTRY_VERIFY(other.isActiveWindow());
    // longer than a form waits after its own dialog closed before it counts an activation as the user's
    QTest::qWait(600);
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace FormControls
