/*
 * Drives a cluster through one shell script, whose commands start it, stop it and tell a node's
 * port. The object's lifetime is the cluster's: the constructor starts it, the destructor stops it
 * while the temporary folder still exists.
 */
#include "support/own_cluster.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

bool OwnCluster::available() { return QFile::exists(QStringLiteral("/usr/lib/galera/libgalera_smm.so")); }

OwnCluster::OwnCluster() { script({QStringLiteral("start"), m_dir.path()}); }

OwnCluster::~OwnCluster() { script({QStringLiteral("stop"), m_dir.path()}); }

QString OwnCluster::script(const QStringList &args) const
{
    QProcess run;
    // Errors go straight to the test's output, because standard output is kept as the return
    // value.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QStringLiteral("/bin/bash"),
              QStringList{QStringLiteral(VP_SOURCE_DIR "/scripts/mariadb-cluster")} + args);
    if (!run.waitForFinished(240000) || run.exitCode() != 0)
        qFatal("scripts/mariadb-cluster %s failed", qPrintable(args.join(QLatin1Char(' '))));
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

ConnectionParams OwnCluster::admin(int node) const
{
    QFile cnf(m_dir.filePath(QStringLiteral("admin.cnf")));
    if (!cnf.open(QIODevice::ReadOnly))
        qFatal("the cluster's admin.cnf cannot be read");
    ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1");
    // The script is asked on each call, as a node's port is not stored here.
    p.port = script({QStringLiteral("port"), m_dir.path(), QString::number(node)});
    p.user = QStringLiteral("root");
    // Multiline lets ^ and $ match at each line: "password=abc" gives "abc", and no such line
    // gives an empty password.
    p.password = QRegularExpression(QStringLiteral("^password=(.*)$"), QRegularExpression::MultilineOption)
                     .match(QString::fromUtf8(cnf.readAll()))
                     .captured(1);
    return p;
}
