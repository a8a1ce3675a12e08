// The control panel's look at the newest message: on every sixth tick of its one-second timer it reads the
// newest message of the whole table and announces it when it is addressed to this workstation and newer than
// the last one announced.
#pragma once

#include <QObject>
#include <QString>

class NewMessagePoll : public QObject
{
    Q_OBJECT
public:
    // chatName: config.ini's CHAT/username as it stood at start-up; a name registered later is announced
    // after the next start.
    explicit NewMessagePoll(QString chatName, QObject *parent = nullptr);

    // One tick: the countdown goes down by one, and when it drops below 0 the newest message is read and the
    // countdown starts again at 5.
    void tick();

    int countdown() const { return m_countdown; }
    // Starts at 1 on every start of the program: message 1 is never announced, and after a restart the newest
    // message is announced again.
    qint64 lastAnnounced() const { return m_lastAnnounced; }

signals:
    void announce(const QString &title, const QString &text);
    // A read failed. Said once while the failures last; the ticks go on, and a good read ends the failure.
    void failed(const QString &error);

private:
    void look();

    QString m_chatName;
    qint64 m_lastAnnounced = 1;
    int m_countdown = 5;
    bool m_failing = false;
};
