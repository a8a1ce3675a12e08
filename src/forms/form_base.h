// What every task form shares: the title panel, stay-on-top, modal and modeless showing, and the
// activation signal for the user coming back from another window.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QKeyEvent;
class QLabel;

class FormBase : public QDialog
{
    Q_OBJECT
public:
    explicit FormBase(QWidget *parent = nullptr);

    // The caption panel across the top of the form (objectName as the form names it, e.g. "Panel4");
    // nullptr for forms without one.
    QLabel *titlePanel() const { return m_titlePanel; }
    // What the opener does: the window caption, then the title panel's caption when the form has one.
    void setCaptions(const QString &caption, const QString &title);

    void setStayOnTop(bool onTop);

    int showModal();     // returns when the form closes
    void showModeless(); // shows, raises and focuses; returns at once

    // A modeless window opened from this (possibly modal) form: parented to it so the modal form does not
    // block it, still a window of its own.
    void adopt(QWidget *window);

    static bool isEnter(const QKeyEvent *event);

    // Called when one of the form's own modal dialogs closes (see userActivated).
    void ownDialogClosed();

signals:
    // The user came back to this window from another window. Not emitted when one of the form's own
    // message boxes or dialogs closes.
    void userActivated();

protected:
    QLabel *makeTitlePanel(const QString &objectName);
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_titlePanel = nullptr;
    QElapsedTimer m_ownDialogClosed;
};
