/*
 * Reads the configuration through a single IniFile that is opened at the first request and shared
 * by all the functions here. A changed file is noticed only after reload.
 */
#include "core/settings.h"

#include "core/app_paths.h"

#include <memory>

namespace {
std::unique_ptr<IniFile> &file()
{
    static std::unique_ptr<IniFile> f;
    return f;
}
} // namespace

namespace Settings {

// Replaces the object and destroys the old one, so a reference obtained earlier from ini must not
// be used afterwards.
void reload() { file() = std::make_unique<IniFile>(AppPaths::configFile()); }

IniFile &ini()
{
    if (!file())
        reload();
    return *file();
}

StartupSettings startup()
{
    const IniFile &f = ini();
    StartupSettings s;
    const auto db = [&f](const char *key) { return f.value(QStringLiteral("db"), QString::fromLatin1(key)); };
    s.db = {db("sql_host"), db("sql_port"), db("sql_db"), db("sql_lib"), db("sql_user"), db("sql_password")};
    s.updateHost = f.value(QStringLiteral("update"), QStringLiteral("host"));
    s.appVer = f.value(QStringLiteral("update"), QStringLiteral("appver"));
    s.appSetup = f.value(QStringLiteral("update"), QStringLiteral("appsetup"));
    s.platform = f.value(QStringLiteral("OS"), QStringLiteral("platform"));
    s.chatUser = f.value(QStringLiteral("CHAT"), QStringLiteral("username"));
    return s;
}

QString value(const QString &section, const QString &key) { return ini().value(section, key); }

QString dashboardUrl()
{
    QString url = value(QStringLiteral("dashboard"), QStringLiteral("url"));
    // An unset address stays empty instead of becoming a lone slash, so callers can still test for
    // it.
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

} // namespace Settings
