// The database's own time for statements: run through its client, mariadb, less the time of a trivial
// statement run the same way just before (the client's start-up and connection).
#pragma once

#include "core/database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <utility>

class ClientTimer
{
public:
    explicit ClientTimer(const ConnectionParams &params);

    // The statements one after the other in one client, in milliseconds.
    double ms(const QStringList &statements) const;
    // Each statement in a client of its own, all started together: until the last has ended.
    double msSideBySide(const QStringList &statements) const;

    // A statement with its named parameters written in as literals, as a client runs it.
    static QString withLiterals(const QString &statement, QList<std::pair<QString, QString>> params);

private:
    double run(const QStringList &files) const;
    QString write(const QString &name, const QString &sql) const;

    ConnectionParams m_params;
    QTemporaryDir m_dir;
    QString m_trivial;
};
