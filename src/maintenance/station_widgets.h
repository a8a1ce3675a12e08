// The pieces a station is drawn with on the floor plan: its round status lamp, its small icon, and the
// clickable panel of a room.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QWidget>

// A round lamp with a bright reflection; its state is its accessible description (the legend's text).
class StatusLamp : public QWidget
{
    Q_OBJECT
public:
    enum class State { InOrder, OpenFault };

    StatusLamp(const QString &objectName, QWidget *parent);

    void setState(State state); // lime or red, painted with the window's next paint
    State state() const { return m_state; }
    QColor color() const;

    // The legend's text for a state.
    static QString legend(State state);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    State m_state = State::InOrder;
};

// The icon beside a station, loaded from an icon file beside the executable.
class StationIcon : public QLabel
{
    Q_OBJECT
public:
    StationIcon(const QString &objectName, QWidget *parent);

    void setIcon(const QString &fileName, const QPixmap &picture);
    QString fileName() const { return m_fileName; } // "" until an icon was set

private:
    QString m_fileName;
};

// A room on the plan: a framed panel with a label named after the room's code. A click anywhere on it (or
// Space and Enter while it has the focus) chooses the room.
class RoomPanel : public QFrame
{
    Q_OBJECT
public:
    RoomPanel(const QString &objectName, const QString &labelName, const QString &caption, QWidget *parent);

    QLabel *label() const { return m_label; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_label;
};
