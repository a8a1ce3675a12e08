// The error every failing step throws: a Hungarian sentence for the user, plus the peer's own text.
#pragma once

#include <QString>

#include <exception>

class AppError : public std::exception
{
public:
    // code: the server's own error number where a statement failed ("1205"), for callers that answer one case.
    explicit AppError(QString message, QString detail = QString(), QString code = QString())
        : m_message(std::move(message)), m_detail(std::move(detail)), m_code(std::move(code)), m_utf8(text().toUtf8())
    {}

    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }
    const QString &code() const { return m_code; }
    // What the standard error dialog shows: the sentence, then the driver's or server's own text.
    QString text() const { return m_detail.isEmpty() ? m_message : m_message + QStringLiteral("\n\n") + m_detail; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QString m_detail;
    QString m_code;
    QByteArray m_utf8;
};
