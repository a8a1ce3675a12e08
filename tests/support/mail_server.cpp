/*
 * Runs the Python mail server as a child process and shares a temporary folder with it. The server
 * writes its messages there as numbered JSON files, and received() reads them afresh on each call.
 * Certificates must exist before a server with TLS is constructed.
 */
#include "support/mail_server.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

MailServer::MailServer(const QString &certificates, const QString &account, const QString &password,
                       const QString &certificate)
{
    QStringList args{QStringLiteral("--out"),      m_received.path(), QStringLiteral("--user"), account,
                     QStringLiteral("--password"), password};
    // "server" becomes server.pem and server.key in the folder; an empty name passes neither
    // option.
    if (!certificate.isEmpty())
        args << QStringLiteral("--cert") << certificates + QLatin1Char('/') + certificate + QStringLiteral(".pem")
             << QStringLiteral("--key") << certificates + QLatin1Char('/') + certificate + QStringLiteral(".key");
    m_process = std::make_unique<PeerProcess>(QStringLiteral("smtp_server.py"), args);
}

QList<QJsonObject> MailServer::received() const
{
    QList<QJsonObject> messages;
    // Numbering starts at 1 and the first file that cannot be opened ends the list.
    for (int n = 1;; ++n) {
        QFile f(m_received.filePath(QStringLiteral("%1.json").arg(n)));
        if (!f.open(QIODevice::ReadOnly))
            return messages;
        messages << QJsonDocument::fromJson(f.readAll()).object();
    }
}

void MailServer::makeCertificates(const QString &folder)
{
    QProcess make;
    make.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(VP_SOURCE_DIR "/tests/support/make_certificates.py"), folder});
    if (!make.waitForFinished(60000) || make.exitCode() != 0)
        qFatal("cannot make the test certificates: %s", make.readAllStandardError().constData());
}
