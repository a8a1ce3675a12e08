#include "forms/form_base.h"

#include "forms/guarded.h"
#include "forms/help_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A form's own modal dialog (message box, file or print dialog) gives the activation back to the form when
// it closes. The window system reports that activation a moment later, when the dialog may already be
// gone, so the form remembers when its dialog closed and treats an activation right after it as the
// dialog's, not the user's. Task forms opened from a form count as other windows.
constexpr int kOwnDialogGraceMs = 500;

class ActivationWatcher : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->isModal()) {
                // A popup left by the dialog (the file dialog's name completion, when Enter took the typed
                // name) would stay the application's popup and swallow the next click on the form. Nothing
                // outside a modal dialog can have opened one.
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
                if (!qobject_cast<FormBase *>(w))
                    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                        if (auto *form = qobject_cast<FormBase *>(p)) {
                            form->ownDialogClosed();
                            break;
                        }
            }
        }
        return false;
    }
};

void installWatcher()
{
    static ActivationWatcher *watcher = nullptr;
    if (!watcher) {
        watcher = new ActivationWatcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

// The caption panel across the top of a form.
QLabel *newTitlePanel(const QString &objectName, QWidget *form)
{
    auto *panel = new QLabel(form);
    panel->setObjectName(objectName);
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setMinimumHeight(36);
    QFont f = panel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.35);
    panel->setFont(f);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f5d8a, stop:1 #1d3f63);"
                       " color: white; border: 1px solid #16324f; padding: 4px; }"));
    return panel;
}

} // namespace

FormBase::FormBase(const Shape &shape, QWidget *parent) : QDialog(parent)
{
    installWatcher();
    setObjectName(QString::fromLatin1(shape.name));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!(shape.options & CloseOnly))
        flags |= Qt::WindowMinimizeButtonHint;
    if (shape.options & OnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);
    if (shape.caption)
        setWindowTitle(QString::fromUtf8(shape.caption));
    if (shape.titlePanel)
        m_titlePanel = newTitlePanel(QString::fromLatin1(shape.titlePanel), this);
    if (shape.title)
        setCaptions(windowTitle(), QString::fromUtf8(shape.title));
    if (shape.options & FixedSize)
        setFixedSize(shape.size);
    else if (shape.size.isValid())
        resize(shape.size);
}

void FormBase::build()
{
    buildControls();
    buildLayout();
    connectHandlers();
    Guard::run(this, [this] { FormCreate(); });
}

QVBoxLayout *FormBase::stackRows(std::initializer_list<Row> rows)
{
    auto *layout = new QVBoxLayout(this);
    if (m_titlePanel)
        layout->addWidget(m_titlePanel);
    for (const Row &row : rows) {
        if (row.widget)
            layout->addWidget(row.widget, row.stretch);
        else
            layout->addLayout(row.layout, row.stretch);
    }
    return layout;
}

void FormBase::setCaptions(const QString &caption, const QString &title)
{
    setWindowTitle(caption);
    if (m_titlePanel && !title.isNull())
        m_titlePanel->setText(title);
}

void FormBase::ownDialogClosed() { m_ownDialogClosed.start(); }

int FormBase::showModal() { return exec(); }

void FormBase::showModeless()
{
    show();
    raise();
    activateWindow();
}

void FormBase::adopt(QWidget *window)
{
    const Qt::WindowFlags flags = window->windowFlags();
    window->setParent(this);
    window->setWindowFlags(flags | Qt::Window);
}

void FormBase::releaseAdopted(std::initializer_list<QWidget *> windows)
{
    for (QWidget *window : windows) {
        if (!window || window->parentWidget() != this)
            continue;
        const bool wasVisible = window->isVisible();
        const Qt::WindowFlags flags = window->windowFlags();
        window->setParent(nullptr);
        window->setWindowFlags(flags);
        if (wasVisible)
            window->show();
    }
}

bool FormBase::isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool FormBase::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool fromOwnDialog = m_ownDialogClosed.isValid() && m_ownDialogClosed.elapsed() < kOwnDialogGraceMs;
        m_ownDialogClosed.invalidate();
        if (!fromOwnDialog)
            emit userActivated();
    }
    return QDialog::event(event);
}

void FormBase::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the form's page of the staff guide. A form closes by its close button or its own buttons, never
    // by Escape. Enter belongs to the control that has the focus, never to a "default" button: on a button it
    // presses that button, as Space does.
    if (event->key() == Qt::Key_F1) {
        HelpWindow::openFor(this);
        return;
    }
    if (isEnter(event)) {
        auto *button = qobject_cast<QPushButton *>(focusWidget());
        if (button && button->isEnabled() && !event->isAutoRepeat())
            button->animateClick();
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormBase::showEvent(QShowEvent *event)
{
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    QDialog::showEvent(event);
}
