/*
 * Starts a program directly or hands it to the relay client, which then gets the program's path as
 * its first argument.
 */
#include "support/host_program.h"

namespace HostProgram {

void start(QProcess &process, const QString &program, const QStringList &args)
{
    const QString relayClient = qEnvironmentVariable("VP_HOST_RELAY_CLIENT");
    // A port without a client path still means a direct start.
    if (qEnvironmentVariableIsSet("VP_HOST_RELAY_PORT") && !relayClient.isEmpty())
        process.start(relayClient, QStringList{program} + args);
    else
        process.start(program, args);
}

int execute(const QString &program, const QStringList &args)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    start(process, program, args);
    // No time limit; false here means the program never started.
    if (!process.waitForFinished(-1))
        return -2;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace HostProgram
