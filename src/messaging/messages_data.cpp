/*
 * Runs the messenger's SQL on the tables chatuser and chatdb, with names and texts bound as
 * parameters. otherUsers() and messages() return a statement that has already run, and the caller
 * steps through it with next(); newest() fetches its single row itself. registerName() and
 * registeredAs() compare names as the collation does, while deleteName() and setActive() also
 * require equal bytes.
 */
#include "messaging/messages_data.h"

namespace MessagesData {

Sql otherUsers(const QString &ownName)
{
    Sql q(QStringLiteral("SELECT user FROM chatuser WHERE user<>:nchatuser ORDER BY user ASC"));
    q.bind(QStringLiteral("nchatuser"), ownName).exec();
    return q;
}

Sql messages(QSqlDatabase db)
{
    Sql q(QStringLiteral("SELECT time,sender,delim,receiver,message FROM chatdb  ORDER BY id DESC"), db);
    q.exec();
    return q;
}

// The highest id counts as the newest, not the time text. An empty table gives nullopt, so a
// caller has to check before using the message.
std::optional<Message> newest(QSqlDatabase db)
{
    Sql q(QStringLiteral("SELECT id,time,sender,delim,receiver,message FROM chatdb  ORDER BY id DESC LIMIT 1"), db);
    q.exec();
    if (!q.next())
        return std::nullopt;
    return Message{q.text(QStringLiteral("id")).toLongLong(), q.text(QStringLiteral("time")),
                   q.text(QStringLiteral("sender")), q.text(QStringLiteral("receiver")),
                   q.text(QStringLiteral("message"))};
}

void send(const QString &time, const QString &sender, const QString &receiver, const QString &message)
{
    Sql(QStringLiteral("INSERT INTO chatdb (time, sender, delim, receiver, message) "
                       "VALUES (:ptime, :psender, :pdelim, :preceiver, :pmessage)"))
        .bind(QStringLiteral("ptime"), time)
        .bind(QStringLiteral("psender"), sender)
        .bind(QStringLiteral("pdelim"), QStringLiteral("=>"))
        .bind(QStringLiteral("preceiver"), receiver)
        .bind(QStringLiteral("pmessage"), message)
        .exec();
}

bool registerName(const QString &name)
{
    // The SELECT yields one row or none, so the check and the insert are one statement. With
    // "Kovács" stored, registering "kovács" finds an existing row, selects nothing, affects 0 rows
    // and returns false.
    Sql q(QStringLiteral("INSERT INTO chatuser (user, active) SELECT :puser, :pactive FROM DUAL "
                         "WHERE NOT EXISTS (SELECT 1 FROM chatuser WHERE user = :pexisting)"));
    q.bind(QStringLiteral("puser"), name)
        .bind(QStringLiteral("pactive"), QStringLiteral("N"))
        .bind(QStringLiteral("pexisting"), name)
        .exec();
    return q.rowsAffected() == 1;
}

QString registeredAs(const QString &name)
{
    // Compares by collation on purpose: asked for "kovács", it returns the stored spelling
    // "Kovács".
    return Sql::scalar(QStringLiteral("SELECT user FROM chatuser WHERE user = :puser ORDER BY ID LIMIT 1"),
                       {{QStringLiteral("puser"), name}});
}

// The column's collation ignores letter case, accents and trailing blanks; the bytes decide which rows are
// this workstation's name.
void deleteName(const QString &name)
{
    Sql(QStringLiteral(
            "DELETE FROM chatuser WHERE user=:userdelete AND CAST(user AS BINARY) = CAST(:pexact AS BINARY)"))
        .bind(QStringLiteral("userdelete"), name)
        .bind(QStringLiteral("pexact"), name)
        .exec();
}

void setActive(const QString &name, const QString &active)
{
    Sql(QStringLiteral("UPDATE chatuser SET active = :pactive WHERE user= :puser AND "
                       "CAST(user AS BINARY) = CAST(:pexact AS BINARY)"))
        .bind(QStringLiteral("pactive"), active)
        .bind(QStringLiteral("puser"), name)
        .bind(QStringLiteral("pexact"), name)
        .exec();
}

} // namespace MessagesData
