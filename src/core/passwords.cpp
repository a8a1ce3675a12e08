/*
 * Hashes and checks passwords with libsodium, taking a stored text either as an Argon2id hash or
 * as clear text. isHash() decides which by the prefix alone, and replaceClearText() passes a new
 * hash together with the old text to a stored procedure. hash() and matches() call
 * SodiumLibrary::ensureReady() before their own libsodium work.
 */
#include "core/passwords.h"

#include "core/app_error.h"
#include "core/settings.h"
#include "core/sodium_library.h"
#include "core/sql.h"

#include <sodium.h>

namespace Passwords {

bool isHash(const QString &stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

QString hash(const QByteArray &password)
{
    SodiumLibrary::ensureReady();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.constData(), quint64(password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw AppError(QStringLiteral("A jelszó titkosítása nem sikerült (kevés a memória)."));
    return QString::fromLatin1(out);
}

bool matches(const QString &stored, const QByteArray &typed)
{
    SodiumLibrary::ensureReady();
    if (isHash(stored)) {
        const QByteArray h = stored.toLatin1();
        // The stored string carries its own salt and cost limits, so nothing else is needed to
        // verify it.
        return crypto_pwhash_str_verify(h.constData(), typed.constData(), quint64(typed.size())) == 0;
    }
    QByteArray clear = stored.toUtf8();
    // Sizes are compared first because sodium_memcmp reads the same number of bytes from both
    // sides.
    const bool same =
        clear.size() == typed.size() && sodium_memcmp(clear.constData(), typed.constData(), size_t(clear.size())) == 0;
    wipe(clear);
    return same;
}

void wipe(QByteArray &password)
{
    if (!password.isEmpty())
        sodium_memzero(password.data(), size_t(password.size()));
    password.clear();
}

void wipe(QString &password)
{
    // size() counts UTF-16 units of two bytes, so 8 units mean 16 bytes to zero.
    if (!password.isEmpty())
        sodium_memzero(password.data(), size_t(password.size()) * sizeof(QChar));
    password.clear();
}

// hash() runs before exec(), so if it throws, the procedure is not called.
void replaceClearText(const QString &user, const QString &clearText, const QByteArray &typed, QSqlDatabase db)
{
    Sql(QStringLiteral("CALL login_hash_clear_password(:puser, :pclear, :phash)"), db)
        .bind(QStringLiteral("puser"), user)
        .bind(QStringLiteral("pclear"), clearText)
        .bind(QStringLiteral("phash"), hash(typed))
        .exec();
}

bool upgradeClearText()
{
    return Settings::value(QStringLiteral("login"), QStringLiteral("legacy_passwords")) != QLatin1String("1");
}

} // namespace Passwords
