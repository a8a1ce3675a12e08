// One statement against the database: fixed text, named parameters bound as text, errors thrown.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

class StreamedRows;

// Every value is bound as text, as the database receives it from the forms; results are read as the
// database's text: NULL is "", decimals keep their scale. A failing statement throws AppError carrying a
// Hungarian sentence and the driver's message.
class Sql
{
public:
    explicit Sql(QString statement, QSqlDatabase db = QSqlDatabase());

    // Statements on this connection take their rows from the server as they come (StreamedRows) rather than
    // after the whole result: next() may then throw when the server fails midway, and the connection runs
    // nothing else until the rows are read or the Sql is gone. For the connections of reader threads.
    static void streamRowsOn(const QString &connectionName);

    // name with or without the leading ":"
    Sql &bind(const QString &name, const QString &value);

    // Runs the statement; throws AppError on failure.
    Sql &exec();

    bool next();
    // A column of the current row by name (or position), as text; NULL and a missing column give "".
    QString text(const QString &column) const;
    QString text(int column) const;
    QStringList columnNames() const;
    int columnCount() const;
    // Whether a column of the result holds numbers (an integer, decimal or floating-point field), so an
    // export can write its values as numbers rather than text.
    bool isNumericColumn(int column) const;
    int rowsAffected() const;
    // The AUTO_INCREMENT value the last INSERT gave its row.
    qint64 lastInsertId() const { return m_query.lastInsertId().toLongLong(); }

    // Runs statement with the given parameters and returns the first column of the first row ("" when
    // there is no row or the value is NULL).
    static QString scalar(const QString &statement, const QList<std::pair<QString, QString>> &params = {},
                          QSqlDatabase db = QSqlDatabase());

private:
    void newQuery();

    QString m_statement;
    QSqlDatabase m_db;
    QSqlQuery m_query;
    QList<std::pair<QString, QString>> m_bindings;
    std::shared_ptr<StreamedRows> m_stream; // the rows of a statement on a streaming connection
};

// A transaction that rolls back unless commit() is reached; for statements that belong together. While it
// is open its statements run on its connection only; a connection lost meanwhile ends it: that statement and
// every later one throw, nothing is reported as done, and the connection is opened again for the statements
// after the transaction.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db = QSqlDatabase());
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    friend class Sql;
    // Throws when the connection was lost earlier in the transaction.
    void checkAlive() const;
    // Throws, as a lost conflict, when the server no longer holds the transaction.
    void confirmOpenOnServer();
    // The connection was lost at a statement of the transaction: throws.
    [[noreturn]] void lost(const QString &detail);

    QSqlDatabase m_db;
    bool m_open = false;
    bool m_broken = false; // the connection was lost while the transaction was open
    QString m_lostDetail;
};
