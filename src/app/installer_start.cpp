/*
 * Starts an installer and ends the program, but only after the signature in the file beside it has
 * verified; each failed step shows a message, returns false and leaves the program running.
 */
#include "app/installer_start.h"

#include "app/control_panel_form.h"
#include "core/app_paths.h"
#include "core/ini_file.h"
#include "core/update_signature.h"
#include "forms/message_box.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

namespace InstallerStart {

bool run(QWidget *parent, const QString &installer)
{
    const QString publicKey =
        IniFile(AppPaths::configFile()).value(QStringLiteral("update"), QStringLiteral("public_key"));
    const UpdateSignature::Check check =
        UpdateSignature::verify(installer, installer + QStringLiteral(".sig"), publicKey);
    if (check != UpdateSignature::Check::Good) {
        MessageBox::error(parent, QStringLiteral("A telepítő hitelessége nem ellenőrizhető, ezért nem indult el: "
                                                 "%1.")
                                      .arg(UpdateSignature::reason(check)));
        return false;
    }
    // Adds the owner's execute right to the rights the file already has, since a downloaded file
    // may lack it.
    if (!QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner)) {
        MessageBox::error(parent,
                          QStringLiteral("A telepítő nem indítható: nem tehető futtathatóvá (%1).").arg(installer));
        return false;
    }
    QProcess process;
    process.setProgram(installer);
    process.setArguments({});
    // Detached, the installer outlives this program.
    if (!process.startDetached()) {
        MessageBox::error(parent, QStringLiteral("A telepítő nem indult el: %1").arg(process.errorString()));
        return false;
    }
    // Closing the main window quits through its closeEvent; the QPointer is null when there is no
    // such window.
    if (Form1)
        Form1->close();
    else
        QApplication::quit();
    return true;
}

} // namespace InstallerStart
