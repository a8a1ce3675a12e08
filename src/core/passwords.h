// Users' passwords: argon2id hashes, the exact check, and the upgrade of clear-text rows.
#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace Passwords {

// An argon2id hash as crypto_pwhash_str writes it ("$argon2id$...").
bool isHash(const QString &stored);

QString hash(const QByteArray &password);

// The typed password against the stored value: a hash is verified, a clear-text value is compared
// exactly, character for character (case and trailing blanks count).
bool matches(const QString &stored, const QByteArray &typed);

// Overwrites the bytes of a password once it is no longer needed.
void wipe(QByteArray &password);
void wipe(QString &password);

// The first login of a user whose row still holds clear text: stores the hash of typed in its place, through
// the procedure the administrator's migration made (the program's account may not change `login` itself).
// The procedure changes the row only while it still holds exactly clearText, so a row that meanwhile got a
// hash, or another password, stays as it is. Throws AppError when the database refuses.
void replaceClearText(const QString &user, const QString &clearText, const QByteArray &typed,
                      QSqlDatabase db = QSqlDatabase());

// Clear-text rows are accepted and replaced by their hash at login, unless config.ini
// [login] legacy_passwords=1 says older workstations, which compare clear text, still share the database.
bool upgradeClearText();

} // namespace Passwords
