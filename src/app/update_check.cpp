/*
 * Fetches the version file from the update server and, only when its number is higher than the
 * program's, the installer, signature and news. StartupCheck runs this on a worker thread and
 * passes the result on as a signal. The check after a login reads just the version file left on
 * disk, so the local files are what links the two.
 */
#include "app/update_check.h"

#include "core/app_paths.h"
#include "core/ini_file.h"
#include "core/text_values.h"
#include "core/version.h"
#include "net/http_get.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <memory>

namespace {

// The most each update file may weigh; the installer takes HttpGet's own limit.
constexpr qint64 kVersionFileBytes = 64 * 1024;
constexpr qint64 kSignatureBytes = 4 * 1024;
constexpr qint64 kNewsBytes = 1024 * 1024;

bool download(const UpdateCheck::Files &files, const QString &name, qint64 maxBytes, const QDeadlineTimer &deadline)
{
    const QString target = UpdateCheck::Files::local(name);
    return !Http::HttpGet(files.host + name, true, target, maxBytes, deadline).isEmpty();
}

} // namespace

namespace UpdateCheck {

Files Files::fromSettings(const IniFile &config)
{
    const QString update = QStringLiteral("update");
    Files f;
    f.host = config.value(update, QStringLiteral("host"));
    f.version = config.value(update, QStringLiteral("appver"));
    // With appsetup "setup" and platform "win64" this gives "setup_win64.exe", and the signature
    // becomes "setup_win64.exe.sig".
    f.installer = config.value(update, QStringLiteral("appsetup")) + QLatin1Char('_') +
                  config.value(QStringLiteral("OS"), QStringLiteral("platform")) + QStringLiteral(".exe");
    f.signature = f.installer + QStringLiteral(".sig");
    f.news = QStringLiteral("whatsnew.txt");
    return f;
}

QString Files::local(const QString &name) { return AppPaths::updateDir() + AppPaths::safeFileName(name); }

bool isNewer(const QString &offered, const QString &program)
{
    if (!TextValues::isDecimalNumber(offered) || !TextValues::isDecimalNumber(program))
        return false;
    bool offeredOk = false, programOk = false;
    const double o = offered.toDouble(&offeredOk);
    const double p = program.toDouble(&programOk);
    return offeredOk && programOk && p < o;
}

QString offeredVersion(const Files &files)
{
    if (files.version.isEmpty())
        return QString();
    return IniFile(Files::local(files.version)).value(QStringLiteral("update"), QStringLiteral("uver"));
}

QString atStartup(const Files &files, QDeadlineTimer deadline)
{
    if (files.version.isEmpty() || !QDir(AppPaths::updateDir()).exists())
        return QString();
    // Whatever the last run left is gone before anything is fetched, so nothing stale is ever offered.
    for (const QString &name : {files.version, files.installer, files.signature, files.news})
        QFile::remove(Files::local(name));
    // The second try's result is not looked at: if the file is still missing, offeredVersion gives
    // "" and isNewer then says no.
    if (!download(files, files.version, kVersionFileBytes, deadline))
        download(files, files.version, kVersionFileBytes, deadline);
    const QString offered = offeredVersion(files);
    if (isNewer(offered, QString::fromLatin1(Version::number))) {
        download(files, files.installer, Http::kFileBytes, deadline);
        download(files, files.signature, kSignatureBytes, deadline);
        download(files, files.news, kNewsBytes, deadline);
    }
    return offered;
}

StartupCheck::StartupCheck(const Files &files, QObject *parent) : QObject(parent)
{
    // Shared by the worker and the finished handler, so the text outlives whichever goes first.
    // The worker writes it before the thread finishes and the handler reads it after, so it needs
    // no lock.
    auto offered = std::make_shared<QString>();
    // Counted from here, not from the first download: 30 * 1000 ms for all of them together.
    const QDeadlineTimer deadline(kDeadlineSeconds * 1000);
    m_thread = QThread::create([files, deadline, offered] { *offered = atStartup(files, deadline); });
    m_thread->setObjectName(QStringLiteral("UpdateCheck"));
    // With this as context the handler is queued to the object's own thread, so m_finished is
    // written only there.
    connect(m_thread, &QThread::finished, this, [this, offered] {
        m_finished = true;
        emit finished(*offered);
    });
    // The program may end while the check runs (the login form closed): the check ends with it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &StartupCheck::stop);
    m_thread->start();
}

StartupCheck::~StartupCheck()
{
    // stop may already have run on aboutToQuit; waiting for a finished thread returns at once.
    // Deleting a QThread that still runs would crash the program, so the wait has to come first.
    stop();
    delete m_thread;
}

void StartupCheck::stop()
{
    m_thread->requestInterruption();
    m_thread->wait();
}

bool offeredAfterLogin()
{
    // Ask only after the start-up check has finished, since atStartup removes and rewrites the
    // version file read here.
    const Files files = Files::fromSettings(IniFile(AppPaths::configFile()));
    return isNewer(offeredVersion(files), QString::fromLatin1(Version::number));
}

} // namespace UpdateCheck
