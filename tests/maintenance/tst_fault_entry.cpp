// Fault entry against the real database and a real mail server with implicit TLS: the row a report stores,
// the place of "Egyéb->", the station's history and its print, and the notice mail sent before the row.
#include "core/text_values.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"
#include "support/mail_server.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/peer_process.h"
#include "support/preview_capture.h"
#include "support/screenshot.h"

#include "maintenance_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace MaintenanceFixture;

namespace {

// Login name of the test server and, through the settings, also the sender address; the notice
// test expects it as the from address.
const QString kAccount = QStringLiteral("vezerlopult@veltamar.example");
const QString kPassword = QStringLiteral("Titok-50");
// First of the two configured recipients. The form is expected to preselect this one, and the
// notices go to it alone.
const QString kMailbox = QStringLiteral("karbantartas@veltamar.example");
const QString kToday = QDate::currentDate().toString(Qt::ISODate);

} // namespace

// Drives Form50 through its real widgets and checks each result from outside: rows read back by
// SQL, mails the test server received, message boxes and PDF text. Before each test the tables are
// reset and the settings folder and both forms are made anew, so a test may change the mail port
// without affecting the next. The mail server lives for the whole run and keeps what it received,
// so tests that count mails take the count first. A test shows a station, files a report with
// record() and then compares.
class TestFaultEntry : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // Declared before the server, so it is destroyed after it: the directory with the certificates
    // outlasts the server made from them.
    QTemporaryDir certificates;
    std::unique_ptr<MailServer> server;
    std::unique_ptr<Folder> folder;

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        // Looks up Form50 on every call instead of keeping a pointer, because useMailPort()
        // replaces the forms in the middle of a test.
        return FormControls::find<T>(Form50.data(), name);
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    QString text(const char *name) const { return control<QLineEdit>(name)->text(); }
    DataGrid *history() const { return control<DataGrid>("DBGrid1"); }

    // config.ini with the mail account on a port; the forms made afresh as start-up makes them.
    void useMailPort(int port)
    {
        // Destroys the old folder before the new one is built; the assignment below alone would
        // build the new one first, and both would exist for a moment.
        folder.reset();
        // The first arg() fills %1 with the port, and the second fills %2 to %5 in one pass:
        // account, password, certificate file, mailbox. %2 stands twice, so user and sender are
        // the same address. The recipients line holds two addresses separated by "|".
        folder = std::make_unique<Folder>(
            params, QStringLiteral("notice_recipients=%5|iroda@veltamar.example\n[mail]\nsmtp_host=127.0.0.1\n"
                                   "smtp_port=%1\nsmtp_user=%2\nsmtp_password=%3\nsender=%2\nca_file=%4\n")
                        .arg(port)
                        .arg(kAccount, kPassword, certificates.filePath(QStringLiteral("ca.pem")), kMailbox));
        createStartupForms();
    }

    // A failed QVERIFY in here leaves only this helper: the failure is recorded, but the calling
    // test runs on.
    void showStation(const QString &code, const QString &name)
    {
        Form50->setStation(code, name);
        Form50->showModeless();
        QVERIFY(QTest::qWaitForWindowActive(Form50));
    }

    // Works on the station already shown and leaves the form open. The click runs its handlers
    // before it returns, so callers check rows and message boxes right afterwards without waiting.
    void record(const QString &description)
    {
        combo("ComboBox1")->setEditText(description);
        control<QPushButton>("Button1")->click();
    }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("fault_entry"));
        MailServer::makeCertificates(certificates.path());
        server = std::make_unique<MailServer>(certificates.path(), kAccount, kPassword);
    }

    // Runs before each test function, so a form always starts without the ticks, texts and station
    // of the test before.
    void init()
    {
        TestDatabase::reset();
        useMailPort(server->port());
    }

    void cleanupTestCase()
    {
        // The forms are no members of this class, so they are deleted here, while the settings
        // folder and the application still exist.
        delete Form50.data();
        delete Form51.data();
    }

    // A plain report: the eight columns, today's date, the history reloaded. An empty description is stored
    // as typed.
    void plainReportStoresEightColumns()
    {
        showStation(QStringLiteral("3B"), QStringLiteral("Húsvizsgálat kézmosó"));
        QCOMPARE(Form50->windowTitle(), QStringLiteral("Hibabejelentő"));
        QVERIFY(Form50->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(combo("ComboBox1")->currentText(), QStringLiteral("Nem melegít"));
        QCOMPARE(combo("ComboBox1")->count(), 23);
        QCOMPARE(text("Edit1"), TextValues::shortDate(QDate::currentDate()));
        // Both lists depend on something else: the places on the station name "Egyéb->", the
        // recipients on the ticked "CheckBox1".
        QVERIFY(combo("ComboBox3")->isHidden());
        QVERIFY(!combo("ComboBox2")->isEnabled());
        Screenshot::save(Form50, QStringLiteral("tform50_plain"));
        record(QStringLiteral("Rozsdás"));
        record(QString());
        // Ordered by ID, the rows come in the order they were recorded: "Rozsdás" first, the empty
        // description second.
        Sql rows(QStringLiteral("SELECT kod, megnev, hiba, bdatum, ldatum, lezarva, eltelt, muvelet FROM karbantartas "
                                "ORDER BY ID"));
        rows.exec();
        QVERIFY(rows.next());
        QCOMPARE((QStringList{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5),
                              rows.text(6), rows.text(7)}),
                 (QStringList{"3B", "Húsvizsgálat kézmosó", "Rozsdás", kToday, "", "", "", ""}));
        QVERIFY(rows.next());
        QCOMPARE(rows.text(2), QString());
        // The grid is polled because the reload may finish after the click. The newest report
        // stands first, so the empty description is above "Rozsdás".
        QTRY_COMPARE(GridClicks::column(history(), QStringLiteral("hiba")), (QStringList{"", "Rozsdás"}));
    }

    // "Egyéb->" offers the places, starting with "Hűtőautók"; its name is stored with the place. Another
    // station after it hides the list and stores its name alone.
    void otherPlaceThenAnotherStation()
    {
        showStation(QStringLiteral("TC"), QStringLiteral("Egyéb->"));
        QVERIFY(!combo("ComboBox3")->isHidden());
        QCOMPARE(combo("ComboBox3")->currentText(), QStringLiteral("Hűtőautók"));
        Screenshot::save(Form50, QStringLiteral("tform50_place"));
        combo("ComboBox3")->setCurrentText(QStringLiteral("Kazán"));
        record(QStringLiteral("Nem melegít"));
        // The form is not closed in between: changing the station alone must hide the list, or
        // "Kazán" could end up in the name of the next report.
        showStation(QStringLiteral("XF"), QStringLiteral("Ládamosó"));
        QVERIFY(combo("ComboBox3")->isHidden());
        record(QStringLiteral("Lefolyó törött"));
        Sql rows(QStringLiteral("SELECT kod, megnev FROM karbantartas ORDER BY ID"));
        rows.exec();
        QVERIFY(rows.next());
        // "Egyéb->" and the chosen "Kazán" are joined without a separator into one name; the code
        // stays "TC".
        QCOMPARE(rows.text(0) + QLatin1Char('|') + rows.text(1), QStringLiteral("TC|Egyéb->Kazán"));
        QVERIFY(rows.next());
        QCOMPARE(rows.text(0) + QLatin1Char('|') + rows.text(1), QStringLiteral("XF|Ládamosó"));
        Form50->close();
        QVERIFY(combo("ComboBox3")->isHidden());
    }

    // The bare code: station 1 lists neither 1B nor 11, newest first. Back from another window the history
    // shows a report made elsewhere and the typed description stays; a click opens the fault read only.
    void historyOfTheStation()
    {
        // The values follow the column order kod, megnev, hiba, bdatum, ldatum, lezarva, eltelt.
        // From 5 to 8 January are 3 days, hence "3". insert() returns the ID by which the row is
        // found later.
        const QString older =
            insert({"1", "Lepucolás eszközfertőtlenítő", "Rozsdás", "2026-01-05", "2026-01-08", "Péter", "3"});
        // Both codes begin with "1", so a history that matched by prefix would list them too.
        insert({"1B", "Lepucolás kézmosó", "Nem melegít", "2026-01-06"});
        insert({"11", "Hasítófűrész", "Törött lapát", "2026-01-06"});
        const QString newer = insert({"1", "Lepucolás eszközfertőtlenítő", "Lefolyó törött", "2026-01-07"});
        showStation(QStringLiteral("1"), QStringLiteral("Lepucolás eszközfertőtlenítő"));
        QTRY_COMPARE(GridClicks::column(history(), QStringLiteral("ID")), (QStringList{newer, older}));

        combo("ComboBox1")->setEditText(QStringLiteral("Csöpög a csap"));
        // Written straight to the table, past the form, so the history can learn of it only by
        // reloading.
        const QString elsewhere = insert({"1", "Lepucolás eszközfertőtlenítő", "Szakadt függöny", kToday});
        FormControls::returnFromAnotherWindow(Form50);
        QTRY_COMPARE(GridClicks::column(history(), QStringLiteral("ID")), (QStringList{elsewhere, newer, older}));
        QCOMPARE(combo("ComboBox1")->currentText(), QStringLiteral("Csöpög a csap"));

        GridClicks::clickRow(history(), QStringLiteral("ID"), older);
        QTRY_VERIFY(Form51->isVisible());
        QVERIFY(FormControls::find<QTabWidget>(Form51.data(), "PageControl1")->isHidden());
        QCOMPARE(FormControls::find<QLineEdit>(Form51.data(), "Edit2")->text(), older);
        // The label counts from the report date to today, although this fault was closed after 3
        // days: on 15 January 2026 it would show 10, not the stored 3.
        QCOMPARE(FormControls::find<QLabel>(Form51.data(), "Label3")->text(),
                 QString::number(QDate(2026, 1, 5).daysTo(QDate::currentDate())));
        Screenshot::save(Form51, QStringLiteral("tform51_read_only"));
        Form51->close();

        // Printed at once after the station is chosen: the print waits for the whole history.
        Form50->setStation(QStringLiteral("1"), QStringLiteral("Lepucolás eszközfertőtlenítő"));
        // Must exist before the click, so that it catches the preview instead of a window opening.
        PreviewCapture capture;
        control<QPushButton>("BitBtn1")->click();
        QCOMPARE(capture.last().templateName, QStringLiteral("eszkozhibalista.lrf"));
        const QString printed = PdfReader::text(capture.last().pdf);
        for (const char *t : {"Veltamar Kft.", "Eszköz hibalista", "Lepucolás eszközfertőtlenítő", "Szakadt függöny",
                              "Lefolyó törött", "Péter", "Hiba leírása", "Lezárta", "1/1. oldal"})
            QVERIFY2(printed.contains(QString::fromUtf8(t)), t);
        // This fault belongs to station 11, so the print must keep to the bare code as the grid
        // does.
        QVERIFY(!printed.contains(QStringLiteral("Törött lapát")));
    }

    // The notice before the row: sender name, subject with the short date, the nine lines (the plain name
    // without the place), UTF-8. Two notices in a row each carry their own report only; "Email küldés" stays
    // ticked between reports.
    void noticeSentThenRecorded()
    {
        // Mails from earlier tests are still in the server's list; everything below counts from
        // here.
        const int before = int(server->received().size());
        showStation(QStringLiteral("TC"), QStringLiteral("Egyéb->"));
        control<QCheckBox>("CheckBox1")->setChecked(true);
        QVERIFY(combo("ComboBox2")->isEnabled());
        QCOMPARE(combo("ComboBox2")->currentText(), kMailbox);
        combo("ComboBox3")->setCurrentText(QStringLiteral("Kazán"));
        // Stays in scope to the end of the test, so it also catches the confirmation of the second
        // report.
        MessageBoxes boxes;
        record(QStringLiteral("Nem működő villásdugó"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Az email elküldve:  \"%1\"  részére").arg(kMailbox)});
        QCOMPARE(rowCount(), 1);
        // The highest ID is the row just recorded. It carries the place, while the mail checked
        // below names only "Egyéb->".
        QCOMPARE(column(Sql::scalar("SELECT MAX(ID) FROM karbantartas"), "megnev"), QStringLiteral("Egyéb->Kazán"));

        Form50->close();
        showStation(QStringLiteral("9"), QStringLiteral("Csizsmamosó"));
        QVERIFY(control<QCheckBox>("CheckBox1")->isChecked());
        record(QStringLiteral("Rozsdás"));
        QCOMPARE(rowCount(), 2);

        const QList<QJsonObject> received = server->received();
        QCOMPARE(received.size(), before + 2);
        const QString day = TextValues::shortDate(QDate::currentDate());
        const QStringList stations{"Egyéb->", "Csizsmamosó"};
        const QStringList faults{"Nem működő villásdugó", "Rozsdás"};
        for (int i = 0; i < 2; ++i) {
            // With 3 mails before the test, the two notices are at 3 and 4, in the order of the
            // reports.
            const QJsonObject m = received[before + i];
            QCOMPARE(m["from_name"].toString(), QStringLiteral("Veltamar Kft. Vezérlőpult"));
            QCOMPARE(m["from_address"].toString(), kAccount);
            QCOMPARE(m["rcpt_tos"].toArray(), QJsonArray{kMailbox});
            QCOMPARE(m["subject"].toString(), QStringLiteral("Új eszköz hibajegy kiállítva - ") + day);
            QCOMPARE(m["body_charset"].toString(), QStringLiteral("utf-8"));
            QCOMPARE(m["body_transfer_encoding"].toString(), QStringLiteral("base64"));
            // Lines end with CR LF, and the empty-looking ones hold a single space, so splitting
            // gives exactly nine entries. A text left over from the first notice would show up in
            // the second.
            QCOMPARE(m["body"].toString().split(QStringLiteral("\r\n")),
                     (QStringList{"Eszköz megnevezése: " + stations[i], " ", "Bejelentés dátuma: " + day, " ",
                                  "Hiba leírása: " + faults[i], " ", " ", " ",
                                  "Küldte: Veltamar Kft. Vezérlőpult alkalmazás"}));
        }
    }

    // No row without a sent notice: the server unreachable, a refusal after the login, a recipient with a line
    // break (which once was sent elsewhere than the confirmation said): refused, naming the field.
    void noRowWithoutSentNotice()
    {
        const int before = int(server->received().size());
        // Replaces the settings and the forms made by init(), so the station and the tick must be
        // set on the new form.
        useMailPort(unusedPort());
        showStation(QStringLiteral("XD"), QStringLiteral("Belsőség hűtő"));
        control<QCheckBox>("CheckBox1")->setChecked(true);
        MessageBoxes boxes;
        record(QStringLiteral("Nem melegít"));
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("FIGYELEM!!!!   Hiba történt az email küldése során!!!")});
        QCOMPARE(rowCount(), 0);

        Form50->close();
        useMailPort(server->port());
        showStation(QStringLiteral("XD"), QStringLiteral("Belsőség hűtő"));
        // The tick belongs to the form, and useMailPort() has just made a new one.
        control<QCheckBox>("CheckBox1")->setChecked(true);
        boxes.clear();
        combo("ComboBox2")->setEditText(QStringLiteral("refused@veltamar.example"));
        record(QStringLiteral("Nem melegít"));
        QCOMPARE(boxes.texts().size(), 1);
        // Only the kind of message is checked here: one box, and not the confirmation of a sent
        // mail.
        QVERIFY(!boxes.last().startsWith(QStringLiteral("Az email elküldve")));
        QCOMPARE(rowCount(), 0);
        QCOMPARE(server->received().size(), before);

        boxes.clear();
        // In SMTP a line break ends a command, so the second line would be read as a recipient of
        // its own. The form has to refuse the whole text before anything is sent.
        combo("ComboBox2")->setEditText(kMailbox + QStringLiteral("\r\nRCPT TO:<x@evil.example>"));
        record(QStringLiteral("Nem melegít"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A(z) „Címzett” mezőben nem érvényes email cím áll")),
                 qPrintable(boxes.last()));
        QCOMPARE(server->received().size(), before);
        QCOMPARE(rowCount(), 0);
    }
};

QTEST_MAIN(TestFaultEntry)
#include "tst_fault_entry.moc"
