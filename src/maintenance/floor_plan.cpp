/*
 * Draws the building and places a control, a status lamp and an icon on it for each station of
 * Stations::all(). The constructor makes them once through addStation(), which files them in
 * m_parts under the station's address, where lamp(), icon() and control() find them. A click on a
 * control leaves as stationClicked() with that same address.
 */
#include "maintenance/floor_plan.h"

#include "maintenance/station_widgets.h"

#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr QSize kPlanSize(900, 620);

} // namespace

FloorPlan::FloorPlan(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Image3"));
    setAccessibleName(QStringLiteral("Alaprajz"));
    // The stations' places and the drawing in paintEvent() are in fixed pixels, so the plan has
    // one size and does not stretch.
    setFixedSize(kPlanSize);
    // Rooms first, so the stations inside them stay on top and can be clicked.
    for (const Stations::Station &s : Stations::all())
        if (s.control == Stations::Control::RoomPanel)
            addStation(s);
    for (const Stations::Station &s : Stations::all())
        if (s.control != Stations::Control::RoomPanel)
            addStation(s);
}

QSize FloorPlan::sizeHint() const { return kPlanSize; }

void FloorPlan::addStation(const Stations::Station &s)
{
    const QString name = QString::fromUtf8(s.name);
    const QString caption = QString::fromUtf8(s.caption);
    QWidget *control = nullptr;
    QPoint lampAt;
    switch (s.control) {
    case Stations::Control::SpeedButton:
    case Stations::Control::OfficeButton: {
        QAbstractButton *button = nullptr;
        if (s.control == Stations::Control::SpeedButton) {
            auto *speed = new QToolButton(this);
            speed->setAutoRaise(false);
            button = speed;
        } else {
            button = new QPushButton(this);
        }
        button->setObjectName(QString::fromLatin1(s.widget));
        button->setText(caption);
        button->setAccessibleName(caption);
        // The captured reference is to the element of the station table, not to a local copy, so
        // it holds as long as the table does.
        connect(button, &QAbstractButton::clicked, this, [this, &s] { emit stationClicked(&s); });
        control = button;
        // The lamp stands just right of the button, centred for a height of 16: a button at (100,
        // 50), 80 by 30, has its top right at (179, 50) and its lamp at (183, 57).
        lampAt = s.place.topRight() + QPoint(4, (s.place.height() - 16) / 2);
        break;
    }
    case Stations::Control::RoomPanel: {
        auto *panel = new RoomPanel(QString::fromLatin1(s.widget), QString::fromLatin1(s.code), caption, this);
        connect(panel, &RoomPanel::clicked, this, [this, &s] { emit stationClicked(&s); });
        control = panel;
        // A room's lamp lies inside its lower right corner, with the icon 20 pixels further right.
        lampAt = s.place.bottomRight() - QPoint(40, 22);
        break;
    }
    }
    control->setGeometry(s.place);
    control->setToolTip(name);
    control->setAccessibleDescription(name);
    auto *lamp = new StatusLamp(QString::fromLatin1(s.lamp), this);
    lamp->move(lampAt);
    lamp->setAccessibleName(name);
    auto *icon = new StationIcon(QString::fromLatin1(s.icon), this);
    icon->move(lampAt + QPoint(20, 0));
    if (s.hidden) {
        control->hide();
        lamp->hide();
    }
    // Hidden stations are filed too, so a lookup returns their widgets as well.
    m_parts.insert(&s, {control, lamp, icon});
}

// The key is the address: a copy of a station is not found, and value() then gives null pointers.
StatusLamp *FloorPlan::lamp(const Stations::Station &station) const { return m_parts.value(&station).lamp; }
StationIcon *FloorPlan::icon(const Stations::Station &station) const { return m_parts.value(&station).icon; }
QWidget *FloorPlan::control(const Stations::Station &station) const { return m_parts.value(&station).control; }

// The building's outline, the corridor between the hall and the rooms, and the slaughter line's track.
void FloorPlan::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf4, 0xf1, 0xe8));
    p.setRenderHint(QPainter::Antialiasing);
    // Outer walls.
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 4));
    p.setBrush(QColor(0xfb, 0xfb, 0xf7));
    p.drawRect(QRect(10, 10, 880, 430));
    // This fill covers a piece of the first rectangle's lower edge at y 440.
    p.drawRect(QRect(595, 385, 135, 205));
    // The yard.
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 2, Qt::DashLine));
    p.setBrush(QColor(0xe4, 0xe8, 0xdc));
    p.drawRect(QRect(10, 445, 580, 165));
    // The slaughter line: from the stabbing through the scalding, the finishing and the cutting.
    p.setPen(QPen(QColor(0x3a, 0x6e, 0xa5), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPoint(60, 238), QPoint(568, 238));
    p.drawLine(QPoint(568, 238), QPoint(568, 380));
    p.setPen(QPen(QColor(0x3a, 0x6e, 0xa5), 1, Qt::DotLine));
    // Thirteen circles, from x 80 to x 560, short of the turn at 568.
    for (int x = 80; x < 568; x += 40)
        p.drawEllipse(QPoint(x, 238), 3, 3);
}
