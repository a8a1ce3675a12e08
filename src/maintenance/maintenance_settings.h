// The maintenance log's settings ([maintenance] of config.ini): who gets the fault notices and who may
// complete a fault.
#pragma once

#include <QStringList>

namespace MaintenanceSettings {

// notice_recipients: the mailboxes offered for the notice, separated by "|" (one item may list several
// addresses separated by commas).
QStringList noticeRecipients();

// workers: the names offered for completing a fault, separated by "|".
QStringList workers();

} // namespace MaintenanceSettings
