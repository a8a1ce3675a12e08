// The error every failing step throws: a Hungarian sentence for the user, plus the peer's own text.
#pragma once

#include <QString>

#include <exception>

class AppError : public std::exception
{
public:
    explicit AppError(QString message, QString detail = QString())
        : m_message(std::move(message)), m_detail(std::move(detail)), m_utf8(text().toUtf8())
    {}

    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }
    // What the standard error dialog shows: the sentence, then the driver's or server's own text.
    QString text() const { return m_detail.isEmpty() ? m_message : m_message + QStringLiteral("\n\n") + m_detail; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QString m_detail;
    QByteArray m_utf8;
};
