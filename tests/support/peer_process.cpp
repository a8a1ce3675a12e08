/*
 * Starts a Python script and talks to it over its standard streams. The constructor returns only
 * when the port line has arrived, so port() and baseUrl() are valid from then on. Later output is
 * taken either by output() or by waitForLine(), and what one has taken the other no longer finds.
 */
#include "support/peer_process.h"

#include "support/host_program.h"

#include <QDeadlineTimer>
#include <QTcpServer>
#include <QtTest>

PeerProcess::PeerProcess(const QString &script, const QStringList &args)
{
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    HostProgram::start(m_process, QStringLiteral("/usr/bin/python3"),
                       QStringList{QStringLiteral(VP_SOURCE_DIR "/tests/support/") + script} + args);
    if (!m_process.waitForStarted(10000))
        qFatal("cannot start %s", qPrintable(script));
    // Data may arrive in pieces, so wait until a whole line is there.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(15000))
            qFatal("%s did not report its port: %s", qPrintable(script), m_process.readAllStandardError().constData());
    }
    m_port = m_process.readLine().trimmed().toInt();
}

PeerProcess::~PeerProcess()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString PeerProcess::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_port); }

// Gives the peer up to 100 ms to print something; lines already moved to m_lines are not included.
QString PeerProcess::output()
{
    m_process.waitForReadyRead(100);
    return QString::fromUtf8(m_process.readAllStandardOutput());
}

void PeerProcess::send(const QString &line)
{
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(5000);
}

QString PeerProcess::waitForLine(const QString &prefix, int timeoutMs)
{
    // One deadline covers the whole call, so unrelated lines do not extend the wait.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        const auto found =
            std::find_if(m_lines.begin(), m_lines.end(), [&](const QString &l) { return l.startsWith(prefix); });
        if (found != m_lines.end()) {
            const QString line = *found;
            m_lines.erase(found);
            return line;
        }
        // Also false when the peer has ended, which returns "" before the time is up.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            return QString();
    }
}

int unusedPort()
{
    QTcpServer s;
    // Port 0 lets the system pick a free port; closing the socket leaves it for the caller to use.
    s.listen(QHostAddress::LocalHost, 0);
    const int port = s.serverPort();
    s.close();
    return port;
}
