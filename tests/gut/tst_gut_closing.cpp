// Gut closing: the closed row's values, the QR code read back from QRcode.bmp and from the printed sheet,
// an empty quantity, the re-press, closing and shipping refused for a batch changed elsewhere, the
// consumable-until date of a 29 February, shipping, and the list by content.
#include "core/app_error.h"
#include "core/app_paths.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "gut/batch_label.h"
#include "gut/closing_form.h"
#include "gut/label_layout_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/host_program.h"
#include "support/message_boxes.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

// Waits up to 60 seconds and returns what the program wrote to standard output. A timeout or a
// crash ends the whole test run through qFatal. The exit code is not looked at, so a tool that
// ends normally without a result shows up as empty output or a file that is not there, and the
// caller's comparison has to catch it.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    HostProgram::start(process, program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("%s did not finish", qPrintable(program));
    return process.readAllStandardOutput();
}

// How the one QR code in a picture is read: its bytes as they are, or as a hand scanner shows them, turned
// into text by the character set the symbol names (a reader guesses where it names none).
enum class Reading { Bytes, AsText };

// The data of the one QR code in a picture, as UTF-8 (zbarimg adds a line break after each symbol).
QByteArray decodeQr(const QString &image, Reading reading = Reading::Bytes)
{
    QStringList arguments{QStringLiteral("--raw"), QStringLiteral("-q"), image};
    // Index 2 puts the option before the picture's name: --raw -q -Sbinary image. For AsText the
    // list stays as it is, and zbarimg does its own character set conversion.
    if (reading == Reading::Bytes)
        arguments.insert(2, QStringLiteral("-Sbinary"));
    QByteArray data = run(QStringLiteral("zbarimg"), arguments);
    // At most one break is taken off, so a line break that belongs to the data itself would
    // survive and make the comparison fail.
    if (data.endsWith('\n'))
        data.chop(1);
    return data;
}

// The first page of a PDF as a PNG, for zbarimg.
QString pageImage(const QString &pdf)
{
    // With -singlefile, pdftoppm adds only ".png" to the prefix and no page number, so label1.pdf
    // gives label1.pdf-page.png beside it. The returned name relies on that.
    const QString prefix = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return prefix + QStringLiteral(".png");
}

// The QR text's lines with the days of line 8 sorted: the database gives them in no set order.
QList<QByteArray> withDaysSorted(const QByteArray &text)
{
    // A '\r' at the end of a line is dropped, so CRLF and LF texts compare equal here. A caller
    // that cares about the line ends has to compare the sizes as well.
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    const QByteArray prefix = "Vagasi napok: ";
    // Only a text of exactly nine lines with the days in the eighth is touched. Any other shape
    // comes back unsorted, so a damaged text still differs from the expected one.
    if (lines.size() == 9 && lines[7].startsWith(prefix)) {
        QList<QByteArray> days = lines[7].mid(prefix.size()).split(',');
        for (QByteArray &day : days)
            day = day.trimmed();
        // ISO dates sort as text in calendar order, so "2021-02-02, 2021-02-01" becomes
        // "2021-02-01, 2021-02-02". An empty list splits into one empty piece and joins back to
        // the bare prefix.
        std::sort(days.begin(), days.end());
        lines[7] = prefix + days.join(", ");
    }
    return lines;
}

} // namespace

