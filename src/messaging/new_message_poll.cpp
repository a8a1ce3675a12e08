/*
 * Turns timer ticks into periodic reads of the newest chat message, and reports through signals:
 * announce() for a new message to this workstation, failed() for the first error in a row of
 * failures.
 */
#include "messaging/new_message_poll.h"

#include "core/app_error.h"
#include "messaging/messages_data.h"

NewMessagePoll::NewMessagePoll(QString chatName, QObject *parent) : QObject(parent), m_chatName(std::move(chatName)) {}

void NewMessagePoll::tick()
{
    if (--m_countdown >= 0)
        return;
    m_countdown = 5;
    look();
}

// The receiver is compared in the program, exactly: the database's collation would take "kovács" for
// "Kovács".
void NewMessagePoll::look()
{
    std::optional<MessagesData::Message> newest;
    try {
        newest = MessagesData::newest();
    } catch (const AppError &e) {
        if (!m_failing)
            emit failed(e.text());
        m_failing = true;
        return;
    }
    m_failing = false;
    // An empty table gives a default message with id 0. That is not above m_lastAnnounced, which
    // starts at 1, so nothing is announced even if the chat name is empty too.
    const MessagesData::Message m = newest.value_or(MessagesData::Message());
    if (m.receiver != m_chatName || m.id <= m_lastAnnounced)
        return;
    m_lastAnnounced = m.id;
    emit announce(QStringLiteral("Új üzenet!"), QStringLiteral("Idő: ") + m.time + QStringLiteral("\r\nFeladó: ") +
                                                    m.sender + QStringLiteral("\r\nCímzett: ") + m.receiver +
                                                    QStringLiteral("\r\nÜzenet: ") + m.message);
}
