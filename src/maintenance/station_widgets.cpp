/*
 * Draws and drives the small widgets of a station. StatusLamp derives its colour, its accessible
 * text and its painting from one state, changed through setState; StationIcon shows a picture its
 * caller has already loaded and remembers the file name; RoomPanel turns a left click or a key
 * press into one clicked signal.
 */
#include "maintenance/station_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

StatusLamp::StatusLamp(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    setFixedSize(16, 16);
    // Called although the member already starts as InOrder, because the accessible description is
    // set only in setState.
    setState(State::InOrder);
}

QColor StatusLamp::color() const { return m_state == State::InOrder ? QColor(Qt::green) : QColor(Qt::red); }

QString StatusLamp::legend(State state)
{
    return state == State::InOrder ? QStringLiteral("Minden rendben működik")
                                   : QStringLiteral("Javítás szükséges, hibabejelentés készült");
}

void StatusLamp::setState(State state)
{
    m_state = state;
    setAccessibleDescription(legend(state));
    update();
}

void StatusLamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side for the outline: the 16 by 16 widget gives a 14 by 14
    // circle with its centre at (8, 8).
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QColor base = color();
    QRadialGradient body(r.center(), r.width() / 2);
    body.setColorAt(0, base.lighter(130));
    body.setColorAt(1, base.darker(140));
    p.setPen(QPen(base.darker(220), 1));
    p.setBrush(body);
    p.drawEllipse(r);
    // The reflection: a white glow in the upper left quarter.
    QRadialGradient shine(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.3);
    shine.setColorAt(0, QColor(255, 255, 255, 230));
    // Fully transparent at the edge, and the gradient continues with that colour, so filling the
    // whole circle brightens only the glow.
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(r);
}

StationIcon::StationIcon(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFixedSize(16, 16);
    // Scales pictures of other sizes to the fixed 16 by 16.
    setScaledContents(true);
}

void StationIcon::setIcon(const QString &fileName, const QPixmap &picture)
{
    m_fileName = fileName;
    setPixmap(picture);
    setAccessibleName(fileName);
}

RoomPanel::RoomPanel(const QString &objectName, const QString &labelName, const QString &caption, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(objectName);
    setFrameShape(QFrame::Box);
    // A frame takes no focus by default, and without it keyPressEvent would never see Space or
    // Enter.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(caption);
    m_label = new QLabel(caption, this);
    m_label->setObjectName(labelName);
    // Keeps Qt from guessing at rich text in captions such as "Egyéb->".
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = m_label->font();
    f.setBold(true);
    m_label->setFont(f);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_label);
    layout->addStretch(1);
}

void RoomPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the panel cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void RoomPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        // Not passed on, since a surrounding dialog could take Enter as a press of its default
        // button.
        return;
    }
    QFrame::keyPressEvent(event);
}
