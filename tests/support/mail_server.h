// A real mail server for form tests: smtp_server.py with implicit TLS, a certificate made for the test by
// make_certificates.py, one account, and every accepted message kept for the test to read.
#pragma once

#include "support/peer_process.h"

#include <QJsonObject>
#include <QList>
#include <QTemporaryDir>

class MailServer
{
public:
    // certificates: a folder made by makeCertificates(); account and password: the login it accepts;
    // certificate: which of the folder's certificates it shows ("server"), "" for plain SMTP without TLS.
    MailServer(const QString &certificates, const QString &account, const QString &password,
               const QString &certificate = QStringLiteral("server"));

    int port() const { return m_process->port(); }
    // What the server's parser read from each message it accepted, in order (see smtp_server.py).
    QList<QJsonObject> received() const;

    // Makes the test certificates in folder: ca.pem (the authority to trust) and server.pem/.key.
    static void makeCertificates(const QString &folder);

private:
    QTemporaryDir m_received;
    std::unique_ptr<PeerProcess> m_process;
};
