// Mails sent to a real aiosmtpd server with implicit TLS and a certificate made for the test: headers,
// decoded body, attachments, header injection, and the ways a send fails.
#include "core/app_error.h"
#include "forms/guarded.h"
#include "mail/mail_send.h"
#include "support/mail_server.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/test_database.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Sending tests start a MailServer, point the settings at it through useSettings, call
// Mail::sendAndConfirm and then compare its result with two records: the box texts collected by
// MessageBoxes and the JSON the server kept of what it received. initTestCase has to fill the
// certificates folder first, because the servers and the ca_file setting both use it. Where a send
// is expected to fail, the call runs inside Guard::run, so an exception ends as a dialog instead
// of leaving the test. The address, date and port tests need no server and call MailText or
// MailAccount directly.
const QString kUser = QStringLiteral("traces@veltamar.hu");
// Holds an accented letter, a dash and a "#", so a successful login also shows that such
// characters survive both config.ini and the login itself.
const QString kPassword = QStringLiteral("Jelszó-7#titok");
const Mail::AddressFields kFields{QStringLiteral("Feladó:"), QStringLiteral("Címzett:")};

QStringList strings(const QJsonValue &array)
{
    QStringList out;
    for (const QJsonValue &v : array.toArray())
        out << (v.isArray() ? strings(v).join(QLatin1Char('|')) : v.toString());
    return out;
}

// Everything the process writes to its standard error while body runs.
QByteArray standardErrorDuring(const std::function<void()> &body)
{
    // Text still buffered from before the call must go to the real standard error, not into the
    // capture.
    std::fflush(stderr);
    QTemporaryFile capture;
    capture.open();
    // Keeps a second descriptor on the original standard error, since the dup2 below closes
    // descriptor 2. Redirecting the descriptor also catches output that does not go through Qt's
    // message handler.
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    body();
    // Pushes out what body left in the buffer while descriptor 2 still points at the capture file;
    // after the switch back it would be missing from the result.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // The redirected writes moved the file offset, which the duplicated descriptors share, to the
    // end, so reading has to start over from the beginning.
    capture.seek(0);
    return capture.readAll();
}

// Mail text travels with CR LF line ends, so a body written here with "\n" is expected back in
// this form. The text must not hold CR LF already, or its CR would be doubled.
QString withCrlf(QString text) { return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); }

