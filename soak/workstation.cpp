// One simulated workstation of the soak run (scripts/soak): logs on to the database as a workstation does,
// then takes the steps of a plant's day until its time is up, journaling what it was told.
//   soak_workstation NAME JOURNAL SECONDS SEED   with the database in VP_SOAK_DB_HOST, _PORT, _USER,
//                                                _PASSWORD, _NAME
#include "actions.h"
#include "journal.h"

#include "core/app_error.h"
#include "core/database.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cstdio>

namespace {

ConnectionParams fromEnvironment()
{
    ConnectionParams p;
    p.host = qEnvironmentVariable("VP_SOAK_DB_HOST", QStringLiteral("127.0.0.1"));
    p.port = qEnvironmentVariable("VP_SOAK_DB_PORT");
    p.user = qEnvironmentVariable("VP_SOAK_DB_USER");
    p.password = qEnvironmentVariable("VP_SOAK_DB_PASSWORD");
    p.database = qEnvironmentVariable("VP_SOAK_DB_NAME", QStringLiteral("vezerlopult"));
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: soak_workstation NAME JOURNAL SECONDS SEED\n");
        return 2;
    }
    Journal journal(args.at(2));
    Workstation station(args.at(1), journal, args.at(4).toUInt());
    const QDeadlineTimer end(qint64(args.at(3).toDouble() * 1000));
    // The first connection is made as a workstation starts: a server down then is waited for.
    for (;;) {
        try {
            Database::open(fromEnvironment());
            break;
        } catch (const AppError &e) {
            if (end.hasExpired()) {
                std::fprintf(stderr, "%s\n", e.what());
                return 1;
            }
            QThread::msleep(500);
        }
    }
    while (!end.hasExpired()) {
        station.step();
        // A user's moment between two clicks, longer after an error message to read.
        QThread::msleep(journal.lastThrew() ? 700 : 20);
    }
    return 0;
}
