/*
 * Shows a frameless notice window that one object reuses: each showNotice() replaces the texts,
 * resizes the window and moves it to the bottom right of the primary screen. The user answers by
 * pressing on the notice, which emits clicked(), or by its close button, which hides it and emits
 * closed(). There is no timer here, so it stays up until something hides it.
 */
#include "app/popup_notifier.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

PopupNotifier::PopupNotifier(QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_title(new QLabel(this)),
      m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("PopupNotifier1"));
    setFrameShape(QFrame::Box);
    setStyleSheet(QStringLiteral("PopupNotifier { background: #ffffe1; border: 1px solid #b8a94f; }"));
    m_title->setTextFormat(Qt::PlainText);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    auto *close = new QToolButton(this);
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    close->setAccessibleName(QStringLiteral("Bezár"));
    connect(close, &QToolButton::clicked, this, [this] {
        hide();
        // Emitted for the button only; hiding the notice from code gives no closed().
        emit closed();
    });
    auto *top = new QHBoxLayout;
    top->addWidget(m_title, 1);
    top->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_text);
    // With the width fixed, longer text wraps and only the height grows.
    setFixedWidth(320);
    hide();
}

void PopupNotifier::showNotice(const QString &title, const QString &text)
{
    // Over a modal form the notice belongs to that form's window, which would otherwise block it.
    if (!windowHandle())
        create();
    // The native window has to exist by now, even before the first show, because a transient
    // parent is set between window handles.
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *owner = modal ? modal : parentWidget();
    if (owner && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
    m_title->setText(title);
    m_text->setText(text);
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The size must be final here. On an area of 1920 x 1040 at 0,0 a notice 80 high goes to x
        // = 1919 - 320 - 12 = 1587 and y = 1039 - 80 - 12 = 947.
        move(area.right() - width() - 12, area.bottom() - height() - 12);
    }
    show();
    raise();
}

QString PopupNotifier::title() const { return m_title->text(); }
QString PopupNotifier::text() const { return m_text->text(); }

// Presses on the two labels arrive here too, as plain labels pass them on to their parent; the
// close button keeps its own. The notice is not hidden by a press.
void PopupNotifier::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    emit clicked();
}
