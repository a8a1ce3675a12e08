// The update installer's ed25519 signature: the check before an installer starts, and the plant
// administrator's key and signing (libsodium, detached signatures of the installer's bytes).
#pragma once

#include <QByteArray>
#include <QString>

namespace UpdateSignature {

// The outcome of checking an installer against its detached signature file.
enum class Check {
    Good,
    NoKey,       // no [update] public_key
    BadKey,      // public_key is not 32 bytes in base64
    NoInstaller, // the installer file is missing or cannot be read
    NoSignature, // the signature file is missing, or not the 64 bytes of a signature
    Mismatch,    // the signature was not made for these bytes with this key
};

// installer and signature are files on disk; publicKey is the [update] public_key text (32 bytes in
// base64). The installer is mapped, not copied, however large it is.
Check verify(const QString &installer, const QString &signature, const QString &publicKey);

// What the user reads when an installer is not started: the reason in Hungarian.
QString reason(Check check);

// The administrator's secret key (64 bytes, as libsodium keeps it) in guarded memory, wiped when the
// object goes. It is never printed or logged.
class SecretKey
{
public:
    static SecretKey generate();
    // Reads a key file written by write(); throws AppError for a missing file or one that is no such key.
    static SecretKey read(const QString &path);

    SecretKey(SecretKey &&other) noexcept;
    SecretKey &operator=(SecretKey &&) = delete;
    SecretKey(const SecretKey &) = delete;
    ~SecretKey();

    // Writes the key to a new file that only its owner may read; refuses (AppError) when the file exists.
    void write(const QString &path) const;
    // The public half, in base64: the value of [update] public_key.
    QString publicKey() const;
    // The detached signature (64 bytes) of the file's bytes; throws AppError when it cannot be read.
    QByteArray sign(const QString &file) const;

private:
    SecretKey();
    unsigned char *m_bytes;
};

} // namespace UpdateSignature
