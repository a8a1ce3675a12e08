#include "core/sql.h"

#include "core/app_error.h"
#include "core/database.h"
#include "core/streamed_rows.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace {

QSqlDatabase orShared(QSqlDatabase db) { return db.isValid() ? db : Database::connection(); }

bool isRead(const QString &statement)
{
    const QString head = statement.trimmed().left(6).toUpper();
    return head.startsWith(QLatin1String("SELECT")) || head.startsWith(QLatin1String("SHOW"));
}

QString detailOf(const QSqlError &error)
{
    QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!error.nativeErrorCode().isEmpty())
        detail += QStringLiteral(" (%1)").arg(error.nativeErrorCode());
    return detail;
}

const QString kChangeRefused =
    QStringLiteral("Az adatbázis nem fogadta el a módosítást, semmi sem került mentésre ebből a lépésből.");

AppError failure(const QString &statement, const QSqlError &error)
{
    return AppError(isRead(statement) ? QStringLiteral("Az adatok lekérdezése nem sikerült.") : kChangeRefused,
                    detailOf(error), error.nativeErrorCode());
}

AppError lostInTransaction(const QString &detail)
{
    return AppError(QStringLiteral("A kapcsolat megszakadt az adatbázissal, ebből a lépésből semmi sem került "
                                   "mentésre. Próbálja újra."),
                    detail);
}

// A change sent alone whose answer never came: the server may or may not have made it.
AppError lostDuringChange(const QString &detail)
{
    return AppError(QStringLiteral("A kapcsolat megszakadt az adatbázissal a mentés közben, ezért nem biztos, "
                                   "hogy a módosítás mentésre került. Nézze meg, mielőtt újra rögzíti."),
                    detail);
}

// The transactions open on this thread's connections, by connection name (a connection belongs to the thread
// that made it, and holds at most one open transaction).
QHash<QString, Transaction *> &openTransactions()
{
    thread_local QHash<QString, Transaction *> open;
    return open;
}

QMutex streamingLock;
QSet<QString> &streamingConnections()
{
    static QSet<QString> names;
    return names;
}

bool streams(const QSqlDatabase &db)
{
    const QMutexLocker lock(&streamingLock);
    return streamingConnections().contains(db.connectionName());
}

} // namespace

void Sql::streamRowsOn(const QString &connectionName)
{
    const QMutexLocker lock(&streamingLock);
    streamingConnections().insert(connectionName);
}

Sql::Sql(QString statement, QSqlDatabase db) : m_statement(std::move(statement)), m_db(orShared(db)) { newQuery(); }

void Sql::newQuery()
{
    m_query = QSqlQuery(m_db);
    m_query.setForwardOnly(true);
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

Sql &Sql::bind(const QString &name, const QString &value)
{
    m_bindings.append({name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value});
    return *this;
}

// Outside a transaction a connection the server dropped is opened again and the statement tried once more
// (before it ran, or, for a read, when its answer was lost). Inside one, the loss ends the transaction:
// the server has rolled back what ran before, and nothing may run after it in autocommit.
Sql &Sql::exec()
{
    if (!m_db.isValid())
        throw AppError(QStringLiteral("Nincs kapcsolat az adatbázissal."));
    Transaction *transaction = openTransactions().value(m_db.connectionName());
    for (int attempt = 0;; ++attempt) {
        if (transaction) {
            transaction->checkAlive();
        } else if (!m_db.isOpen()) {
            Database::ensureOpen(m_db);
            newQuery();
        }
        m_stream.reset();
        QSqlError error;
        bool prepared = true; // the statement may have reached the server
        if (streams(m_db)) {
            m_stream = StreamedRows::exec(m_db, m_statement, m_bindings, &error);
            if (m_stream)
                return *this;
        } else {
            prepared = m_query.prepare(m_statement);
            if (prepared) {
                if (transaction)
                    transaction->confirmOpenOnServer();
                for (const auto &[name, value] : m_bindings)
                    m_query.bindValue(name, value.isNull() ? QString(QLatin1String("")) : value);
                if (m_query.exec())
                    return *this;
            }
            error = m_query.lastError();
        }
        if (!Database::isConnectionLost(error))
            throw failure(m_statement, error);
        if (transaction)
            transaction->lost(detailOf(error));
        m_db.close();
        if (prepared && !isRead(m_statement))
            throw lostDuringChange(detailOf(error));
        if (attempt > 0)
            throw Database::unreachable(detailOf(error));
    }
}

bool Sql::next()
{
    if (!m_stream)
        return m_query.next();
    QSqlError error;
    if (m_stream->next(&error))
        return true;
    if (!error.isValid())
        return false;
    m_stream.reset(); // before the connection it reads from is closed
    if (Database::isConnectionLost(error))
        m_db.close();
    throw failure(m_statement, error);
}

int Sql::rowsAffected() const { return m_stream ? m_stream->rowsAffected() : m_query.numRowsAffected(); }

QString Sql::text(const QString &column) const
{
    if (m_stream)
        return m_stream->text(m_stream->columnIndex(column));
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString() : v.toString();
}

QString Sql::text(int column) const
{
    if (m_stream)
        return m_stream->text(column);
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString() : v.toString();
}

QStringList Sql::columnNames() const
{
    if (m_stream)
        return m_stream->columnNames();
    const QSqlRecord r = m_query.record();
    QStringList names;
    names.reserve(r.count());
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i);
    return names;
}

