// The installation's settings: config.ini beside the executable, opened once and kept for the run.
#pragma once

#include "core/ini_file.h"

#include <QString>

// The database connection as [db] describes it: sql_host, sql_port, sql_db, sql_lib, sql_user, sql_password.
struct ConnectionParams
{
    QString host, port, database, clientLibrary, user, password;
};

// What the control panel reads at start-up, in the order it reads it.
struct StartupSettings
{
    ConnectionParams db;                  // [db]
    QString updateHost, appVer, appSetup; // [update] host, appver, appsetup
    QString platform;                     // [OS]
    QString chatUser;                     // [CHAT] username
};

namespace Settings {

// Opens config.ini afresh (start-up, and tests that write a new one).
void reload();
IniFile &ini();

StartupSettings startup();

// Any other key of the file: database credentials, mail account, plant data, dashboard address, ...
// (config.ini.example lists them). Missing gives "".
QString value(const QString &section, const QString &key);

// The dashboard picture server's base address, ending in "/".
QString dashboardUrl();

} // namespace Settings
