// The rights of the program's shared database account (config.ini's [db] sql_user). Every workstation holds
// its password, so it gets what the forms need and no more: it reads and writes the rows of the program's
// tables, but of the users it may only read the names, levels and password hashes; the first login's
// replacing of a clear-text password by its hash goes through a procedure that checks what it is given. It
// cannot add a user, change a password or a level, or change a table.
#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace ProgramAccount {

// Run as an administrator on the program's database (after the schema is up to date, so every table is
// there): every account named user, at whatever host, loses all its rights and gets the program's. Returns
// the accounts set ('user'@'host'); throws AppError when there is no such account or the server refuses.
QStringList grant(QSqlDatabase admin, const QString &user);

} // namespace ProgramAccount
