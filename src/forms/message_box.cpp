#include "forms/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A window manager writes the title in bold beside the window's icon and buttons (each about two lines of the
// title's font wide) and shortens a title it has no room for ("Veltamar...zérlőpult"): the box is made wide
// enough for its whole title, which Qt ends with the program's name where the caption is another.
void makeRoomForTitle(QMessageBox &box)
{
    QString title = box.windowTitle();
    const QString program = QApplication::applicationDisplayName();
    if (!program.isEmpty() && !title.endsWith(program))
        title += QStringLiteral(" \u2014 ") + program;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int room = metrics.horizontalAdvance(title) + 4 * 2 * metrics.height();
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(room, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

int run(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
        const QString &caption = MessageBox::title())
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("MessageBox"));
    makeRoomForTitle(box);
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
