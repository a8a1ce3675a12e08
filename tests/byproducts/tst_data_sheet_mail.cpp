// The data-sheet mail against a real mail server with implicit TLS: three declarations made on the filler,
// "Email" and "Elküld" send one message with the three PDFs, a second send attaches them once again, the
// account comes from the data-sheet mail settings, and a server that cannot be reached or trusted gets the
// warning and nothing.
#include "byproducts/data_sheet_filler_form.h"
#include "byproducts/data_sheet_mail_form.h"
#include "byproducts/declaration_layout_form.h"
#include "byproducts/list_editor_form.h"
#include "core/text_values.h"
#include "support/form_controls.h"
#include "support/mail_server.h"
#include "support/message_boxes.h"
#include "support/peer_process.h"
#include "support/program_folder.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The account and password go both into the mail server's constructor and into the config.ini that
// makeForms writes, so the two sides agree. The address is also what the sender field and the
// received from_address are compared with.
const QString kAccount = QStringLiteral("adatlap@veltamar.example");
const QString kPassword = QStringLiteral("Titok-7");
// Set in the date picker before each declaration, so the dates expected in the subject and body
// come from this day and not from today.
const QDate kDay(2024, 3, 5);

} // namespace

// Runs the real forms against a mail server in the test's reach: makeForms writes the settings and
// address files and builds the forms, makeDeclarations produces PDFs through Form3, and Form7
// mails them. The server and its certificates are made once and shared by the tests, while the
// program folder and the forms are replaced by makeForms. Because the server's list of messages
// outlives a single test, sendOnce returns only what its own click added.
class TestDataSheetMail : public QObject
{
    Q_OBJECT

    QTemporaryDir certificates;
    // Becomes the current directory in initTestCase, so whatever is written to a relative path
    // lands in a temporary folder.
    QTemporaryDir workDir;
    std::unique_ptr<MailServer> server;
    std::unique_ptr<ProgramFolder> folder;

    // config.ini with the data-sheet account on a port (the [mail] account is another one, never used
    // here), and the four forms as start-up makes them.
    void makeForms(int port, const QString &caFile = QStringLiteral("ca.pem"))
    {
        // The forms go in the reverse of the order they are made in below, and before the folder
        // they were built on. On the first call the deletes meet null pointers, which is harmless.
        delete Form3;
        delete Form4;
        delete Form7;
        delete Form12;
        // Without this reset the new ProgramFolder would be constructed while the old one still
        // exists, since an assignment destroys the old object last.
        folder.reset();
        // The blanks around the host and after the password are deliberate test input: the host
        // field must show them unchanged, yet sending must still succeed. The final two-value arg
        // fills %3 and %4 in one pass, after %1 and %2 are used up.
        folder = std::make_unique<ProgramFolder>(
            ConnectionParams{},
            QStringLiteral("\n[mail]\nsmtp_host=127.0.0.2\nsmtp_user=notices@veltamar.example\nsmtp_password=x\n"
                           "ca_file=%1\n[datasheet]\ngreeting_name=Zuzana\nsender_short_name=Kati\n"
                           "[datasheet_mail]\nsmtp_host= 127.0.0.1 \nsmtp_port=%2\nsmtp_user=%3\n"
                           "smtp_password=%4 \n")
                .arg(certificates.filePath(caFile))
                .arg(port)
                .arg(kAccount, kPassword));
        const QDir dir(folder->path());
        FormControls::writeFile(dir.filePath(QStringLiteral("rendszam_a.txt")), "ABC-123\n");
        FormControls::writeFile(dir.filePath(QStringLiteral("rendszam_b.txt")), "XYZ-987\n");
        FormControls::writeFile(dir.filePath(QStringLiteral("cimek.txt")), "Priemyselná 4, Nitra\n");
        // Written before Form7 is made, because a test expects the first address in its recipient
        // box without ever showing the form. The two lines are also the count of 2 that
        // typedRecipientStays checks.
        FormControls::writeFile(dir.filePath(QStringLiteral("email.txt")), "zuzana@brenkor.example\nb@x.example\n");
        Form12 = new TForm12;
        Form7 = new TForm7;
        Form4 = new TForm4;
        Form3 = new TForm3;
        Form3->show();
        // A failing check here returns from makeForms only, and the calling test runs on; by this
        // point all four form pointers are already set.
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
    }

