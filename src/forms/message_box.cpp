#include "forms/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {
int run(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
        const QString &caption = MessageBox::title())
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("MessageBox"));
    return box.exec();
}
} // namespace

namespace MessageBox {

QString title()
{
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Veltamar Kft. - Vezérlőpult") : name;
}

void show(QWidget *parent, const QString &text) { run(parent, QMessageBox::NoIcon, text, QMessageBox::Ok); }

void error(QWidget *parent, const QString &text) { run(parent, QMessageBox::Critical, text, QMessageBox::Ok); }

bool confirm(QWidget *parent, const QString &text)
{
    return run(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool confirm(QWidget *parent, const QString &text, const QString &caption)
{
    return run(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, caption) == QMessageBox::Yes;
}

} // namespace MessageBox
