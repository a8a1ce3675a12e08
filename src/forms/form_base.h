// What every task form shares: the title panel, stay-on-top, modal and modeless showing, and the
// activation signal for the user coming back from another window.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QSize>

#include <initializer_list>

class QKeyEvent;
class QLabel;
class QLayout;
class QVBoxLayout;

// Every form is built in the same steps, each a member function of its own: buildControls() (the named
// controls), buildLayout(), connectHandlers(), then FormCreate() (the state it opens in). The form's
// constructor calls build(), which runs them in this order. Forms that reload when the user comes back
// connect userActivated to their FormActivate().
class FormBase : public QDialog
{
    Q_OBJECT
public:
    enum Option { OnTop = 1, FixedSize = 2, CloseOnly = 4 };

    // What a form opens with. Texts are UTF-8.
    struct Shape
    {
        const char *name;                 // object name, after the form variable: "Form16"
        const char *caption = nullptr;    // the form's own window caption (the opener may set another)
        const char *titlePanel = nullptr; // object name of the caption panel across the top ("Panel4"), if any
        const char *title = nullptr;      // its caption, where the form sets its own
        QSize size = {};                  // the opening size (none: as the layout asks)
        int options = 0;                  // Option flags
    };

    explicit FormBase(const Shape &shape, QWidget *parent = nullptr);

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
    // The adopted windows among these that outlive this form go back to being windows of their own; one
    // that was open stays open. For the form's close and its end.
    void releaseAdopted(std::initializer_list<QWidget *> windows);

    static bool isEnter(const QKeyEvent *event);

    // Called when one of the form's own modal dialogs closes (see userActivated).
    void ownDialogClosed();

signals:
    // The user came back to this window from another window. Not emitted when one of the form's own
    // message boxes or dialogs closes.
    void userActivated();

protected:
    virtual void buildControls() {}
    virtual void buildLayout() {}
    virtual void connectHandlers() {}
    virtual void FormCreate() {}
    // The steps above in order, FormCreate guarded: a failing statement shows the error dialog and the form
    // still opens. The last call of every form's constructor.
    void build();

    // The form's own layout: the title panel (where the form has one), then each row top to bottom with its
    // stretch: stackRows({{GroupBox1}, {DBGrid1, 1}}).
    struct Row
    {
        Row(QWidget *widget, int stretch = 0) : widget(widget), stretch(stretch) {}
        Row(QLayout *layout, int stretch = 0) : layout(layout), stretch(stretch) {}
        QWidget *widget = nullptr;
        QLayout *layout = nullptr;
        int stretch;
    };
    QVBoxLayout *stackRows(std::initializer_list<Row> rows);

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_titlePanel = nullptr;
    QElapsedTimer m_ownDialogClosed;
};