// The database, the program folder and Form45 are made once. The batches are written again before
// each test and each data row, and each test that needs TForm44 opens its own. Closing runs
// through closeBatch or the same steps by hand: choose a row, type the quantity, give Form45 a
// printer, press BitBtn2, then destroy the printer so that the PDF can be read.
class TestGutClosing : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> folder;
    QTemporaryDir workDir;
    // Owned here, while Form45 is handed the bare pointer, so the printer has to live until the
    // press has returned.
    std::unique_ptr<QPrinter> printer;
    // Optional, so that a test can close the form and open a new one that reads the database
    // afresh.
    std::optional<FormUnderTest<TForm44>> f;
    QString pdf;
    // Never set back, so each print gets a file name of its own. A test that expects no print can
    // then check that the file does not exist without meeting one from an earlier press.
    int printed = 0;

    // The default day fixes the dates the tests expect: closed on 2021-03-01, consumable until
    // 2022-03-01. A form still open is destroyed before the new one is built.
    void open(QDate today = QDate(2021, 3, 1)) { f.emplace(FormUnderTest<TForm44>::Shown::Exposed, nullptr, today); }

    // Call this before each press that may print: the callers destroy the printer after the press,
    // so the one from last time cannot serve again.
    void printToNextFile()
    {
        pdf = workDir.filePath(QStringLiteral("label%1.pdf").arg(++printed));
        printer = PdfPrinter::to(pdf);
        Form45->setPrinter(printer.get());
    }

    void closeBatch(const QString &sorszam, const QString &quantity)
    {
        // The row comes first because BitBtn2 is disabled on a freshly opened form, and click() on
        // a disabled button does nothing. The batch must still be listed in DBGrid1, that is, not
        // yet closed.
        GridClicks::clickRow(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam"), sorszam);
        f->control<QLineEdit>("Edit1")->setText(quantity);
        printToNextFile();
        f->control<QPushButton>("BitBtn2")->click();
        printer.reset(); // the PDF is complete once its printer is gone
    }

    // One fixed name in the program's folder, shared by all tests here. A test that must know the
    // picture comes from its own press removes the old one first.
    QString bitmap() const { return AppPaths::baseDir() + QStringLiteral("QRcode.bmp"); }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        TestDatabase::create(QStringLiteral("gut_closing"));
        folder = std::make_unique<ProgramFolder>();
        // VP_SOURCE_DIR is a string literal joined to the path at compile time, so the report test
        // runs with the template from the source tree and not with a copy made for the test.
        QFile list(QStringLiteral(VP_SOURCE_DIR "/templates/beleslista.lrf"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        folder->addTemplate(QStringLiteral("beleslista.lrf"), list.readAll());
        Form45 = new TForm45;
    }

    // Qt Test calls this before each test function and each data row, so the tests may close and
    // ship batches without passing the change on to the next one.
    void init()
    {
        TestDatabase::reset();
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, keszito, gyarto, gyartazon) VALUES "
            "('125/21', '2021-02-01', 'gyomor', 'hordó', 'Kiss Anna', 'Veltamar Kft.', 'V-LT1'), "
            "('126/21', '2021-02-03', 'bélháj', 'láda', '', 'Veltamar Kft.', 'V-LT1'), "
            "('127/21', '2021-02-04', 'forg. vékonybél', 'kád', '', 'Veltamar Kft.', 'V-LT1')"));
        // 125/21 has two days, 126/21 has none and 127/21 has one, which gives the three shapes of
        // the day list that the label test goes through.
        TestDatabase::exec(QStringLiteral("INSERT INTO beltetel (sorszam, tdatum) VALUES ('125/21', '2021-02-01'), "
                                          "('125/21', '2021-02-02'), ('127/21', '2021-02-04')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO bvevo (vneve) VALUES ('Bél-Trade Kft.'), ('Casings GmbH')"));
    }

    // Qt Test runs this after a failed test too, so the form is gone before the next init() resets
    // the tables under it.
    void cleanup() { f.reset(); }

    // The expected text has nine lines with CRLF between them and none at the end. It begins with
    // "Veltamar Kft" without the final dot, while the printed sheet is checked for "Veltamar Kft."
    // with it.
    void closingPrintsTheLabel_data()
    {
        QTest::addColumn<QString>("sorszam");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("memo");
        QTest::newRow("with days") << "125/21"
                                   << "40"
                                   << "Veltamar Kft\r\nKod: 125/21\r\nTartalom: gyomor\r\nTarolo: hordó\r\n"
                                      "Megkezdes datuma: 2021-02-01\r\nLezaras datuma: 2021-03-01\r\n"
                                      "Fogyaszthato: 2022-03-01\r\nVagasi napok: 2021-02-01, 2021-02-02\r\n"
                                      "Mennyiség: 40"
                                   << "Dátum: 2021-02-01, 2021-02-02";
        // With no days the eighth line keeps its label and the space after it, and on the sheet
        // "Dátum:" stands alone.
        QTest::newRow("no days") << "126/21"
                                 << "12"
                                 << "Veltamar Kft\r\nKod: 126/21\r\nTartalom: bélháj\r\nTarolo: láda\r\n"
                                    "Megkezdes datuma: 2021-02-03\r\nLezaras datuma: 2021-03-01\r\n"
                                    "Fogyaszthato: 2022-03-01\r\nVagasi napok: \r\nMennyiség: 12"
                                 << "Dátum:";
        // The quantity is free text, not a number: "30 köteg" has to reach the database, the
        // symbol and the paper unchanged.
        QTest::newRow("accented data") << "127/21"
                                       << "30 köteg"
                                       << "Veltamar Kft\r\nKod: 127/21\r\nTartalom: forg. vékonybél\r\nTarolo: kád\r\n"
                                          "Megkezdes datuma: 2021-02-04\r\nLezaras datuma: 2021-03-01\r\n"
                                          "Fogyaszthato: 2022-03-01\r\nVagasi napok: 2021-02-04\r\n"
                                          "Mennyiség: 30 köteg"
                                       << "Dátum: 2021-02-04";
    }
    void closingPrintsTheLabel()
    {
        QFETCH(QString, sorszam);
        QFETCH(QString, quantity);
        QFETCH(QString, expected);
        QFETCH(QString, memo);
        // With the old picture gone, whatever is decoded later was written by this press.
        QFile::remove(bitmap());
        open();
        QCOMPARE(f->control<QDateEdit>("DateTimePicker2")->date(), QDate(2022, 3, 1));
        QVERIFY(!f->control("Panel2")->isVisible());
        QVERIFY(!f->control<QPushButton>("BitBtn2")->isEnabled());
        closeBatch(sorszam, quantity);
        // The trailing '|' is the empty kidatum: closing sets the two dates and the quantity but
        // leaves the batch unshipped.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT lezarva, fogyaszthato, db, kidatum FROM belsorsz WHERE "
                                                   "sorszam = '%1'")
                                        .arg(sorszam)),
                 QStringList{QStringLiteral("2021-03-01|2022-03-01|%1|").arg(quantity)});
        const QByteArray text = expected.toUtf8();
        QCOMPARE(withDaysSorted(decodeQr(bitmap())), withDaysSorted(text));
        // withDaysSorted drops the '\r' characters, so the comparison before this cannot see them.
        // The byte count can: the text has eight CRLF pairs and would be eight bytes shorter with
        // bare line feeds. The order of the days does not change the size.
        QCOMPARE(decodeQr(bitmap()).size(), text.size());
        QCOMPARE(withDaysSorted(decodeQr(pageImage(pdf))), withDaysSorted(text));
        // The symbol says its bytes are UTF-8: a reader shows the accents as typed, on the picture and on paper.
        QCOMPARE(withDaysSorted(decodeQr(bitmap(), Reading::AsText)), withDaysSorted(text));
        QCOMPARE(withDaysSorted(decodeQr(pageImage(pdf), Reading::AsText)), withDaysSorted(text));
        const QStringList sheet = PdfReader::lines(PdfReader::text(pdf));
        for (const QString &line : {QStringLiteral("Veltamar Kft."), QStringLiteral("Melléktermék feldolgozás")})
            QVERIFY2(sheet.contains(line), qPrintable(sheet.join('\n')));
        const QString all = sheet.join(QLatin1Char('\n'));
        for (const QString &part :
             {sorszam, quantity, QStringLiteral("köteg/darab."), QStringLiteral("2021-03-01"),
              QStringLiteral("2022-03-01"), QStringLiteral("Tartalmazza a következő vágási napok")})
            QVERIFY2(all.contains(part), qPrintable(all));
        // Without days the whole line must be exactly "Dátum:", so no date may follow it.
        // Otherwise mid(7, 10) skips "Dátum: " and takes the first date, "2021-02-01" for 125/21;
        // only that one is looked for, wherever it stands on the sheet.
        if (memo == QLatin1String("Dátum:"))
            QVERIFY(sheet.contains(memo));
        else
            QVERIFY2(all.contains(memo.mid(7, 10)), qPrintable(all));
        QCOMPARE(PdfReader::images(pdf).size(), 1);
        QVERIFY(f->control("Panel2")->isVisible());
        // The closed batch has to leave the open list and turn up among those waiting for shipping
        // without the form being opened again.
        QVERIFY(!GridClicks::column(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam")).contains(sorszam));
        QVERIFY(GridClicks::column(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam")).contains(sorszam));
        QCOMPARE(f->control<QLineEdit>("Edit1")->text(), QString());
        // Only one data row saves pictures, so the files in the temporary folder are not
        // overwritten by the other rows.
        if (sorszam == QLatin1String("125/21")) {
            Screenshot::save(f->form.get(), QStringLiteral("TForm44"));
            run(QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                 QDir::temp().filePath(QStringLiteral("gut_label"))});
        }
    }

    // The first press is refused for want of a quantity, the second closes the batch and the third
    // closes it once more. The form stays open throughout, so each press starts from what the one
    // before it left.
    void emptyQuantityAndThePress()
    {
        MessageBoxes boxes;
        open();
        closeBatch(QStringLiteral("125/21"), QString());
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Nincs megadva mennyiség a hordóhoz")});
        QVERIFY(f->control("Panel2")->isVisible());
        // One row with an empty value, which is not the same as an empty list: the batch is there
        // and still open.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT lezarva FROM belsorsz WHERE sorszam = '125/21'")),
                 QStringList{QString()});
        QVERIFY(!QFile::exists(pdf));

        closeBatch(QStringLiteral("125/21"), QStringLiteral("40"));
        // Pressed again while the batch waits for shipping: closed again with the dates now shown, printed again.
        f->control<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 3, 2));
        // A successful closing empties Edit1, so the quantity has to be typed again or this press
        // would be refused like the first. No row is clicked, because the batch is still the
        // chosen one.
        f->control<QLineEdit>("Edit1")->setText(QStringLiteral("41"));
        printToNextFile();
        f->control<QPushButton>("BitBtn2")->click();
        printer.reset();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT lezarva, db FROM belsorsz WHERE sorszam = '125/21'")),
                 QStringList{"2021-03-02|41"});
        QVERIFY(PdfReader::text(pdf).contains(QStringLiteral("41")));
        // The one message is from the empty quantity; neither of the later presses added another.
        QCOMPARE(boxes.texts().size(), 1);
    }

    // The batch is closed before its label is made: a QR picture that cannot be written is the error naming the
    // file, the batch stays closed, and pressing again (the batch still chosen) prints the label.
    void labelNotWrittenIsPrintedByPressingAgain()
    {
        MessageBoxes boxes;
        // A picture left by an earlier test would make mkdir fail, since the name would already be
        // taken.
        QFile::remove(bitmap());
        QVERIFY(QDir().mkdir(bitmap())); // a folder where the picture goes
        open();
        closeBatch(QStringLiteral("125/21"), QStringLiteral("40"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(QDir::toNativeSeparators(bitmap())), qPrintable(boxes.last()));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT lezarva, db FROM belsorsz WHERE sorszam = '125/21'")),
                 QStringList{"2021-03-01|40"});

        // The folder has to go before the second press, or the picture could not be written this
        // time either. rmdir removes only an empty folder, so it also shows that nothing was put
        // inside.
        QVERIFY(QDir().rmdir(bitmap()));
        f->control<QLineEdit>("Edit1")->setText(QStringLiteral("40"));
        printToNextFile();
        f->control<QPushButton>("BitBtn2")->click();
        printer.reset();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(PdfReader::text(pdf).contains(QStringLiteral("125/21")));
        QVERIFY(decodeQr(bitmap()).contains("Kod: 125/21"));
    }

    // The label's print dialog cancelled: the batch stays closed and waits for shipping, with no message.
    void cancelledLabelPrintKeepsTheBatchClosed()
    {
        MessageBoxes boxes;
        open();
        GridClicks::clickRow(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam"), QStringLiteral("126/21"));
        f->control<QLineEdit>("Edit1")->setText(QStringLiteral("12"));
        // With no printer given, Form45 asks through the print dialog, which is what this test
        // needs to cancel.
        Form45->setPrinter(nullptr);
        bool offered = false;
        // Set up before the press, because click() does not return while the modal dialog is open.
        // The timer fires inside the dialog's own event loop and rejects it there; "offered"
        // proves that a print dialog really came up.
        QTimer::singleShot(0, this, [&] {
            if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                offered = true;
                dialog->reject();
            }
        });
        f->control<QPushButton>("BitBtn2")->click();
        QVERIFY(offered);
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT lezarva, db FROM belsorsz WHERE sorszam = '126/21'")),
                 QStringList{"2021-03-01|12"});
        QVERIFY(GridClicks::column(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam"))
                    .contains(QStringLiteral("126/21")));
    }

    // A label text longer than a level-H symbol holds is refused with a message, not cut.
    void labelTextTooLongForTheSymbol()
    {
        // The largest symbol holds 1273 bytes at level H. 1200 letters of one byte fit, while 1300
        // letters of two bytes make 2600 and do not.
        QVERIFY(!BatchLabels::qrSymbol(QString(1200, QLatin1Char('x'))).isNull());
        try {
            BatchLabels::qrSymbol(QString(1300, QChar(0x151))); // "ő": two bytes each
            QFAIL("no error");
        } catch (const AppError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("túl hosszúak")), qPrintable(e.message()));
        }
    }

    // Both halves follow the same order: choose the row while the form still shows the old state,
    // change the batch in the database behind it, then press. The form has to notice the change at
    // the press, as its list is out of date by then.
    void changedElsewhere()
    {
        MessageBoxes boxes;
        open();
        GridClicks::clickRow(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam"), QStringLiteral("126/21"));
        TestDatabase::exec(QStringLiteral("UPDATE belsorsz SET lezarva = '2021-02-28' WHERE sorszam = '126/21'"));
        f->control<QLineEdit>("Edit1")->setText(QStringLiteral("5"));
        printToNextFile();
        f->control<QPushButton>("BitBtn2")->click();
        printer.reset();
        QCOMPARE(boxes.last(), QStringLiteral("A 126/21 sorszámú tároló már nem nyitott, nem történt lezárás."));
        QVERIFY(!QFile::exists(pdf));
        // The other closing date stays and the quantity remains empty, so the refused press wrote
        // neither of its values.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT lezarva, db FROM belsorsz WHERE sorszam = '126/21'")),
                 QStringList{"2021-02-28|"});
        // The refusal also reads the list again, so the batch no longer stands there to be pressed
        // a second time.
        QVERIFY(!GridClicks::column(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam")).contains("126/21"));

        // Waiting for shipping at opening, shipped elsewhere before the press.
        f.reset();
        open();
        GridClicks::clickRow(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam"), QStringLiteral("126/21"));
        TestDatabase::exec(QStringLiteral("UPDATE belsorsz SET cimzett = 'Casings GmbH', kidatum = '2021-03-01' "
                                          "WHERE sorszam = '126/21'"));
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(boxes.last(),
                 QStringLiteral("A 126/21 sorszámú tároló már nem vár kiszállításra, nem történt rögzítés."));
        // No buyer was picked in this form, so a press that had gone through would have replaced
        // the name with an empty one.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT cimzett FROM belsorsz WHERE sorszam = '126/21'")),
                 QStringList{"Casings GmbH"});
        QCOMPARE(f->control<DataGrid>("DBGrid2")->rows()->rowCount(), 0);
    }

    void shipping()
    {
        TestDatabase::exec(QStringLiteral("UPDATE belsorsz SET lezarva = '2021-02-28', db = '7' WHERE sorszam IN "
                                          "('125/21', '126/21')"));
        open();
        auto *buyer = f->control<QComboBox>("DBLookupComboBox2");
        QCOMPARE(buyer->currentIndex(), -1);
        // The higher number comes first, although 125/21 was inserted before 126/21.
        QCOMPARE(GridClicks::column(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam")),
                 (QStringList{"126/21", "125/21"}));
        QVERIFY(!f->control<QPushButton>("BitBtn1")->isEnabled());
        GridClicks::clickRow(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam"), QStringLiteral("125/21"));
        buyer->setCurrentText(QStringLiteral("Casings GmbH"));
        f->control<QDateEdit>("DateTimePicker3")->setDate(QDate(2021, 3, 4));
        f->control<QPushButton>("BitBtn1")->click();
        QVERIFY(!f->control<QPushButton>("BitBtn1")->isEnabled());
        // The condition leaves out both NULL and empty dates, so a single row here proves that
        // only the chosen batch was shipped.
        QCOMPARE(
            TestDatabase::rows(QStringLiteral("SELECT sorszam, cimzett, kidatum FROM belsorsz WHERE kidatum <> ''")),
            QStringList{"125/21|Casings GmbH|2021-03-04"});
        QCOMPARE(GridClicks::column(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam")), QStringList{"126/21"});
        // No buyer picked: an empty buyer with the date.
        GridClicks::clickRow(f->control<DataGrid>("DBGrid2"), QStringLiteral("sorszam"), QStringLiteral("126/21"));
        // Only the buyer is cleared. DateTimePicker3 is not set again, and the date expected below
        // shows that it kept 4 March after the first shipping.
        buyer->setCurrentIndex(-1);
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT cimzett, kidatum FROM belsorsz WHERE sorszam = '126/21'")),
                 QStringList{"|2021-03-04"});
    }

    void leapDayOpening()
    {
        open(QDate(2024, 2, 29));
        QCOMPARE(f->control<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 2, 29));
        // 2025 has no 29 February, so one year on falls back to the 28th and does not run over
        // into 1 March.
        QCOMPARE(f->control<QDateEdit>("DateTimePicker2")->date(), QDate(2025, 2, 28));
        QCOMPARE(f->control<QDateEdit>("DateTimePicker3")->date(), QDate(2024, 2, 29));
    }

    void listByContent()
    {
        // This leaves two closed batches of "gyomor" (125/21 and, from the next insert, 128/21),
        // one closed batch of other content (127/21) and one still open (126/21).
        TestDatabase::exec(QStringLiteral("UPDATE belsorsz SET lezarva = '2021-02-28', fogyaszthato = '2022-02-28', "
                                          "db = '7' WHERE sorszam IN ('125/21', '127/21')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, lezarva, db) "
                                          "VALUES ('128/21', '2021-02-05', 'gyomor', 'láda', '2021-03-01', '5')"));
        // Has to exist before BitBtn3 is pressed, so that the report ends up here.
        PreviewCapture capture;
        open();
        auto *content = f->control<QComboBox>("DBLookupComboBox1");
        QCOMPARE(content->currentIndex(), -1);
        QStringList contents;
        for (int i = 0; i < content->count(); ++i)
            contents << content->itemText(i);
        contents.sort();
        // "gyomor" is offered once though two batches have it, and "bélháj" is missing because its
        // only batch is open. The items are sorted first, so their order in the box is not tested.
        QCOMPARE(contents, (QStringList{"forg. vékonybél", "gyomor"}));
        content->setCurrentText(QStringLiteral("gyomor"));
        f->control<QPushButton>("BitBtn3")->click();
        QTRY_COMPARE(capture.reports().size(), 1);
        QCOMPARE(capture.last().templateName, QStringLiteral("beleslista.lrf"));
        const QStringList lines = PdfReader::lines(PdfReader::text(capture.last().pdf));
        const QString all = lines.join(QLatin1Char('\n'));
        for (const QString &part :
             {QStringLiteral("Lezárt tárolók tartalom szerint"), QStringLiteral("Tartalom: gyomor"),
              QStringLiteral("Veltamar Kft."), QStringLiteral("128/21"), QStringLiteral("125/21"),
              QStringLiteral("Kiss Anna"), QStringLiteral("2022-02-28"), QStringLiteral("12"), QStringLiteral("1/1")})
            QVERIFY2(all.contains(part), qPrintable(all));
        // 127/21 is closed but has other content; 126/21 fails on both counts.
        QVERIFY(!all.contains(QStringLiteral("127/21")));
        QVERIFY(!all.contains(QStringLiteral("126/21")));
    }
};

// Supplies main() with a QApplication, which the forms need. The .moc file has to be included
// below the class because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestGutClosing)
#include "tst_gut_closing.moc"
