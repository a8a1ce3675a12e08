/*
 * Two command-line tools: one makes a signing key pair, the other signs an installer with the
 * secret key file the first wrote. Both check their arguments first and then work inside a try, so
 * an AppError ends as text on stderr. The exit code is 0 for success, 1 for a failure and 2 for
 * wrong usage.
 */
#include "app/update_key_tools.h"

#include "core/app_error.h"
#include "core/update_signature.h"

#include <QSaveFile>

#include <cstdio>

namespace {

void printLine(FILE *to, const QString &text) { std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), to); }

QString publicKeyLine(const UpdateSignature::SecretKey &key) { return QStringLiteral("public_key=") + key.publicKey(); }

} // namespace

namespace UpdateKeyTools {

int makeKey(const QStringList &args)
{
    // args includes the option itself at index 0, so one file name makes two entries.
    if (args.size() != 2) {
        printLine(stderr, QStringLiteral("Használat: vezerlopult --make-update-key TITKOS_KULCS_FÁJL"));
        return 2;
    }
    try {
        const UpdateSignature::SecretKey key = UpdateSignature::SecretKey::generate();
        // Written before anything is printed: if this throws, no public key is shown whose secret
        // half was never saved.
        key.write(args.at(1));
        printLine(stdout, QStringLiteral("A titkos kulcs elkészült: %1 (csak a tulajdonosa olvashatja; őrizze meg, "
                                         "és ne tegye a frissítési kiszolgálóra).")
                              .arg(args.at(1)));
        printLine(stdout, QStringLiteral("Minden munkaállomás config.ini fájljának [update] szakaszába ez a sor "
                                         "kerüljön:"));
        printLine(stdout, publicKeyLine(key));
        return 0;
    } catch (const AppError &e) {
        printLine(stderr, e.text());
        return 1;
    }
}

int signInstaller(const QStringList &args)
{
    const qsizetype keyAt = args.indexOf(QStringLiteral("--key"));
    // The order is fixed: option, installer, "--key", key file at indexes 0 to 3. With "--key"
    // straight after the option keyAt is 1, and the usage text is printed.
    if (args.size() != 4 || keyAt != 2 || args.at(1).startsWith(QLatin1String("--"))) {
        printLine(stderr, QStringLiteral("Használat: vezerlopult --sign-installer TELEPÍTŐ --key TITKOS_KULCS_FÁJL"));
        return 2;
    }
    const QString installer = args.at(1);
    const QString signature = installer + QStringLiteral(".sig");
    try {
        const UpdateSignature::SecretKey key = UpdateSignature::SecretKey::read(args.at(3));
        const QByteArray bytes = key.sign(installer);
        QSaveFile out(signature);
        // QSaveFile writes to a temporary file and replaces the target only in commit(), so a
        // failed write leaves an earlier .sig as it was.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            throw AppError(QStringLiteral("Az aláírás nem írható: %1").arg(signature), out.errorString());
        // Checks the file as saved, not the bytes in memory, and with the public key that is
        // printed below.
        const UpdateSignature::Check check = UpdateSignature::verify(installer, signature, key.publicKey());
        if (check != UpdateSignature::Check::Good)
            throw AppError(QStringLiteral("Az elkészült aláírás ellenőrzése nem sikerült: %1.")
                               .arg(UpdateSignature::reason(check)));
        printLine(stdout, QStringLiteral("Aláírás: %1 (ellenőrizve).").arg(signature));
        printLine(stdout, QStringLiteral("A munkaállomások config.ini fájljában ennek kell állnia:"));
        printLine(stdout, publicKeyLine(key));
        return 0;
    } catch (const AppError &e) {
        printLine(stderr, e.text());
        return 1;
    }
}

} // namespace UpdateKeyTools
