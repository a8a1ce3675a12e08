/*
 * Checks a file against a detached libsodium signature, and makes, loads, stores and uses the
 * secret key that produces such signatures. verify() needs only the public key as Base64 text, the
 * form publicKey() returns. A SecretKey is filled by generate() or read() before it is written or
 * signs, and it keeps its bytes in memory from sodium_malloc() that it alone owns. Both signing
 * and checking map the whole file instead of copying it.
 */
#include "core/update_signature.h"

#include "core/app_error.h"
#include "core/sodium_library.h"

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace {

// A file's bytes, mapped read-only for as long as the object lives (an empty file is no bytes).
class MappedFile
{
public:
    explicit MappedFile(const QString &path) : m_file(path)
    {
        // A failed open or map leaves m_data null, which isOpen() reports.
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        m_size = m_file.size();
        // Mapping zero bytes fails, so an empty file points at m_empty and still counts as open,
        // with size 0.
        m_data = m_size == 0 ? &m_empty : m_file.map(0, m_size);
    }
    bool isOpen() const { return m_data != nullptr; }
    const unsigned char *data() const { return m_data; }
    unsigned long long size() const { return static_cast<unsigned long long>(m_size); }

private:
    // Owns the mapping: destroying the QFile ends it, so data() must not outlive this object.
    QFile m_file;
    qint64 m_size = 0;
    unsigned char m_empty = 0;
    const unsigned char *m_data = nullptr;
};

// The bytes of a small file when it holds exactly `bytes` bytes; empty otherwise.
QByteArray exactly(const QString &path, qint64 bytes)
{
    // The size is checked before reading, so a large file is never loaded. An empty result can
    // mean failure only because bytes is above zero.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != bytes)
        return QByteArray();
    const QByteArray data = f.read(bytes);
    return data.size() == bytes ? data : QByteArray();
}

} // namespace

