// A MariaDB server of the test program's own, which the test may stop and start while the program works
// (the shared test server stays up for the other test programs): scripts/mariadb-instance in a temporary
// folder, on a port of its own.
#pragma once

#include "core/settings.h"

#include <QTemporaryDir>

class OwnServer
{
public:
    OwnServer(); // made and started; the test program stops when it cannot
    ~OwnServer();
    OwnServer(const OwnServer &) = delete;
    OwnServer &operator=(const OwnServer &) = delete;

    void stop();  // returns when the server is down
    void start(); // returns when it answers

    // The administrator's account on the server, without a database chosen.
    ConnectionParams admin() const;
    int port() const { return m_port; }

private:
    void instance(const QStringList &args);

    QTemporaryDir m_dir;
    int m_port;
};
