// The update check: at start-up the newest version on the update server, and the installer, its signature
// and the news when that version is newer than the program; after the login, from the local files only.
#pragma once

#include <QString>

class IniFile;

namespace UpdateCheck {

// The update files of the installation, by the names config.ini gives: on the server `host` + name, locally
// in the Update folder beside the executable, where a name from the settings stays (AppPaths::safeFileName).
struct Files
{
    QString host;      // [update] host
    QString version;   // [update] appver
    QString installer; // [update] appsetup + "_" + [OS] platform + ".exe"
    QString signature; // the installer's name + ".sig"
    QString news;      // "whatsnew.txt"

    // The settings as config.ini holds them now.
    static Files fromSettings(const IniFile &config);
    // The local copy of a file named above: Update folder + the name made safe.
    static QString local(const QString &name);
};

// The program's own version, "10.5", is older than `offered`: both are decimal numbers written with "."
// (TextValues::isDecimalNumber) and the program's is strictly smaller. "10.10" is 10.1, older than "10.5";
// "10.50" equals "10.5". Anything that is not such a number is no version.
bool isNewer(const QString &offered, const QString &program);

// The start-up check: removes the last run's update files, downloads the version file (once more when it
// is still missing), and when the version it offers is newer than the program, the installer, its
// signature and the news. Returns the offered version as the file gives it ("" without one). An empty
// appver, or no Update folder (the program never makes one), means no check.
QString atStartup(const Files &files);

// The check after a login: nothing is downloaded. Reads config.ini afresh and the local version file;
// true when it offers a version newer than the program.
bool offeredAfterLogin();

// The `uver` of the local version file ("" when there is none).
QString offeredVersion(const Files &files);

} // namespace UpdateCheck
