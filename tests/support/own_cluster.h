// A three-node Galera cluster of the test program's own (scripts/mariadb-cluster in a temporary folder), for the
// transactions that must hold when two workstations work on two nodes.
#pragma once

#include "core/settings.h"

#include <QTemporaryDir>

class OwnCluster
{
public:
    // Whether Galera is installed here; a test without it has nothing to run against.
    static bool available();

    OwnCluster(); // made and started; the test program stops when it cannot
    ~OwnCluster();
    OwnCluster(const OwnCluster &) = delete;
    OwnCluster &operator=(const OwnCluster &) = delete;

    // The administrator's account on node (1-3), without a database chosen.
    ConnectionParams admin(int node) const;

private:
    QString script(const QStringList &args) const;

    QTemporaryDir m_dir;
};