namespace UpdateSignature {

Check verify(const QString &installer, const QString &signature, const QString &publicKey)
{
    // libsodium has to be initialised before its other functions are used. The checks after it run
    // from the key to the installer to the signature, and the first that fails is the one
    // reported.
    SodiumLibrary::ensureReady();
    if (publicKey.isEmpty())
        return Check::NoKey;
    // Without the abort option, characters outside Base64 would be skipped and a mistyped key
    // might still decode.
    const QByteArray::FromBase64Result key =
        QByteArray::fromBase64Encoding(publicKey.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The verify call takes no key length and reads a fixed 32 bytes, so a shorter key must not
    // reach it. exactly() does the same for the 64 bytes of the signature.
    if (!key || key.decoded.size() != qsizetype(crypto_sign_PUBLICKEYBYTES))
        return Check::BadKey;
    const MappedFile bytes(installer);
    if (!bytes.isOpen())
        return Check::NoInstaller;
    const QByteArray sig = exactly(signature, crypto_sign_BYTES);
    if (sig.isEmpty())
        return Check::NoSignature;
    const bool good = crypto_sign_verify_detached(
                          reinterpret_cast<const unsigned char *>(sig.constData()), bytes.data(), bytes.size(),
                          reinterpret_cast<const unsigned char *>(key.decoded.constData())) == 0;
    return good ? Check::Good : Check::Mismatch;
}

QString reason(Check check)
{
    switch (check) {
    case Check::Good:
        return QString();
    case Check::NoKey:
        return QStringLiteral("a config.ini [update] public_key beállítása hiányzik");
    case Check::BadKey:
        return QStringLiteral("a config.ini [update] public_key beállítása nem érvényes kulcs");
    case Check::NoInstaller:
        return QStringLiteral("a telepítő nincs meg az Update mappában (a letöltése nem sikerült)");
    case Check::NoSignature:
        return QStringLiteral("a telepítő aláírása (.sig) hiányzik vagy hibás");
    case Check::Mismatch:
        return QStringLiteral("az aláírás nem ehhez a telepítőhöz vagy nem ezzel a kulccsal készült");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

SecretKey::SecretKey()
{
    SodiumLibrary::ensureReady();
    // The memory holds no key yet; generate() and read() fill it.
    m_bytes = static_cast<unsigned char *>(sodium_malloc(crypto_sign_SECRETKEYBYTES));
    if (!m_bytes)
        throw AppError(QStringLiteral("Nincs elég memória a kulcshoz."));
}

// The source gives up its pointer, so the bytes are freed once. A moved-from key can only be
// destroyed, as its other methods would pass a null pointer to libsodium.
SecretKey::SecretKey(SecretKey &&other) noexcept : m_bytes(other.m_bytes) { other.m_bytes = nullptr; }

SecretKey::~SecretKey()
{
    if (m_bytes)
        sodium_free(m_bytes); // wipes the bytes before freeing them
}

SecretKey SecretKey::generate()
{
    SecretKey key;
    // libsodium insists on writing the public half; it is dropped here because publicKey() gets it
    // from the secret key.
    unsigned char publicHalf[crypto_sign_PUBLICKEYBYTES];
    crypto_sign_keypair(publicHalf, key.m_bytes);
    return key;
}

SecretKey SecretKey::read(const QString &path)
{
    SecretKey key;
    QFile f(path);
    // Unbuffered keeps QFile from holding a copy of the key in a buffer of its own. If anything
    // below throws, the destructor of key frees what was read.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw AppError(QStringLiteral("A titkos kulcs nem olvasható: %1").arg(path), f.errorString());
    const bool whole =
        f.size() == crypto_sign_SECRETKEYBYTES &&
        f.read(reinterpret_cast<char *>(key.m_bytes), crypto_sign_SECRETKEYBYTES) == crypto_sign_SECRETKEYBYTES;
    // A key libsodium made holds its public half after the seed; anything else is no such key.
    unsigned char publicHalf[crypto_sign_PUBLICKEYBYTES];
    // The first 32 of the 64 bytes are the seed. The whole key is made again from it and compared,
    // so a file of the right size with other content is refused.
    unsigned char *again = static_cast<unsigned char *>(sodium_malloc(crypto_sign_SECRETKEYBYTES));
    // The order matters: a short read or a failed allocation stops the chain before libsodium
    // touches the memory.
    const bool valid = whole && again && crypto_sign_seed_keypair(publicHalf, again, key.m_bytes) == 0 &&
                       sodium_memcmp(again, key.m_bytes, crypto_sign_SECRETKEYBYTES) == 0;
    // No object owns this copy, so it is freed before the throw below.
    if (again)
        sodium_free(again);
    if (!valid)
        throw AppError(QStringLiteral("A fájl nem a frissítések titkos kulcsa: %1").arg(path));
    return key;
}

void SecretKey::write(const QString &path) const
{
    QFile f(path);
    // NewOnly makes creation fail when the file exists, so an existing key is never overwritten.
    // The permissions are given at creation, so the file is not first made with wider ones.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered,
                QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw AppError(f.exists() ? QStringLiteral("A fájl már létezik, nem írom felül: %1").arg(path)
                                  : QStringLiteral("A titkos kulcs nem írható: %1").arg(path),
                       f.exists() ? QString() : f.errorString());
    const bool written =
        f.write(reinterpret_cast<const char *>(m_bytes), crypto_sign_SECRETKEYBYTES) == crypto_sign_SECRETKEYBYTES;
    // Closing can itself fail, so the error is examined only afterwards.
    f.close();
    if (!written || f.error() != QFileDevice::NoError) {
        // A partial file would hold no usable key, and NewOnly would refuse the next attempt.
        QFile::remove(path);
        throw AppError(QStringLiteral("A titkos kulcs nem írható: %1").arg(path), f.errorString());
    }
}

QString SecretKey::publicKey() const
{
    unsigned char publicHalf[crypto_sign_PUBLICKEYBYTES];
    // The secret key already contains its public half, which is copied out: 32 bytes, 44
    // characters in Base64.
    crypto_sign_ed25519_sk_to_pk(publicHalf, m_bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(publicHalf), sizeof publicHalf).toBase64());
}

QByteArray SecretKey::sign(const QString &file) const
{
    const MappedFile bytes(file);
    if (!bytes.isOpen())
        throw AppError(QStringLiteral("A telepítő nem olvasható: %1").arg(file));
    // Raw bytes, not Base64, in exactly the length verify() demands of a signature file. The
    // length is fixed, so the call below passes nullptr where libsodium would return it.
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr, bytes.data(), bytes.size(),
                         m_bytes);
    return signature;
}

} // namespace UpdateSignature
