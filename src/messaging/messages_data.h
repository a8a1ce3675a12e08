// The messenger's statements: chat names (chatuser) and messages (chatdb).
#pragma once

#include "core/sql.h"

#include <optional>

namespace MessagesData {

// The registered names but the own one, by name.
Sql otherUsers(const QString &ownName);
// Every message, newest first (time, sender, delim, receiver, message).
Sql messages(QSqlDatabase db = QSqlDatabase());

struct Message
{
    qint64 id = 0;
    QString time;
    QString sender;
    QString receiver;
    QString message;
};
// The newest message of the whole table; none when it is empty. db: the connection the poll reads on.
std::optional<Message> newest(QSqlDatabase db = QSqlDatabase());

// Stores a message as given; the database assigns its id.
void send(const QString &time, const QString &sender, const QString &receiver, const QString &message);

// Registers the name with "N", in one statement, unless a name the database takes as the same is registered
// already (letter case, accents and trailing blanks aside, as the receiver lists compare names): false then,
// and nothing is stored.
bool registerName(const QString &name);
// The registered name the database takes as the same as this one, as it is stored; empty when there is none.
QString registeredAs(const QString &name);
// Deletes the rows holding exactly this name; names the collation takes as equal ("kovács") stay.
void deleteName(const QString &name);
// "Y" while connected, "N" otherwise, on the rows holding exactly this name.
void setActive(const QString &name, const QString &active);

} // namespace MessagesData
