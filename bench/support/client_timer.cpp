/*
 * Times SQL by writing it to files in a temporary directory, feeding each file to a mariadb
 * process of its own and taking off the time of a SELECT 1 run. One public timing joins the
 * statements into a single file, the other gives each its own; both end in run, which starts the
 * processes and waits for them.
 */
#include "support/client_timer.h"

#include "core/app_error.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <memory>
#include <vector>

// m_trivial is initialised through write, which needs m_dir, so m_dir has to stay declared before
// it in the class.
ClientTimer::ClientTimer(const ConnectionParams &params)
    : m_params(params), m_trivial(write(QStringLiteral("trivial.sql"), QStringLiteral("SELECT 1;\n")))
{}

double ClientTimer::ms(const QStringList &statements) const
{
    const QString file =
        write(QStringLiteral("statements.sql"), statements.join(QStringLiteral(";\n")) + QStringLiteral(";\n"));
    return run({file}) - run({m_trivial});
}

double ClientTimer::msSideBySide(const QStringList &statements) const
{
    QStringList files;
    for (int i = 0; i < statements.size(); ++i)
        files << write(QStringLiteral("statement%1.sql").arg(i), statements.at(i) + QStringLiteral(";\n"));
    // The start-ups overlap, so one trivial run is taken off however many files there are.
    return run(files) - run({m_trivial});
}

QString ClientTimer::withLiterals(const QString &statement, QList<std::pair<QString, QString>> params)
{
    // Longest names first, so :pdatum1 is not taken for :pdatum followed by "1".
    std::sort(params.begin(), params.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    QString text = statement;
    for (const auto &[name, value] : params) {
        QString v = value;
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // added for a quote would be doubled too. O'Hara becomes 'O\'Hara'.
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        text.replace(QLatin1Char(':') + name, QLatin1Char('\'') + v + QLatin1Char('\''));
    }
    return text;
}

double ClientTimer::run(const QStringList &files) const
{
    std::vector<std::unique_ptr<QProcess>> clients;
    QElapsedTimer t;
    t.start();
    // Every client is started before the first wait, so they run at the same time and the result
    // follows the slowest one, not the sum.
    for (const QString &file : files) {
        auto client = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("MYSQL_PWD"), m_params.password);
        client->setProcessEnvironment(env);
        client->setStandardInputFile(file);
        client->setStandardOutputFile(QProcess::nullDevice());
        client->start(QStringLiteral("mariadb"),
                      {QStringLiteral("--host=") + m_params.host, QStringLiteral("--port=") + m_params.port,
                       QStringLiteral("--user=") + m_params.user, QStringLiteral("--database=") + m_params.database,
                       QStringLiteral("--batch"), QStringLiteral("--default-character-set=utf8mb4")});
        clients.push_back(std::move(client));
    }
    for (const auto &client : clients)
        if (!client->waitForFinished(300000) || client->exitCode() != 0)
            throw AppError(QStringLiteral("mariadb failed"), QString::fromUtf8(client->readAllStandardError()));
    return double(t.nsecsElapsed()) / 1e6;
}

QString ClientTimer::write(const QString &name, const QString &sql) const
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppError(QStringLiteral("cannot write ") + path);
    file.write(sql.toUtf8());
    return path;
}
