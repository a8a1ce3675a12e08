// The foreign-delivery notice mail against a real mail server with implicit TLS: the twelve lines as the
// delivery-tag form composed them, the account from the settings, and the ways a send ends.
#include "forms/labeled_edit.h"
#include "production/foreign_notice_mail_form.h"
#include "support/form_controls.h"
#include "support/mail_server.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kAccount = QStringLiteral("traces@veltamar.example");
const QString kPassword = QStringLiteral("Titok-41");
// The blank rows hold one space and are not empty strings. Memo and mail body are split into lines
// and compared with this list whole, so a lost space or an extra line at the end fails the test.
// The first entry is also the subject the form is expected to propose.
const QStringList kNotice{"Beérkezett külföldi",
                          " ",
                          "Beérkezés dátuma: 2026-03-02",
                          " ",
                          "Feladás helye: SK SAJÁT",
                          " ",
                          "Mennyiség: 25 db",
                          " ",
                          "INTRAKÓD: INTRA.EU.12345",
                          " ",
                          " ",
                          "Küldte: Veltamar Kft. Vezérlőpult alkalmazás"};

} // namespace

// One mail server serves the whole run and its list of received mails keeps growing, so the tests
// compare its size with a count taken at their own start. The form and its settings are built anew
// by each openForm().
class TestForeignNoticeMail : public QObject
{
    Q_OBJECT

    QTemporaryDir certificates;
    // Members are destroyed in reverse order: the form goes first, then the settings folder, the
    // server, and last the directory with the certificates.
    std::unique_ptr<MailServer> server;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TForm41> form;

    // The number completes the control's name: edit(3) looks up "LabeledEdit3". Here 1 is the
    // sender, 2 the recipients, 3 the subject and 4 the sender's name.
    LabeledEdit *edit(int n) const
    {
        return FormControls::find<LabeledEdit>(form.get(), QStringLiteral("LabeledEdit%1").arg(n));
    }
    QPushButton *button(const char *name) const
    {
        return FormControls::find<QPushButton>(form.get(), QString::fromLatin1(name));
    }
    QString memo() const { return FormControls::find<QPlainTextEdit>(form.get(), "Memo1")->toPlainText(); }

    // config.ini with the mail account on a port, and the form as it starts.
    void openForm(int port)
    {
        // The old form goes before the folder it was opened with, and that folder before its
        // successor is made. Assignment alone would build the new folder while the old one still
        // existed.
        form.reset();
        folder.reset();
        // %2 stands twice, so the login user and the sender are the same account. The first arg()
        // fills %1 with the port; the second fills %2 to %4 in one pass, so a percent sign in a
        // value is not taken for a place marker.
        folder = std::make_unique<ProgramFolder>(
            ConnectionParams{},
            QStringLiteral("\n[mail]\nsmtp_host=127.0.0.1\nsmtp_port=%1\nsmtp_user=%2\nsmtp_password=%3\nsender=%2\n"
                           "ca_file=%4\n[plant]\ntraces_recipient=hatosag@example.hu, allatorvos@example.hu\n")
                .arg(port)
                .arg(kAccount, kPassword, certificates.filePath(QStringLiteral("ca.pem"))));
        form = std::make_unique<TForm41>();
        form->setMessage(kNotice);
        form->show();
        form->activateWindow();
        // Activation arrives through the event loop, so it is waited for.
        QTRY_VERIFY(form->isActiveWindow());
    }

private slots:
    void initTestCase()
    {
        // The certificates must exist before the server starts from the same directory; openForm()
        // names the ca.pem there as ca_file.
        MailServer::makeCertificates(certificates.path());
        server = std::make_unique<MailServer>(certificates.path(), kAccount, kPassword);
    }

    void cleanup() { form.reset(); }

    void startsWithTheSettingsAndTheNotice()
    {
        openForm(server->port());
        QCOMPARE(form->windowTitle(), QStringLiteral("Traces email küldés..."));
        QCOMPARE(edit(1)->text(), kAccount);
        QCOMPARE(edit(2)->text(), QStringLiteral("hatosag@example.hu, allatorvos@example.hu"));
        QCOMPARE(edit(3)->text(), QStringLiteral("Beérkezett külföldi"));
        QCOMPARE(edit(4)->text(), QStringLiteral("Veltamar Kft. Traces"));
        // The memo separates its lines with a bare line feed, the mail body further down with CR
        // LF.
        QCOMPARE(memo().split(QLatin1Char('\n')), kNotice);
        QVERIFY(form->windowFlags() & Qt::WindowStaysOnTopHint);
        Screenshot::save(form.get(), QStringLiteral("tform41_start"));
    }