    void makeDeclarations(int count)
    {
        MessageBoxes boxes;
        for (int i = 1; i <= count; ++i) {
            FormControls::find<QDateEdit>(Form3, "DateTimePicker1")->setDate(kDay);
            FormControls::find<QComboBox>(Form3, "ComboBox3")->setCurrentIndex(0);
            // The number ends up in the PDF's name, so a count of 3 gives names ending in CMR1,
            // CMR2 and CMR3, by which the order of attachments is checked.
            FormControls::find<QLineEdit>(Form3, "LabeledEdit3")->setText(QStringLiteral("CMR%1").arg(i));
            FormControls::find<QPushButton>(Form3, "BitBtn5")->click();
        }
        // One message box per declaration is expected; they are collected here so that they don't
        // mix with those of a later send.
        QCOMPARE(boxes.texts().size(), count);
    }

    QList<QJsonObject> sendOnce(QStringList *shown)
    {
        // Marks where the new messages begin: with one message already stored, before is 1 and
        // mid(1) leaves that one out. The list is read as soon as click() returns, so the send has
        // to be finished within the click.
        const int before = int(server->received().size());
        MessageBoxes boxes;
        FormControls::find<QPushButton>(Form7, "BitBtn4")->click();
        *shown = boxes.texts();
        return server->received().mid(before);
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        MailServer::makeCertificates(certificates.path());
        // Needs the certificates made on the line before.
        server = std::make_unique<MailServer>(certificates.path(), kAccount, kPassword);
        QDir::setCurrent(workDir.path());
    }

    void cleanupTestCase()
    {
        delete Form3;
        delete Form4;
        delete Form7;
        delete Form12;
    }

    // The form as made: the account's fields from the settings, the password never in the field, the
    // first recipient chosen.
    void startsWithTheDataSheetAccount()
    {
        makeForms(server->port());
        QCOMPARE(FormControls::find<QLineEdit>(Form7, "LabeledEdit1")->text(), kAccount);
        QCOMPARE(FormControls::find<QLineEdit>(Form7, "LabeledEdit2")->text(), QStringLiteral("Veltamar Kft."));
        QCOMPARE(FormControls::find<QLineEdit>(Form7, "LabeledEdit4")->text(), QStringLiteral(" 127.0.0.1 "));
        QCOMPARE(FormControls::find<QLineEdit>(Form7, "LabeledEdit5")->text(), QString::number(server->port()));
        QLineEdit *password = FormControls::find<QLineEdit>(Form7, "LabeledEdit6");
        QVERIFY(password->isReadOnly());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Checked with contains, so the password may not appear even as part of a longer
        // placeholder text.
        QVERIFY(!password->text().contains(kPassword));
        QCOMPARE(FormControls::find<QComboBox>(Form7, "ComboBox1")->currentText(),
                 QStringLiteral("zuzana@brenkor.example"));
    }

    // Three declarations, "Email", "Elküld": one message, three PDFs in the order made, the subject and
    // the body; a second "Elküld" sends the three again, not six.
    void sendsTheDeclarations()
    {
        makeForms(server->port());
        makeDeclarations(3);
        FormControls::find<QPushButton>(Form3, "BitBtn4")->click();
        QStringList shown;
        // The second round runs without new declarations: the list must survive a successful send
        // and must not grow, so three parts are expected both times.
        for (int round = 0; round < 2; ++round) {
            const QList<QJsonObject> received = sendOnce(&shown);
            QCOMPARE(shown, QStringList{QStringLiteral("Az email elküldve:  \"zuzana@brenkor.example\"  részére")});
            QCOMPARE(received.size(), 1);
            const QJsonObject m = received.constFirst();
            QCOMPARE(m[QStringLiteral("content_type")].toString(), QStringLiteral("multipart/mixed"));
            QCOMPARE(m[QStringLiteral("from_address")].toString(), kAccount);
            QCOMPARE(m[QStringLiteral("from_name")].toString(), QStringLiteral("Veltamar Kft."));
            QCOMPARE(m[QStringLiteral("subject")].toString(),
                     QStringLiteral("Veltamar Kft. átvételi nyilatkozatok ") + TextValues::shortDate(kDay));
            // Splits at CRLF as well as at a bare LF, so the line numbers below hold for either
            // ending.
            const QStringList body =
                m[QStringLiteral("body")].toString().split(QRegularExpression(QStringLiteral("\r?\n")));
            // value() gives an empty string for a line that isn't there, so a body that is too
            // short fails the comparison instead of reading past the list. The name is
            // greeting_name from the settings.
            QCOMPARE(body.value(0), QStringLiteral("Kedves Zuzana!"));
            QCOMPARE(body.value(3), QStringLiteral("Mellékelten küldöm a ") + TextValues::shortDate(kDay) +
                                        QStringLiteral("-i átvételi nyilatkozatot!"));
            // The blanks around sender_short_name belong to the expected text.
            QCOMPARE(body.value(7), QStringLiteral("   Kati "));
            const QJsonArray parts = m[QStringLiteral("attachments")].toArray();
            QCOMPARE(parts.size(), 3);
            for (int i = 0; i < 3; ++i) {
                const QJsonObject part = parts.at(i).toObject();
                QCOMPARE(part[QStringLiteral("content_type")].toString(), QStringLiteral("application/pdf"));
                QVERIFY(
                    part[QStringLiteral("filename")].toString().endsWith(QStringLiteral(" - CMR%1.pdf").arg(i + 1)));
                // The data arrives as base64; a PDF starts with %PDF once decoded, which shows
                // that file contents were attached and not just a name.
                QVERIFY(QByteArray::fromBase64(part[QStringLiteral("data")].toString().toLatin1()).startsWith("%PDF"));
            }
        }
        QCOMPARE(Form7->attachments().size(), 3);
        // Sending keeps the attachments; this button is what empties the list.
        FormControls::find<QPushButton>(Form7, "BitBtn3")->click();
        QCOMPARE(Form7->attachments(), QStringList());
    }

