#include "forms/reader_lane.h"

#include "core/app_error.h"
#include "core/database.h"

#include <QCoreApplication>

#include <mutex>

struct ReaderLane::State
{
    QString connectionName;
    ConnectionParams openedWith;
    std::mutex mutex;     // held while a statement starts or ends, and while one is being stopped
    quint64 running = 0;  // the job whose statement the server runs or whose rows it sends now
    QString connectionId; // the server's id of the lane's connection
};

namespace {

bool sameConnection(const ConnectionParams &a, const ConnectionParams &b)
{
    return a.host == b.host && a.port == b.port && a.database == b.database && a.clientLibrary == b.clientLibrary &&
           a.user == b.user && a.password == b.password;
}

// A thread with a connection of its own that stops statements of the lanes (KILL QUERY needs a second
// connection; an account may stop its own sessions' statements).
class Stopper
{
public:
    static void stop(const std::weak_ptr<ReaderLane::State> &lane, quint64 job)
    {
        static Stopper *instance = [] {
            auto *created = new Stopper;
            qAddPostRoutine([] { delete instance; });
            return created;
        }();
        QMetaObject::invokeMethod(
            instance->m_context, [lane, job] { stopNow(lane, job); }, Qt::QueuedConnection);
    }

private:
    static void stopNow(const std::weak_ptr<ReaderLane::State> &weak, quint64 job)
    {
        const std::shared_ptr<ReaderLane::State> lane = weak.lock();
        if (!lane)
            return;
        // Held until the server has taken the KILL, so the lane cannot start its next statement meanwhile
        // and the KILL never reaches a newer statement.
        const std::lock_guard lock(lane->mutex);
        if (lane->running != job || lane->connectionId.isEmpty())
            return;
        try {
            static const QString name = QStringLiteral("ZCon-stopper");
            QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                           : Database::openNamed(Database::sharedParams(), name);
            Database::ensureOpen(db);
            Sql(QStringLiteral("KILL QUERY %1").arg(lane->connectionId), db).exec();
        } catch (const AppError &) {
            // The statement runs to its end instead; its rows are dropped all the same.
        }
    }

    Stopper()
    {
        m_thread.setObjectName(QStringLiteral("ReaderLaneStopper"));
        m_context->moveToThread(&m_thread);
        QObject::connect(
            &m_thread, &QThread::finished, m_context,
            [] { QSqlDatabase::removeDatabase(QStringLiteral("ZCon-stopper")); }, Qt::DirectConnection);
        m_thread.start();
    }
    ~Stopper()
    {
        m_thread.quit();
        m_thread.wait();
        delete m_context;
    }

    QThread m_thread;
    QObject *m_context = new QObject;
};

// On the lane's thread: its connection, opened with the shared connection's settings (again after an
// outage, or when the shared connection was opened to another database meanwhile).
QSqlDatabase laneConnection(ReaderLane::State &s)
{
    if (QSqlDatabase::contains(s.connectionName) && sameConnection(s.openedWith, Database::sharedParams())) {
        QSqlDatabase db = QSqlDatabase::database(s.connectionName, false);
        Database::ensureOpen(db);
        return db;
    }
    s.openedWith = Database::sharedParams();
    return Database::openNamed(s.openedWith, s.connectionName, Database::Patience::Reader);
}

} // namespace

ReaderLane::ReaderLane(const QString &name) : m_state(std::make_shared<State>()), m_context(new QObject)
{
    static std::atomic<int> lanes = 0;
    m_state->connectionName = QStringLiteral("ZCon-%1-%2").arg(name).arg(++lanes);
    Sql::streamRowsOn(m_state->connectionName);
    m_thread.setObjectName(name);
    m_context->moveToThread(&m_thread);
    QObject::connect(
        &m_thread, &QThread::finished, m_context,
        [name = m_state->connectionName] {
            if (!QSqlDatabase::contains(name))
                return;
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        },
        Qt::DirectConnection);
    m_thread.start();
    // Connected ahead, so the first list does not wait for it; a failure here is met again by that list.
    if (Database::connection().isOpen())
        post([state = m_state] {
            try {
                laneConnection(*state);
            } catch (const AppError &) {
            }
        });
}

ReaderLane::~ReaderLane()
{
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

std::shared_ptr<ReaderLane> ReaderLane::shared()
{
    static std::shared_ptr<ReaderLane> *instance = [] {
        auto *created = new std::shared_ptr<ReaderLane>(std::make_shared<ReaderLane>(QStringLiteral("RowReader")));
        qAddPostRoutine([] { delete instance; });
        return created;
    }();
    return *instance;
}

quint64 ReaderLane::newJob()
{
    static std::atomic<quint64> jobs = 0;
    return ++jobs;
}

void ReaderLane::post(std::function<void()> job)
{
    QMetaObject::invokeMethod(m_context, std::move(job), Qt::QueuedConnection);
}

bool ReaderLane::execute(quint64 job, const Statement &statement, const std::atomic_bool &cancelled,
                         const std::function<void(Sql &)> &consume)
{
    State &s = *m_state;
    QSqlDatabase db = laneConnection(s);
    // Asked each time: the connection may have been opened again since the last statement.
    const QString id = Sql::scalar(QStringLiteral("SELECT CONNECTION_ID()"), {}, db);
    {
        // A cancel before this point found the job not running and stopped nothing: the flag, set before
        // the cancel was sent, says so here.
        const std::lock_guard lock(s.mutex);
        if (cancelled)
            return false;
        s.connectionId = id;
        s.running = job;
    }
    const auto done = [&s] {
        const std::lock_guard lock(s.mutex);
        s.running = 0;
    };
    try {
        {
            // Read and let go while the job counts as running: a cancel stops the rows still coming.
            Sql query = statement(db);
            consume(query);
        }
        done();
        return true;
    } catch (...) {
        done();
        throw;
    }
}

void ReaderLane::cancel(quint64 job) { Stopper::stop(m_state, job); }