    // The subject and the sender name as edited; the login with the configured account whatever the
    // "Feladó:" field says. "Elküld" stays grey until the user comes back from another window.
    void sendsOnceAndGreysOut()
    {
        const int before = int(server->received().size());
        openForm(server->port());
        edit(3)->setText(QStringLiteral("Beérkezett külföldi - 2026-03-02"));
        edit(4)->setText(QStringLiteral("Veltamar Kft. Iroda"));
        MessageBoxes boxes;
        button("BitBtn1")->click();
        // Read straight after the click, without waiting: the send and its message box have to be
        // over when click() returns.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Az email elküldve:  \"hatosag@example.hu, "
                                                           "allatorvos@example.hu\"  részére")});
        const QList<QJsonObject> received = server->received();
        QCOMPARE(received.size(), before + 1);
        const QJsonObject m = received.constLast();
        QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("Veltamar Kft. Iroda"));
        QCOMPARE(m[QStringLiteral("from_address")].toString(), kAccount);
        QCOMPARE(m[QStringLiteral("subject")].toString(), QStringLiteral("Beérkezett külföldi - 2026-03-02"));
        QCOMPARE(m[QStringLiteral("rcpt_tos")].toArray().size(), 2);
        QCOMPARE(m[QStringLiteral("body_charset")].toString(), QStringLiteral("utf-8"));
        QCOMPARE(m[QStringLiteral("body_transfer_encoding")].toString(), QStringLiteral("base64"));
        QCOMPARE(m[QStringLiteral("body")].toString().split(QStringLiteral("\r\n")), kNotice);

        // The wait lets pending window events run; without it the check could pass before a
        // wrongly enabled button showed.
        QTest::qWait(100); // the confirmation closing gave the window back: no return of the user
        QVERIFY(!button("BitBtn1")->isEnabled());
        FormControls::returnFromAnotherWindow(form.get());
        QTRY_VERIFY(button("BitBtn1")->isEnabled());
    }

    // No server: the warning, nothing sent, everything kept; the next try sends the text once.
    void failedConnectionKeepsTheNoticeForAnotherTry()
    {
        const int before = int(server->received().size());
        openForm(unusedPort());
        MessageBoxes boxes;
        button("BitBtn1")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("FIGYELEM!!!!   Hiba történt az email küldése során!!!")});
        QVERIFY(button("BitBtn1")->isEnabled());
        QCOMPARE(memo().split(QLatin1Char('\n')), kNotice);

        // The same form stays open, so the second click can succeed only if the server's port is
        // read from the settings again at sending. This folder has to live until then. It names no
        // recipients: those are still in the form's field.
        ProgramFolder working(
            ConnectionParams{},
            QStringLiteral("\n[mail]\nsmtp_host=127.0.0.1\nsmtp_port=%1\nsmtp_user=%2\nsmtp_password=%3\nca_file=%4\n")
                .arg(server->port())
                .arg(kAccount, kPassword, certificates.filePath(QStringLiteral("ca.pem"))));
        button("BitBtn1")->click();
        QCOMPARE(boxes.texts().size(), 2);
        // One more mail than at the start, not two: the failed try left nothing behind to be sent
        // later.
        QCOMPARE(server->received().size(), before + 1);
        QCOMPARE(server->received().constLast()[QStringLiteral("body")].toString().split(QStringLiteral("\r\n")),
                 kNotice);
    }

    // A recipient the server refuses after the login: the standard error dialog, "Elküld" stays usable.
    void refusedRecipientShowsTheErrorAndStaysUsable()
    {
        openForm(server->port());
        edit(2)->setText(QStringLiteral("refused@example.hu"));
        MessageBoxes boxes;
        button("BitBtn1")->click();
        QCOMPARE(boxes.texts().size(), 1);
        // The error's wording is left open; it must only be neither the confirmation nor the
        // connection warning.
        QVERIFY(!boxes.last().startsWith(QStringLiteral("Az email elküldve")));
        QVERIFY(!boxes.last().startsWith(QStringLiteral("FIGYELEM")));
        QVERIFY(button("BitBtn1")->isEnabled());
    }

    // A recipient with a line break pasted in is refused by the field's caption: nothing sent, the notice kept
    // and "Elküld" usable for the corrected address.
    void recipientWithALineBreakIsRefused()
    {
        const int before = int(server->received().size());
        openForm(server->port());
        // CR LF ends a command in SMTP, so the part after it would count as a command of its own
        // if the field were passed on as typed.
        edit(2)->setText(QStringLiteral("hatosag@example.hu\r\nRCPT TO:<x@evil.example>"));
        MessageBoxes boxes;
        button("BitBtn1")->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A(z) „Címzett:” mezőben nem érvényes email cím áll")),
                 qPrintable(boxes.last()));
        QCOMPARE(server->received().size(), before);
        QVERIFY(button("BitBtn1")->isEnabled());
        QCOMPARE(memo().split(QLatin1Char('\n')), kNotice);
    }

    // Each row runs the test of the same name once, with its own form.
    void closingEmptiesTheNoticeAndEnablesSending_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Bezár") << true;
        QTest::newRow("window closed") << false;
    }
    void closingEmptiesTheNoticeAndEnablesSending()
    {
        QFETCH(bool, byButton);
        openForm(server->port());
        MessageBoxes boxes;
        button("BitBtn1")->click();
        // The button has to be grey here, or finding it enabled after the closing would prove
        // nothing.
        QVERIFY(!button("BitBtn1")->isEnabled());
        if (byButton)
            button("BitBtn2")->click();
        else
            form->close();
        // Closing only hides the form; the test still owns it and can read its controls.
        QVERIFY(!form->isVisible());
        QCOMPARE(memo(), QString());
        QVERIFY(button("BitBtn1")->isEnabled());
    }
};

QTEST_MAIN(TestForeignNoticeMail)
#include "tst_foreign_notice_mail.moc"
