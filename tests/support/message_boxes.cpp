/*
 * A 20 ms timer looks through the top-level windows, also while a box runs its own event loop.
 */
#include "support/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxes::MessageBoxes(QMessageBox::StandardButton answer) : m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::poll);
    m_timer.start(20);
}

void MessageBoxes::poll()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible() || box->property("vpAnswered").toBool())
            continue;
        // Marked before the queued click, so the next poll does not record the box twice.
        box->setProperty("vpAnswered", true);
        m_texts << box->text();
        QAbstractButton *button = box->button(m_answer);
        // A box without the wanted button gets its first one.
        if (!button)
            button = box->buttons().value(0);
        QTimer::singleShot(0, button, &QAbstractButton::click);
    }
}
