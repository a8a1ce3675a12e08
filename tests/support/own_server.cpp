/*
 * Runs one database server through a shell script that gets the folder and, for a start, the port.
 * Both stay the same for the object's life, so a server stopped and started again is reached with
 * the same connection parameters.
 */
#include "support/own_server.h"

#include "support/host_program.h"
#include "support/peer_process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

// The port is chosen before start() runs, since the script needs it.
OwnServer::OwnServer() : m_port(unusedPort()) { start(); }

// m_dir is removed only after this body, so the script still finds its folder.
OwnServer::~OwnServer() { stop(); }

void OwnServer::instance(const QStringList &args)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    HostProgram::start(script, QStringLiteral("/bin/bash"),
                       QStringList{QStringLiteral(VP_SOURCE_DIR "/scripts/mariadb-instance")} + args);
    // Running past two minutes counts as a failure, like a nonzero exit code.
    if (!script.waitForFinished(120000) || script.exitCode() != 0)
        qFatal("scripts/mariadb-instance %s failed", qPrintable(args.join(QLatin1Char(' '))));
}

void OwnServer::start() { instance({QStringLiteral("start"), m_dir.path(), QString::number(m_port)}); }

void OwnServer::stop() { instance({QStringLiteral("stop"), m_dir.path()}); }

ConnectionParams OwnServer::admin() const
{
    QFile cnf(m_dir.filePath(QStringLiteral("admin.cnf")));
    if (!cnf.open(QIODevice::ReadOnly))
        qFatal("the own server's admin.cnf cannot be read");
    const QString text = QString::fromUtf8(cnf.readAll());
    ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = QString::number(m_port);
    p.user = QStringLiteral("root");
    // Takes the rest of the line that begins with "password=".
    p.password = QRegularExpression(QStringLiteral("^password=(.*)$"), QRegularExpression::MultilineOption)
                     .match(text)
                     .captured(1);
    return p;
}
