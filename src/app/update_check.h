// The update check: at start-up the newest version on the update server, and the installer, its signature
// and the news when that version is newer than the program; after the login, from the local files only.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class IniFile;
class QThread;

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

// The whole start-up check ends within this, whatever the update server does.
constexpr int kDeadlineSeconds = 30;

// The start-up check: removes the last run's update files, downloads the version file (once more when it
// is still missing), and when the version it offers is newer than the program, the installer, its
// signature and the news; each download within its own bound and all of them by deadline. Returns the
// offered version as the file gives it ("" without one). An empty appver, or no Update folder (the program
// never makes one), means no check. Blocks: the program runs it in the background (StartupCheck).
QString atStartup(const Files &files, QDeadlineTimer deadline);

// The start-up check on a thread of its own, so neither the start nor the login waits for the update server.
// finished() comes on the thread that made the object, once the check has ended: at the latest
// kDeadlineSeconds after it started.
class StartupCheck : public QObject
{
    Q_OBJECT
public:
    StartupCheck(const Files &files, QObject *parent);
    // A check still running is asked to stop and waited for (about a second).
    ~StartupCheck() override;

    bool isFinished() const { return m_finished; }

signals:
    void finished(const QString &offered);

private:
    void stop();

    QThread *m_thread;
    bool m_finished = false;
};

// The check after a login: nothing is downloaded. Reads config.ini afresh and the local version file;
// true when it offers a version newer than the program.
bool offeredAfterLogin();

// The `uver` of the local version file ("" when there is none).
QString offeredVersion(const Files &files);

} // namespace UpdateCheck
