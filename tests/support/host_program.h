// Programs of the machine the tests run on (the Python peers, the PDF and spreadsheet readers, zbarimg,
// pdftoppm, the MariaDB instance script). A Windows test program under Wine reaches them through the relay
// that scripts/windows-test starts (tests/windows/host_relay.py): Wine starts a Unix program, but gives it
// neither the caller's pipes nor a handle to wait on.
#pragma once

#include <QProcess>

namespace HostProgram {

// process.start(program, args), through the relay when VP_HOST_RELAY_PORT says there is one.
void start(QProcess &process, const QString &program, const QStringList &args);

// Runs the program to its end, as QProcess::execute does: its exit code, -2 when it did not start, -1 when
// it crashed.
int execute(const QString &program, const QStringList &args);

} // namespace HostProgram
