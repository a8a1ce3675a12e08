// The plant administrator's tools for signed updates: the key pair, made once, and the signature of each
// installer put on the update server.
#pragma once

#include <QStringList>

namespace UpdateKeyTools {

// vezerlopult --make-update-key SECRET_FILE
// Writes a new secret key to SECRET_FILE (readable by its owner only; an existing file is never
// overwritten) and prints the public_key= line for every workstation's config.ini.
int makeKey(const QStringList &args);

// vezerlopult --sign-installer INSTALLER --key SECRET_FILE
// Writes INSTALLER.sig, checks it against the installer, and prints the public key to compare with
// config.ini's.
int signInstaller(const QStringList &args);

} // namespace UpdateKeyTools
