#include "core/sql.h"

#include "core/app_error.h"
#include "core/database.h"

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

AppError failure(const QString &statement, const QSqlError &error)
{
    const QString sentence = isRead(statement) ? QStringLiteral("Az adatok lekérdezése nem sikerült.")
                                               : QStringLiteral("Az adatbázis nem fogadta el a módosítást, "
                                                                "semmi sem került mentésre ebből a lépésből.");
    QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (!error.nativeErrorCode().isEmpty())
        detail += QStringLiteral(" (%1)").arg(error.nativeErrorCode());
    return AppError(sentence, detail);
}

// The client reports a connection the server dropped (idle for hours) as one of these.
bool connectionLost(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("2006") || code == QLatin1String("2013");
}

} // namespace

Sql::Sql(QString statement, QSqlDatabase db) : m_statement(std::move(statement)), m_db(orShared(db)), m_query(m_db)
{
    m_query.setForwardOnly(true);
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

Sql &Sql::bind(const QString &name, const QString &value)
{
    m_bindings.append({name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name, value});
    return *this;
}

bool Sql::prepare()
{
    if (!m_db.isOpen())
        throw AppError(QStringLiteral("Nincs kapcsolat az adatbázissal."));
    if (m_query.prepare(m_statement))
        return true;
    if (!connectionLost(m_query.lastError()))
        return false;
    // Nothing ran yet: reconnect once and prepare again.
    m_db.close();
    if (!m_db.open())
        return false;
    Database::applySessionSettings(m_db);
    m_query = QSqlQuery(m_db);
    m_query.setForwardOnly(true);
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return m_query.prepare(m_statement);
}

Sql &Sql::exec()
{
    if (!prepare())
        throw failure(m_statement, m_query.lastError());
    for (const auto &[name, value] : m_bindings)
        m_query.bindValue(name, value.isNull() ? QString(QLatin1String("")) : value);
    if (!m_query.exec())
        throw failure(m_statement, m_query.lastError());
    return *this;
}

QString Sql::text(const QString &column) const
{
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString() : v.toString();
}

QString Sql::text(int column) const
{
    const QVariant v = m_query.value(column);
    return v.isNull() ? QString() : v.toString();
}

QStringList Sql::columnNames() const
{
    const QSqlRecord r = m_query.record();
    QStringList names;
    names.reserve(r.count());
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i);
    return names;
}

int Sql::columnCount() const { return m_query.record().count(); }

bool Sql::isNumericColumn(int column) const
{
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

Transaction::Transaction(QSqlDatabase db) : m_db(orShared(db))
{
    if (!m_db.transaction())
        throw failure(QStringLiteral("BEGIN"), m_db.lastError());
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open)
        m_db.rollback();
}

void Transaction::commit()
{
    if (!m_db.commit())
        throw failure(QStringLiteral("COMMIT"), m_db.lastError());
    m_open = false;
}
