#include "forms/form_base.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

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
            if (w->isWindow() && w->isModal() && !qobject_cast<FormBase *>(w))
                for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
                    if (auto *form = qobject_cast<FormBase *>(p)) {
                        form->ownDialogClosed();
                        break;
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

} // namespace

FormBase::FormBase(QWidget *parent) : QDialog(parent)
{
    installWatcher();
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(false);
}

void FormBase::setCaptions(const QString &caption, const QString &title)
{
    setWindowTitle(caption);
    if (m_titlePanel && !title.isNull())
        m_titlePanel->setText(title);
}

void FormBase::ownDialogClosed() { m_ownDialogClosed.start(); }

void FormBase::setStayOnTop(bool onTop) { setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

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

bool FormBase::isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QLabel *FormBase::makeTitlePanel(const QString &objectName)
{
    m_titlePanel = new QLabel(this);
    m_titlePanel->setObjectName(objectName);
    m_titlePanel->setAlignment(Qt::AlignCenter);
    m_titlePanel->setTextFormat(Qt::PlainText);
    m_titlePanel->setFrameShape(QFrame::Panel);
    m_titlePanel->setFrameShadow(QFrame::Raised);
    m_titlePanel->setMinimumHeight(36);
    QFont f = m_titlePanel->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.35);
    m_titlePanel->setFont(f);
    m_titlePanel->setAutoFillBackground(true);
    m_titlePanel->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2f5d8a, stop:1 #1d3f63);"
                       " color: white; border: 1px solid #16324f; padding: 4px; }"));
    return m_titlePanel;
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
    // A form closes by its close button or its own buttons, never by Escape; Enter belongs to the
    // control that has the focus, never to a "default" button.
    if (event->key() == Qt::Key_Escape || isEnter(event)) {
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