int Sql::columnCount() const { return m_stream ? int(m_stream->columnNames().size()) : m_query.record().count(); }

bool Sql::isNumericColumn(int column) const
{
    if (m_stream)
        return m_stream->isNumericColumn(column);
    switch (m_query.record().field(column).metaType().id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QString Sql::scalar(const QString &statement, const QList<std::pair<QString, QString>> &params, QSqlDatabase db)
{
    Sql q(statement, db);
    for (const auto &[name, value] : params)
        q.bind(name, value);
    q.exec();
    return q.next() ? q.text(0) : QString();
}

// A transaction begins through the same way back as a statement: nothing has run in it yet, so a connection
// the server dropped is opened again and the begin tried once more.
Transaction::Transaction(QSqlDatabase db) : m_db(orShared(db))
{
    if (!m_db.isValid())
        throw AppError(QStringLiteral("Nincs kapcsolat az adatbázissal."));
    Database::ensureOpen(m_db);
    if (!m_db.transaction()) {
        const QSqlError error = m_db.lastError();
        if (!Database::isConnectionLost(error))
            throw failure(QStringLiteral("BEGIN"), error);
        Database::reopen(m_db);
        if (!m_db.transaction())
            throw Database::unreachable(detailOf(m_db.lastError()));
    }
    openTransactions().insert(m_db.connectionName(), this);
    m_open = true;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    openTransactions().remove(m_db.connectionName());
    if (!m_broken)
        m_db.rollback();
}

void Transaction::checkAlive() const
{
    if (m_broken)
        throw lostInTransaction(m_lostDetail);
}

void Transaction::lost(const QString &detail)
{
    m_broken = true;
    m_lostDetail = detail;
    m_db.close();
    throw lostInTransaction(detail);
}

// A Galera node rolls back a transaction whose rows another node's committed change needs, at any moment,
// and the server does not always tell the next statement (one arriving while a statement was being prepared,
// say). The statements after it would then run on their own, each stored at once, and the COMMIT would store
// nothing and succeed. So before every statement of a transaction and before its COMMIT the server is asked
// whether the transaction still stands; one that is gone is a conflict lost, and the whole transaction is
// tried again from its start (ConflictRetry).
void Transaction::confirmOpenOnServer()
{
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT @@in_transaction")) && q.next()) {
        if (q.value(0).toInt() == 1)
            return;
        throw AppError(kChangeRefused, QStringLiteral("The server rolled the transaction back (1213)"),
                       QStringLiteral("1213"));
    }
    const QSqlError error = q.lastError();
    if (Database::isConnectionLost(error))
        lost(detailOf(error));
    throw AppError(kChangeRefused, detailOf(error), error.nativeErrorCode());
}

void Transaction::commit()
{
    checkAlive();
    confirmOpenOnServer();
    if (!m_db.commit()) {
        const QSqlError error = m_db.lastError();
        if (!Database::isConnectionLost(error))
            throw failure(QStringLiteral("COMMIT"), error);
        m_broken = true;
        m_lostDetail = detailOf(error);
        m_db.close();
        throw AppError(QStringLiteral("A kapcsolat a mentés lezárása közben szakadt meg, ezért nem biztos, hogy "
                                      "ez a lépés mentésre került. Nézze meg, mielőtt újra rögzíti."),
                       m_lostDetail);
    }
    openTransactions().remove(m_db.connectionName());
    m_open = false;
}
