/*
 * Draws a clock face from the current time at every repaint, which a timer asks for once a second.
 * No time is stored, so a late tick cannot make the clock drift.
 */
#include "app/analog_clock.h"

#include <QPainter>
#include <QTime>

AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent)
{
    connect(&m_tick, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_tick.start(1000);
    setAccessibleName(QStringLiteral("Óra"));
}

void AnalogClock::paintEvent(QPaintEvent *)
{
    const QTime now = QTime::currentTime();
    const int side = std::min(width(), height());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(width() / 2.0, height() / 2.0);
    // The face is drawn in a square of 200 units around the centre; at a side of 180 pixels the
    // scale is 0.9.
    p.scale(side / 200.0, side / 200.0);

    p.setPen(QPen(QColor(0x1d, 0x3f, 0x63), 4));
    p.setBrush(QColor(0xfb, 0xfc, 0xfe));
    p.drawEllipse(QPointF(0, 0), 94, 94);
    for (int i = 0; i < 60; ++i) {
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), i % 5 == 0 ? 4 : 1.5));
        p.drawLine(QPointF(0, i % 5 == 0 ? -74 : -82), QPointF(0, -88));
        // Sixty turns of 6 degrees make a full circle, so the hands start upright again.
        p.rotate(6.0);
    }
    const auto hand = [&p](double angle, double length, double width, const QColor &color) {
        p.save();
        p.rotate(angle);
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 12), QPointF(0, -length));
        p.restore();
    };
    // At 15:30 this gives 30 * (3 + 0.5) = 105 degrees, halfway between three and four.
    hand(30.0 * ((now.hour() % 12) + now.minute() / 60.0), 50, 7, QColor(0x1d, 0x3f, 0x63));
    hand(6.0 * (now.minute() + now.second() / 60.0), 74, 5, QColor(0x1d, 0x3f, 0x63));
    hand(6.0 * now.second(), 80, 2, QColor(0xc0, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x30, 0x30));
    p.drawEllipse(QPointF(0, 0), 5, 5);
}
