// What every task form shares: the title panel, stay-on-top, modal and modeless showing, and the
// activation signal for the user coming back from another window.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QSize>

class QKeyEvent;
class QLabel;

// What a form opens with. Texts are UTF-8.
struct FormShape
{
    const char *name;                 // object name, after the form variable: "Form16"
    const char *caption = nullptr;    // the form's own window caption (the opener may set another)
    const char *titlePanel = nullptr; // object name of the caption panel across the top ("Panel4"), if any
    const char *title = nullptr;      // its caption, where the form sets its own
    bool stayOnTop = false;
    QSize size = {};            // the opening size (none: as the layout asks)
    bool fixedSize = false;     // the user cannot resize it
    bool minimizeButton = true; // false: a close button only
};

// Every form is laid out in the same steps, each a member function of its own, called in this order from
// the constructor: buildControls() (the named controls), buildLayout(), connectHandlers(), then
// FormCreate() (the state it opens in, guarded). Forms that reload when the user comes back connect
// userActivated to their FormActivate().
class FormBase : public QDialog
{
    Q_OBJECT
public:
    explicit FormBase(const FormShape &shape, QWidget *parent = nullptr);

    // The caption panel across the top of the form (objectName as the form names it, e.g. "Panel4");
    // nullptr for forms without one.
    QLabel *titlePanel() const { return m_titlePanel; }
    // What the opener does: the window caption, then the title panel's caption when the form has one.
    void setCaptions(const QString &caption, const QString &title);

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
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_titlePanel = nullptr;
    QElapsedTimer m_ownDialogClosed;
};