void writePdf(const QString &path, const QString &text)
{
    QPdfWriter pdf(path);
    // Declared after the writer and therefore destroyed before it: painting ends first, then the
    // PDF is finished. The file is complete only once the function has returned.
    QPainter painter(&pdf);
    painter.drawText(QPointF(200, 400), text);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first; a slot
// ending in _data supplies the rows for the slot named without that ending. A failed QVERIFY or
// QCOMPARE returns from the slot at once, so later checks may rely on earlier ones.
class TestMail : public QObject
{
    Q_OBJECT

    QTemporaryDir certificates;
    // Folder for the attachments: sendsPdfAttachments writes its PDFs here, and inputErrors names
    // a file in it that no test creates.
    QTemporaryDir files;
    // A member rather than a local of useSettings, so that the settings are still there when the
    // test later calls MailAccount::fromSettings.
    std::unique_ptr<ProgramFolder> program;

    // config.ini's [mail] for a server on port, trusting the test's authority.
    void useSettings(int port, const QString &password = kPassword, const QString &caFile = QStringLiteral("ca.pem"))
    {
        // Without this the new folder would be built while the old one still exists, and the old
        // one's destructor would run last, after the new settings were in place.
        program.reset();
        // The port fills %1; the three-argument arg then fills both %2 with the user, %3 with the
        // password and %4 with the path in a single pass, so a "%" inside a password is not taken
        // for a placeholder. An empty caFile has to stay empty, because filePath would turn it
        // into the path of the folder.
        program = std::make_unique<ProgramFolder>(
            ConnectionParams{},
            QStringLiteral("\n[mail]\nsmtp_host=127.0.0.1\nsmtp_port=%1\nsmtp_user=%2\nsmtp_password=%3\n"
                           "sender=%2\nca_file=%4\n")
                .arg(port)
                .arg(kUser, password, caFile.isEmpty() ? QString() : certificates.filePath(caFile)));
    }

    // A complete message apart from its recipients; tests overwrite just the fields they are
    // about.
    static MailMessage notice(const QString &to)
    {
        MailMessage m;
        m.fromAddress = kUser;
        m.fromName = QStringLiteral("Veltamar Kft. Traces");
        m.to = to;
        m.subject = QStringLiteral("Beérkezett külföldi");
        // The lines holding a single blank count too: sendsPlainTextNotice compares the whole
        // body, so trimming them on the way would show.
        m.body = QStringLiteral("Beérkezett külföldi\n \nBeérkezés dátuma: 2024.03.05.\n \nFeladás helye: SK SAJÁT\n \n"
                                "Mennyiség: 180 db\n \nINTRAKÓD: INTRA.EU.SK.2024.0001234\n \n \n"
                                "Küldte: Veltamar Kft. Vezérlőpult alkalmazás");
        return m;
    }

private slots:
    void initTestCase() { MailServer::makeCertificates(certificates.path()); }

    // An address field is taken only as exactly the addresses typed; anything else is no address list.
    void parsesAddressLists_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("addresses"); // name|address; {"-"}: not an address list
        // Cannot be mistaken for a parsed result, since parsed entries contain a "|". An empty
        // list is a different outcome: accepted, but with no address in it.
        const QStringList refused{QStringLiteral("-")};
        // Nothing before the bar means that no name was typed.
        QTest::newRow("one") << "kiss.bela@example.hu" << QStringList{"|kiss.bela@example.hu"};
        QTest::newRow("commas") << "a@example.hu, b@example.hu" << QStringList{"|a@example.hu", "|b@example.hu"};
        // Blanks around an item are dropped, and the separator at the end adds no empty item.
        QTest::newRow("semicolons and blanks")
            << " a@example.hu ;b@example.hu; " << QStringList{"|a@example.hu", "|b@example.hu"};
        // The comma within the quotes belongs to the name, while the semicolon separates the two
        // recipients.
        QTest::newRow("names") << "Kiss Béla <a@example.hu>; \"Nagy, Ödön\" <b@example.hu>"
                               << QStringList{"Kiss Béla|a@example.hu", "Nagy, Ödön|b@example.hu"};
        // Typed as "Nagy \"Öcsi\" Ödön": the outer quotes and the backslashes go, the inner quotes
        // stay in the name.
        QTest::newRow("quote in a quoted name")
            << "\"Nagy \\\"Öcsi\\\" Ödön\" <c@example.hu>" << QStringList{"Nagy \"Öcsi\" Ödön|c@example.hu"};
        QTest::newRow("dot in a name") << "Kiss B. Béla <a@example.hu>" << QStringList{"Kiss B. Béla|a@example.hu"};
        // Separators alone parse to an empty list instead of being refused; the missing recipient
        // is reported later, by the send (see inputErrors).
        QTest::newRow("empty items") << ",;, ," << QStringList{};
        QTest::newRow("line break and a command") << "muhely@veltamar.example\r\nRCPT TO:<x@evil.example>" << refused;
        // With a blank in place of the line break the text is still no address, so replacing
        // breaks before parsing would not make it acceptable.
        QTest::newRow("the same joined") << "muhely@veltamar.example RCPT TO:<x@evil.example>" << refused;
        QTest::newRow("line break inside an address") << "a@example.hu, b@exam\nple.hu" << refused;
        // Refused even at the very end, where an ordinary blank would be trimmed.
        QTest::newRow("tab") << "a@example.hu\t" << refused;
        // The character is invisible, so the field looks correct on screen and is refused all the
        // same.
        QTest::newRow("zero-width space") << QStringLiteral("a@example.hu\u200B") << refused;
        QTest::newRow("line separator") << QStringLiteral("a@example.hu\u2028b@example.hu") << refused;
        QTest::newRow("no at sign") << "kiss.bela" << refused;
        QTest::newRow("two at signs") << "a@b@example.hu" << refused;
        QTest::newRow("accented mailbox") << "kovács@example.hu" << refused;
        QTest::newRow("blank inside") << "kiss bela@example.hu" << refused;
        QTest::newRow("unclosed bracket") << "Kiss <a@example.hu" << refused;
        QTest::newRow("unclosed quote") << "\"Kiss <a@example.hu>" << refused;
        QTest::newRow("text after the bracket") << "Kiss <a@example.hu> x@evil.example" << refused;
        // An unquoted name may hold a dot, as above, but not an at sign, which would make the name
        // read like a second address.
        QTest::newRow("at sign in a bare name") << "x@evil.example <a@example.hu>" << refused;
    }

    void parsesAddressLists()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, addresses);
        const std::optional<QList<MailAddress>> parsed = MailText::parseAddressList(typed);
        // Remains when parsing returns no value. A parsed but empty list clears it, so ",;, ,"
        // ends as {} and not as {"-"}.
        QStringList got{QStringLiteral("-")};
        if (parsed) {
            got.clear();
            for (const MailAddress &a : *parsed)
                got << a.name + QLatin1Char('|') + a.address;
        }
        QCOMPARE(got, addresses);
    }

    void dateHeader_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QByteArray>("header");
        // The offset is given in seconds: 3600 is one hour east, "+0100". A fixed offset keeps the
        // expected text independent of the time zone of the machine running the test.
        QTest::newRow("winter") << QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30), Qt::OffsetFromUTC, 3600)
                                << QByteArray("Date: Tue, 05 Mar 2024 10:20:30 +0100\r\n");
        // -16200 seconds are 4 hours 30 minutes west, "-0430": the minutes are 30, not the decimal
        // half of an hour, and the sign applies to the whole offset.
        QTest::newRow("west of UTC") << QDateTime(QDate(2025, 12, 31), QTime(23, 5, 0), Qt::OffsetFromUTC, -16200)
                                     << QByteArray("Date: Wed, 31 Dec 2025 23:05:00 -0430\r\n");
    }

    void dateHeader()
    {
        QFETCH(QDateTime, date);
        QFETCH(QByteArray, header);
        // Requires Date to be the first header as well as correctly written; the rest of the
        // message is not looked at here.
        QVERIFY(MailText::compose(notice(QStringLiteral("a@example.hu")), date).startsWith(header));
    }

    void portSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("port"); // 0: refused with a message
        // 465, the usual port for SMTP with implicit TLS, is what a blank setting stands for.
        QTest::newRow("empty") << "" << 465;
        QTest::newRow("465") << "465" << 465;
        QTest::newRow("other") << "2465" << 2465;
        // The digits in front are not used on their own: the setting is a number as a whole or it
        // is an error.
        QTest::newRow("not a number") << "465a" << 0;
        // Above 65535, the highest TCP port. Cut to 16 bits it would become 4464, a port nobody
        // configured.
        QTest::newRow("out of range") << "70000" << 0;
    }

    void portSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, port);
        ProgramFolder folder(ConnectionParams{}, QStringLiteral("\n[mail]\nsmtp_port=") + setting + "\n");
        if (port == 0)
            QVERIFY_THROWS_EXCEPTION(AppError, MailAccount::fromSettings());
        else
            QCOMPARE(MailAccount::fromSettings().port, port);
    }

    // A notice as the foreign-delivery and fault forms send it: account from the settings, several
    // recipients as typed (confirmed as the addresses sent to), Hungarian subject, sender name and body.
    void sendsPlainTextNotice()
    {
        MailServer server(certificates.path(), kUser, kPassword);
        useSettings(server.port());
        const QString to =
            QStringLiteral("kiss.bela@example.hu, \"Nagy, Ödön\" <nagy@example.hu>; harmadik@example.hu");
        MailMessage message = notice(to);
        // At 107 characters this exceeds the 75 that a single encoded word may have in a mail
        // header, so it has to be split and must decode to the same text again. "ű" and "ő" also
        // lie outside Latin-1.
        message.subject = QStringLiteral("Új eszköz hibajegy kiállítva - 2024.03.05. - Húsvizsgálat kézmosó, "
                                         "Szociális épület, árvíztűrő tükörfúrógép");
        QWidget form;
        MessageBoxes boxes;
        bool sent = false;
        const QByteArray stderrText = standardErrorDuring(
            [&] { sent = Mail::sendAndConfirm(&form, MailAccount::fromSettings(), message, kFields); });

        QVERIFY(sent);
        // The confirmation lists the parsed addresses, not the typed text: the semicolon typed
        // before the third one comes back as a comma, while the quotes around the name with a
        // comma remain.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Az email elküldve:  \"kiss.bela@example.hu, \"Nagy, Ödön\" "
                                                           "<nagy@example.hu>, harmadik@example.hu\"  részére")});
        QCOMPARE(stderrText, QByteArray());
        // Null means that no override cursor is left, so a wait cursor set for the send has been
        // taken back.
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        const QList<QJsonObject> received = server.received();
        // Three recipients, yet a single delivery that carries all of them.
        QCOMPARE(received.size(), 1);
        const QJsonObject m = received.first();
        QCOMPARE(m[QStringLiteral("defects")].toArray(), QJsonArray());
        QCOMPARE(m[QStringLiteral("mail_from")].toString(), kUser);
        // The envelope holds bare addresses; the names appear only in the To header, compared
        // further down.
        QCOMPARE(strings(m[QStringLiteral("rcpt_tos")]),
                 (QStringList{"kiss.bela@example.hu", "nagy@example.hu", "harmadik@example.hu"}));
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("Veltamar Kft. Traces"));
        QCOMPARE(m[QStringLiteral("from_address")].toString(), kUser);
        QCOMPARE(strings(m[QStringLiteral("to")]),
                 (QStringList{"|kiss.bela@example.hu", "Nagy, Ödön|nagy@example.hu", "|harmadik@example.hu"}));
        QCOMPARE(m[QStringLiteral("subject")].toString(), message.subject);
        // JSON numbers arrive as doubles, which hold a count of seconds since 1970 exactly.
        const qint64 sentAt = qint64(m[QStringLiteral("date")].toDouble());
        QVERIFY2(qAbs(sentAt - QDateTime::currentSecsSinceEpoch()) < 300, qPrintable(QString::number(sentAt)));
        // The part after the at sign is the domain of the sender's address, kUser.
        QVERIFY(QRegularExpression(QStringLiteral("^<[0-9a-f]{32}@veltamar\\.hu>$"))
                    .match(m[QStringLiteral("message_id")].toString())
                    .hasMatch());
        QCOMPARE(m[QStringLiteral("x_priority")].toString(), QStringLiteral("3"));
        QCOMPARE(m[QStringLiteral("content_type")].toString(), QStringLiteral("text/plain"));
        QCOMPARE(m[QStringLiteral("body_content_type")].toString(), QStringLiteral("text/plain"));
        QCOMPARE(m[QStringLiteral("body_charset")].toString(), QStringLiteral("utf-8"));
        QCOMPARE(m[QStringLiteral("body_transfer_encoding")].toString(), QStringLiteral("base64"));
        QCOMPARE(m[QStringLiteral("body")].toString(), withCrlf(message.body));
    }

    // The data-sheet mail: the account comes from the form's fields, the PDFs go as attachments.
    void sendsPdfAttachments()
    {
        MailServer server(certificates.path(), kUser, kPassword);
        useSettings(server.port());
        // The names contain blanks, commas and accented letters, all of which have to come through
        // the attachment headers unchanged.
        const QStringList pdfs{files.filePath(QStringLiteral("Bratislava - 2024.03.05. - CMR 12.pdf")),
                               files.filePath(QStringLiteral("Győr, Fő utca 1. - 2024.03.05. - CMR 13.pdf")),
                               files.filePath(QStringLiteral("üres.pdf"))};
        writePdf(pdfs.at(0), QStringLiteral("ÁTVÉTELI NYILATKOZAT 1"));
        writePdf(pdfs.at(1), QStringLiteral("ÁTVÉTELI NYILATKOZAT 2"));
        // Empty text still produces a PDF with one blank page, so this attachment is not an empty
        // file.
        writePdf(pdfs.at(2), QString());

        MailAccount account; // as the data-sheet form fills it from its own fields
        // The blanks around the host, and the one after the user below, stand for careless typing;
        // connecting and logging in must succeed in spite of them.
        account.host = QStringLiteral(" 127.0.0.1 ");
        account.port = server.port();
        account.user = kUser + QLatin1Char(' ');
        account.password = kPassword;
        // The only part of this account taken from config.ini; without the test's authority the
        // server's certificate would not be accepted.
        account.caFile = MailAccount::fromSettings().caFile;
        MailMessage message;
        message.fromAddress = kUser;
        message.fromName = QStringLiteral("Veltamar Kft.");
        message.to = QStringLiteral("vevo@example.sk");
        message.subject = QStringLiteral("Veltamar Kft. átvételi nyilatkozatok 2024.03.05.");
        message.body = QStringLiteral("Kedves Jana!\n \n \nMellékelten küldöm a 2024.03.05.-i átvételi nyilatkozatot!");
        message.pdfAttachments = pdfs;
        QWidget form;
        MessageBoxes boxes;
        QVERIFY(Mail::sendAndConfirm(&form, account, message, kFields));

        // If nothing arrived, value(0) gives an empty object and the comparisons below fail, where
        // first() would read past the end of an empty list.
        const QJsonObject m = server.received().value(0);
        QCOMPARE(m[QStringLiteral("defects")].toArray(), QJsonArray());
        QCOMPARE(m[QStringLiteral("content_type")].toString(), QStringLiteral("multipart/mixed"));
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("Veltamar Kft."));
        QCOMPARE(m[QStringLiteral("body")].toString(), withCrlf(message.body));
        const QJsonArray attachments = m[QStringLiteral("attachments")].toArray();
        QCOMPARE(attachments.size(), pdfs.size());
        for (qsizetype i = 0; i < pdfs.size(); ++i) {
            const QJsonObject a = attachments.at(i).toObject();
            // Just the file name is sent, without the folder it was read from.
            QCOMPARE(a[QStringLiteral("filename")].toString(), QFileInfo(pdfs.at(i)).fileName());
            QCOMPARE(a[QStringLiteral("content_type")].toString(), QStringLiteral("application/pdf"));
            QCOMPARE(a[QStringLiteral("transfer_encoding")].toString(), QStringLiteral("base64"));
            QFile pdf(pdfs.at(i));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QCOMPARE(QByteArray::fromBase64(a[QStringLiteral("data")].toString().toLatin1()), pdf.readAll());
        }
    }

    // Line breaks typed into a header field cannot add headers or recipients.
    void lineBreaksCannotAddHeaders()
    {
        MailServer server(certificates.path(), kUser, kPassword);
        useSettings(server.port());
        MailMessage message = notice(QStringLiteral("kiss.bela@example.hu"));
        // CR LF here and a lone LF in the sender's name below, so both kinds of break are covered.
        message.subject = QStringLiteral("Hiba\r\nBcc: titkos@example.hu");
        message.fromName = QStringLiteral("Veltamar\nX-Hamis: 1");
        QWidget form;
        MessageBoxes boxes;
        QVERIFY(Mail::sendAndConfirm(&form, MailAccount::fromSettings(), message, kFields));

        const QJsonObject m = server.received().value(0);
        // The break is removed with nothing put in its place, hence "HibaBcc:". The remaining text
        // stays visible in the subject.
        QCOMPARE(m[QStringLiteral("subject")].toString(), QStringLiteral("HibaBcc: titkos@example.hu"));
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("VeltamarX-Hamis: 1"));
        QCOMPARE(strings(m[QStringLiteral("rcpt_tos")]), QStringList{QStringLiteral("kiss.bela@example.hu")});
        // Checked apart from the subject and the name, because these are the header names the
        // server really parsed from the message.
        const QStringList headers = strings(m[QStringLiteral("header_names")]);
        QVERIFY2(!headers.contains(QStringLiteral("Bcc")) && !headers.contains(QStringLiteral("X-Hamis")),
                 qPrintable(headers.join(QLatin1Char(','))));
    }

    // Whatever fails before the server accepted the login: the warning alone, nothing sent.
    void notConnected_data()
    {
        QTest::addColumn<QString>("certificate"); // the server's; "" plain SMTP, "-" no server at all
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("caFile");
        QTest::newRow("nothing listening") << "-" << QString(kPassword) << "ca.pem";
        QTest::newRow("certificate of an unknown authority") << "untrusted" << QString(kPassword) << "ca.pem";
        QTest::newRow("certificate for another host") << "wronghost" << QString(kPassword) << "ca.pem";
        // The same server certificate that the other tests accept; only the authority is missing
        // from the settings, so the refusal comes from the trust check.
        QTest::newRow("self-made authority not trusted") << "server" << QString(kPassword) << "";
        QTest::newRow("server without TLS") << "" << QString(kPassword) << "ca.pem";
        // Certificate and authority are both in order, so the password is the one thing that can
        // stop this row.
        QTest::newRow("login refused") << "server"
                                       << "rossz jelszó"
                                       << "ca.pem";
    }

    void notConnected()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, password);
        QFETCH(QString, caFile);
        // Stays null in the row marked "-", where the settings get an unused port and the
        // connection finds nobody listening.
        std::unique_ptr<MailServer> server;
        if (certificate != QStringLiteral("-"))
            server = std::make_unique<MailServer>(certificates.path(), kUser, kPassword, certificate);
        useSettings(server ? server->port() : unusedPort(), password, caFile);
        QWidget form;
        MessageBoxes boxes;
        // Starts as true so that the check below proves an ordinary return of false: an exception
        // would skip the assignment and leave it true.
        bool sent = true;
        Guard::run(&form, [&] {
            sent = Mail::sendAndConfirm(&form, MailAccount::fromSettings(), notice(QStringLiteral("a@example.hu")),
                                        kFields);
        });
        QVERIFY(!sent);
        // One exact text also shows that Guard::run added no error dialog of its own after the
        // warning.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("FIGYELEM!!!!   Hiba történt az email küldése során!!!")});
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        if (server)
            QCOMPARE(server->received().size(), 0);
    }

    // A failure after the login reaches the form's guarded handler: the standard error dialog with the
    // server's answer, no confirmation, nothing delivered, and no trace of the password anywhere.
    void refusedRecipientGoesToTheErrorDialog()
    {
        MailServer server(certificates.path(), kUser, kPassword);
        useSettings(server.port());
        QWidget form;
        MessageBoxes boxes;
        // Set only if sendAndConfirm returns. Unlike the failures in notConnected, which return
        // false, this one has to leave by an exception.
        bool reachedTheEnd = false;
        const QByteArray stderrText = standardErrorDuring([&] {
            Guard::run(&form, [&] {
                // One acceptable recipient and one refused: the refusal stops the whole message,
                // so the first does not get it either.
                Mail::sendAndConfirm(&form, MailAccount::fromSettings(),
                                     notice(QStringLiteral("jo@example.hu; refused@example.hu")), kFields);
                reachedTheEnd = true;
            });
        });
        QVERIFY(!reachedTheEnd);
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("Az email küldése nem sikerült.")), qPrintable(boxes.last()));
        // 550 is the SMTP reply code of a permanent refusal, so its presence shows that the
        // server's own answer reached the user.
        QVERIFY2(boxes.last().contains(QStringLiteral("550")), qPrintable(boxes.last()));
        QVERIFY(!boxes.last().contains(kPassword));
        QCOMPARE(stderrText, QByteArray());
        QCOMPARE(server.received().size(), 0);
    }

    // An address field that is not exactly addresses is refused before any connection, naming the field by
    // its caption; a good list is confirmed with the addresses the server took.
    void addressFieldsAreTakenExactly_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("said");
        QTest::newRow("two recipients") << kUser << "Kiss Béla <a@example.hu>; b@example.hu"
                                        << "Az email elküldve:  \"Kiss Béla <a@example.hu>, b@example.hu\"  részére";
        // In the message CR and LF each appear as "↵", so the pair typed here is shown as "↵↵" and
        // the whole value stays readable on one line.
        QTest::newRow("recipient with a line break")
            << kUser << "muhely@veltamar.example\r\nRCPT TO:<x@evil.example>"
            << "A(z) „Címzett:” mezőben nem érvényes email cím áll: „muhely@veltamar.example↵↵RCPT "
               "TO:<x@evil.example>”.";
        QTest::newRow("recipient with a tab") << kUser << "a@example.hu\tb@example.hu"
                                              << "A(z) „Címzett:” mezőben nem érvényes email cím áll: „a@example.hu�";
        QTest::newRow("sender with a line break") << kUser + QStringLiteral("\nBcc: x@evil.example") << "a@example.hu"
                                                  << "A(z) „Feladó:” mezőben nem érvényes email cím áll";
        // Recipients may be a list, but the sender has to be exactly one address.
        QTest::newRow("two senders") << kUser + QStringLiteral(", x@evil.example") << "a@example.hu"
                                     << "A(z) „Feladó:” mezőben nem érvényes email cím áll";
        // A form that is fine for a recipient is refused here: the sender's name has its own
        // field, fromName.
        QTest::newRow("sender with a name") << QStringLiteral("Traces <%1>").arg(kUser) << "a@example.hu"
                                            << "A(z) „Feladó:” mezőben nem érvényes email cím áll";
    }

    void addressFieldsAreTakenExactly()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, said);
        MailServer server(certificates.path(), kUser, kPassword);
        useSettings(server.port());
        MailMessage message = notice(to);
        message.fromAddress = from;
        QWidget form;
        MessageBoxes boxes;
        bool sent = false;
        Guard::run(&form, [&] {
            sent = Mail::sendAndConfirm(&form, MailAccount::fromSettings(), message,
                                        {QStringLiteral("Feladó:"), QStringLiteral("Címzett:")});
        });
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(said), qPrintable(boxes.last()));
        // The expected text also decides the outcome: a row that expects the confirmation must
        // return true and deliver one mail, any other must return false or throw and deliver none.
        const bool good = said.startsWith(QStringLiteral("Az email elküldve"));
        QCOMPARE(sent, good);
        QCOMPARE(server.received().size(), good ? 1 : 0);
        if (good)
            QCOMPARE(strings(server.received().first()[QStringLiteral("rcpt_tos")]),
                     (QStringList{"a@example.hu", "b@example.hu"}));
    }

    // Input the program can judge itself ends in the error dialog before any connection.
    void inputErrors_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("attachment");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("error");
        // Parses without complaint to an empty list, so it takes a separate check to stop the
        // send.
        QTest::newRow("no recipient") << " ; , "
                                      << ""
                                      << "ca.pem"
                                      << "Az emailnek nincs címzettje";
        QTest::newRow("missing attachment") << "a@example.hu"
                                            << "nincs.pdf"
                                            << "ca.pem"
                                            << "A melléklet nem olvasható";
        // A configured but missing file is an input error with its own dialog, whereas an empty
        // setting, as in notConnected, leads to the general warning.
        QTest::newRow("missing CA file") << "a@example.hu"
                                         << ""
                                         << "nincs.pem"
                                         << "A levelezőszerver tanúsítványának";
    }

    void inputErrors()
    {
        QFETCH(QString, to);
        QFETCH(QString, attachment);
        QFETCH(QString, caFile);
        QFETCH(QString, error);
        MailServer server(certificates.path(), kUser, kPassword);
        useSettings(server.port(), kPassword, caFile);
        MailMessage message = notice(to);
        // An empty name has to be skipped, since filePath would return the folder itself and add
        // it as an attachment.
        if (!attachment.isEmpty())
            message.pdfAttachments << files.filePath(attachment);
        QWidget form;
        MessageBoxes boxes;
        Guard::run(&form, [&] { Mail::sendAndConfirm(&form, MailAccount::fromSettings(), message, kFields); });
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(error), qPrintable(boxes.last()));
        // The server is running and reachable with these settings, so an empty list means that the
        // program itself stopped the mail.
        QCOMPARE(server.received().size(), 0);
    }
};

QTEST_MAIN(TestMail)
#include "tst_mail.moc"
