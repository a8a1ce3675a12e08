// The rights of the program's shared database account (config.ini's [db] sql_user). Every workstation holds
// its password, so it gets what the forms need and no more: it reads and writes the rows of the program's
// tables, but of the users it may read the names, levels and password hashes and change only a password
// hash (the first login replaces a clear-text password by its hash); it cannot add a user, raise a level
// or change a table.
#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace ProgramAccount {

// Run as an administrator on the program's database (after the schema is up to date, so every table is
// there): every account named user, at whatever host, loses all its rights and gets the program's. Returns
// the accounts set ('user'@'host'); throws AppError when there is no such account or the server refuses.
QStringList grant(QSqlDatabase admin, const QString &user);

} // namespace ProgramAccount
