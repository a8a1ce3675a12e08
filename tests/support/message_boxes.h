// Answers the message boxes a form shows and remembers their texts, so a test can drive a form that
// asks or warns.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

class MessageBoxes : public QObject
{
    Q_OBJECT
public:
    // answer: the button pressed on every box (Ok for notices, Yes or No for questions).
    explicit MessageBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok);

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
    const QStringList &texts() const { return m_texts; }
    QString last() const { return m_texts.isEmpty() ? QString() : m_texts.last(); }
    void clear() { m_texts.clear(); }

private:
    void poll();

    QTimer m_timer;
    QMessageBox::StandardButton m_answer;
    QStringList m_texts;
};
