// A real peer for a test (HTTP or SMTP server written with Python's standard library), started for the
// test and stopped with it. The script prints its port on its first line.
#pragma once

#include <QProcess>
#include <QStringList>

class PeerProcess
{
public:
    // script: a file of tests/support; args follow it.
    PeerProcess(const QString &script, const QStringList &args = {});
    ~PeerProcess();
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;

    int port() const { return m_port; }
    QString baseUrl() const; // http://127.0.0.1:PORT/
    // What the peer printed after its port line (read so far).
    QString output();
    // A line to the peer's standard input (a command to a proxy).
    void send(const QString &line);
    // Waits for a line the peer prints that starts with prefix and returns it, or "" when none came within
    // timeoutMs. Each line is returned once; the lines it passes over wait for later calls.
    QString waitForLine(const QString &prefix, int timeoutMs = 15000);

private:
    QProcess m_process;
    int m_port = 0;
    QStringList m_lines; // printed, not yet asked for
};

// A TCP port on loopback that nothing listens on.
int unusedPort();
