// A statement whose rows are taken from the server as they come (the client library's row-by-row reading)
// instead of after the whole result has arrived: the first rows of ten years of deliveries are there as soon
// as the server sends them. Used by Sql on connections marked for it; the connection runs nothing else until
// the rows are read or the object is gone.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class StreamedRows
{
public:
    // Sends the statement with its :name parameters replaced by the values as quoted, escaped texts. nullptr
    // with error set when the server refused it or could not be reached.
    static std::unique_ptr<StreamedRows> exec(QSqlDatabase db, const QString &statement,
                                              const QList<std::pair<QString, QString>> &bindings, QSqlError *error);
    // Reads what the server still sends (a statement stopped on the server ends at once).
    ~StreamedRows();
    StreamedRows(const StreamedRows &) = delete;
    StreamedRows &operator=(const StreamedRows &) = delete;

    // The next row; false at the end, or with error set when the server failed or the connection broke
    // after some rows.
    bool next(QSqlError *error);
    QString text(int column) const;
    int columnIndex(const QString &name) const; // -1 if none
    const QStringList &columnNames() const { return m_columns; }
    bool isNumericColumn(int column) const { return m_numeric.value(column); }
    int rowsAffected() const { return m_rowsAffected; }

    // The statement text as sent: each bound parameter outside quotes replaced by quote(value).
    static QString withValues(const QString &statement, const QList<std::pair<QString, QString>> &bindings,
                              const std::function<QString(const QString &)> &quote);

    struct Result; // the client library's result

private:
    StreamedRows() = default;

    std::unique_ptr<Result> m_result;
    QStringList m_columns;
    QVector<bool> m_numeric;
    QStringList m_row;
    int m_rowsAffected = -1;
};