    // Address fields that are not exactly addresses (a line break pasted in) are refused by their caption;
    // nothing is sent.
    void addressFieldsMustBeAddresses_data()
    {
        // The field column picks the control to spoil, and the caption column is the label the
        // refusal has to name.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("recipient") << "ComboBox1"
                                   << "Címzett email címe:";
        QTest::newRow("sender") << "LabeledEdit1"
                                << "Feladó email címe:";
    }
    void addressFieldsMustBeAddresses()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        makeForms(server->port());
        // If it were passed on unchanged, the part after the line break would stand on a line of
        // its own and read as another SMTP command.
        const QString pasted = QStringLiteral("zuzana@brenkor.example\r\nRCPT TO:<x@evil.example>");
        if (field == QLatin1String("ComboBox1"))
            FormControls::find<QComboBox>(Form7, "ComboBox1")->setEditText(pasted);
        else
            FormControls::find<QLineEdit>(Form7, "LabeledEdit1")->setText(pasted);
        QStringList shown;
        QCOMPARE(sendOnce(&shown), QList<QJsonObject>());
        QCOMPARE(shown.size(), 1);
        // Only the start of the message is fixed here, with the caption filled in; the whole text
        // is printed when it doesn't match.
        QVERIFY2(shown.first().startsWith(QStringLiteral("A(z) „%1” mezőben nem érvényes email cím áll").arg(caption)),
                 qPrintable(shown.first()));
    }

    // A recipient the user typed stays when the user comes back from another window.
    void typedRecipientStays()
    {
        makeForms(server->port());
        // The form must be open before the return from another window is played, as that is the
        // moment the typed text could be replaced.
        Form7->showModeless();
        FormControls::find<QComboBox>(Form7, "ComboBox1")->setCurrentText(QStringLiteral("masik@vevo.example"));
        FormControls::returnFromAnotherWindow(Form7);
        QCOMPARE(FormControls::find<QComboBox>(Form7, "ComboBox1")->currentText(),
                 QStringLiteral("masik@vevo.example"));
        // Still the two addresses of email.txt: the typed one was not added to the list.
        QCOMPARE(FormControls::find<QComboBox>(Form7, "ComboBox1")->count(), 2);
        Form7->close();
    }

    // No server, or one whose certificate the CA file does not vouch for: the warning, nothing received.
    void notConnected_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nothing listening") << false;
        QTest::newRow("untrusted certificate") << true;
    }

    void notConnected()
    {
        QFETCH(bool, listening);
        // Declared outside the if so that the server lives through the send and the final check;
        // it stays null in the "nothing listening" row.
        std::unique_ptr<MailServer> untrusted;
        if (listening)
            untrusted =
                std::make_unique<MailServer>(certificates.path(), kAccount, kPassword, QStringLiteral("untrusted"));
        makeForms(listening ? untrusted->port() : unusedPort());
        makeDeclarations(1);
        FormControls::find<QPushButton>(Form3, "BitBtn4")->click();
        // Created after the declarations are made and "Email" is pressed, so the single text
        // expected below comes from the send alone.
        MessageBoxes boxes;
        FormControls::find<QPushButton>(Form7, "BitBtn4")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("FIGYELEM!!!!   Hiba történt az email küldése során!!!")});
        if (untrusted)
            QCOMPARE(untrusted->received().size(), 0);
        Form7->close();
    }
};

QTEST_MAIN(TestDataSheetMail)
#include "tst_data_sheet_mail.moc"
