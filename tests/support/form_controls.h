// What a form test does with the form's controls and files: find a control by its object name (the test
// program stops at once when it is not there, naming it) and write a fixture file.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace FormControls {

// Stops the test program: "no TYPE named NAME in the parent's class and name".
[[noreturn]] void missing(const QObject *parent, const char *type, const QString &name);

// The child of parent (a form, a dialog, a window a form opened) of type T with the object name; with no
// name, the first child of type T.
template <typename T>
T *find(const QObject *parent, const QString &name = QString())
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        missing(parent, T::staticMetaObject.className(), name);
    return found;
}
template <typename T>
T *find(const QObject *parent, const char *name)
{
    return find<T>(parent, QString::fromLatin1(name));
}

// Types text into the widget a key at a time, as a keyboard does (accented letters included).
void type(QWidget *widget, const QString &text);

// Writes bytes to path, replacing what was there; the test program stops when it cannot.
void writeFile(const QString &path, const QByteArray &bytes);

// The user goes to another window and comes back to this one, as forms that reload on activation need.
void returnFromAnotherWindow(QWidget *window);

// The name assistive technology reads for the widget, asked through QAccessible as a screen reader asks.
QString accessibleName(QWidget *widget);

// The items a drop-down offers, in its order.
QStringList items(const QComboBox *box);

} // namespace FormControls
