/*
 * Runs one statement through the MySQL client library on the connection a QSqlDatabase already
 * holds, and hands its rows out one at a time. exec() writes the bound values into the text, sends
 * it and records the column names and types. next() then replaces the single stored row that
 * text() reads, so a value must be taken before the following call. The object borrows the
 * connection and owns only the pending result, which its destructor frees.
 */
#include "core/streamed_rows.h"

#include <QSqlDriver>
#include <QVariant>

#include <mysql.h>

struct StreamedRows::Result
{
    MYSQL *connection = nullptr;
    MYSQL_RES *rows = nullptr; // nullptr for a statement without rows
};

namespace {

MYSQL *handleOf(const QSqlDatabase &db)
{
    // A handle of another type means another database driver, whose pointer must not be read as a
    // MYSQL. Without a driver the variant is invalid and the result is nullptr.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver declares its handle under the library's own name for MYSQL.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return nullptr;
    // The variant stores the pointer itself, so constData() is the address of a MYSQL* and is
    // dereferenced once.
    return *static_cast<MYSQL *const *>(handle.constData());
}

QSqlError errorOf(MYSQL *connection)
{
    // The library keeps just the latest error of a connection, so this must run before another
    // call on it.
    return QSqlError(QStringLiteral("A sorok olvasása nem sikerült."), QString::fromUtf8(mysql_error(connection)),
                     QSqlError::StatementError, QString::number(mysql_errno(connection)));
}

bool isNumeric(enum_field_types type)
{
    switch (type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return true;
    default:
        return false;
    }
}

bool startsName(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool inName(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

QString StreamedRows::withValues(const QString &statement, const QList<std::pair<QString, QString>> &bindings,
                                 const std::function<QString(const QString &)> &quote)
{
    QString out;
    out.reserve(statement.size());
    QChar quoteChar; // the quote the text is inside, if any
    for (qsizetype i = 0; i < statement.size(); ++i) {
        const QChar c = statement.at(i);
        if (!quoteChar.isNull()) {
            out += c;
            // A backslash takes the next character with it, so the \' in 'it\'s' does not end the
            // text. Between backticks a backslash is an ordinary character. A doubled quote needs
            // no case: it closes the text and opens it again at once.
            if (c == QLatin1Char('\\') && quoteChar != QLatin1Char('`') && i + 1 < statement.size())
                out += statement.at(++i);
            else if (c == quoteChar)
                quoteChar = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            quoteChar = c;
            out += c;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < statement.size() && startsName(statement.at(i + 1))) {
            qsizetype end = i + 1;
            while (end < statement.size() && inName(statement.at(end)))
                ++end;
            // The name keeps its colon and runs to the last name character, so :id never matches
            // the start of :idx. With :id bound to 5, "id = :id AND t = ':id'" becomes "id = '5'
            // AND t = ':id'" when quote adds single quotes.
            const QString name = statement.mid(i, end - i);
            const auto bound = std::find_if(bindings.begin(), bindings.end(),
                                            [&](const auto &b) { return b.first.compare(name) == 0; });
            if (bound != bindings.end()) {
                out += quote(bound->second);
                // The loop's ++i then lands on the first character after the name. The inserted
                // value is not scanned, so a colon inside it is never taken for a parameter.
                i = end - 1;
                continue;
            }
        }
        // A name without a binding is copied unchanged, colon included.
        out += c;
    }
    return out;
}

std::unique_ptr<StreamedRows> StreamedRows::exec(QSqlDatabase db, const QString &statement,
                                                 const QList<std::pair<QString, QString>> &bindings, QSqlError *error)
{
    MYSQL *connection = handleOf(db);
    if (!connection) {
        *error = QSqlError(QStringLiteral("Nincs kapcsolat az adatbázissal."), QString(), QSqlError::ConnectionError,
                           QStringLiteral("2006"));
        return nullptr;
    }
    const QByteArray text = withValues(statement, bindings, [connection](const QString &value) {
                                const QByteArray raw = value.toUtf8();
                                // In the worst case each byte gains a backslash, and the library
                                // adds a closing zero: 4 bytes need room for 9.
                                QByteArray escaped(raw.size() * 2 + 1, Qt::Uninitialized);
                                const unsigned long length =
                                    mysql_real_escape_string(connection, escaped.data(), raw.constData(), raw.size());
                                escaped.truncate(qsizetype(length));
                                return QLatin1Char('\'') + QString::fromUtf8(escaped) + QLatin1Char('\'');
                            }).toUtf8();
    if (mysql_real_query(connection, text.constData(), text.size()) != 0) {
        *error = errorOf(connection);
        return nullptr;
    }
    std::unique_ptr<StreamedRows> rows(new StreamedRows);
    rows->m_result = std::make_unique<Result>();
    rows->m_result->connection = connection;
    rows->m_result->rows = mysql_use_result(connection);
    if (!rows->m_result->rows) {
        // No result is normal for an INSERT or UPDATE, which has no columns. With columns
        // expected, it means that the reading could not start.
        if (mysql_field_count(connection) > 0) {
            *error = errorOf(connection);
            return nullptr;
        }
        rows->m_rowsAffected = int(mysql_affected_rows(connection));
        return rows;
    }
    const unsigned int count = mysql_num_fields(rows->m_result->rows);
    const MYSQL_FIELD *fields = mysql_fetch_fields(rows->m_result->rows);
    for (unsigned int c = 0; c < count; ++c) {
        rows->m_columns << QString::fromUtf8(fields[c].name, fields[c].name_length);
        rows->m_numeric << isNumeric(fields[c].type);
    }
    return rows;
}

StreamedRows::~StreamedRows()
{
    if (m_result && m_result->rows)
        mysql_free_result(m_result->rows);
}

bool StreamedRows::next(QSqlError *error)
{
    m_row.clear();
    if (!m_result->rows)
        return false;
    // A null row stands for both the end and a failure; the error number tells them apart.
    const MYSQL_ROW row = mysql_fetch_row(m_result->rows);
    if (!row) {
        if (mysql_errno(m_result->connection) != 0)
            *error = errorOf(m_result->connection);
        return false;
    }
    // The lengths belong to the row just fetched and let a value contain zero bytes. NULL becomes
    // a null QString, which reads as "".
    const unsigned long *lengths = mysql_fetch_lengths(m_result->rows);
    for (int c = 0; c < m_columns.size(); ++c)
        m_row << (row[c] ? QString::fromUtf8(row[c], qsizetype(lengths[c])) : QString());
    return true;
}

QString StreamedRows::text(int column) const { return m_row.value(column); }

int StreamedRows::columnIndex(const QString &name) const
{
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns.at(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}
