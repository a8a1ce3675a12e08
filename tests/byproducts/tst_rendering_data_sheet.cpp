// The rendering data sheet: the product presets, the quantity from the weights, "Adatlap" recording one row
// and printing its copies (with and without the swine-fever notice), a failed print not recording twice,
// a quantity that is not a number recording and printing nothing, and "Mérlegjegy" recording nothing.
#include "byproducts/commercial_document_layout_form.h"
#include "byproducts/rendering_data_sheet_form.h"
#include "byproducts/weighbridge_ticket_layout_form.h"
#include "core/text_values.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// The stored row shows this day as 2024-03-05, while the printed sheet writes month and day
// without leading zeros (3 and 5), so a single-digit month and day tell the two formats apart.
const QDate kDay(2024, 3, 5);

} // namespace

// Drives the real form against a real database and real PDF files. The database, the program
// folder and the two layout forms are made once, while init() gives each test emptied tables, a
// fresh PDF path and a new input form. Tests type into the form, press a button, then compare the
// omnir rows with the PDF or with the document the layout form still holds. Message and preview
// catchers are created before the press, because the dialogs come up during the click.
class TestRenderingDataSheet : public QObject
{
    Q_OBJECT

    QTemporaryDir workDir;
    // Built in initTestCase() and not as a plain member, because it needs the connection
    // parameters of the database created there.
    std::unique_ptr<ProgramFolder> folder;
    // Empty outside a test: init() fills it and cleanup() empties it, so the helpers that go
    // through f may be called only between those two.
    std::optional<FormUnderTest<TForm5>> f;
    // Owned here; the layout forms receive just the raw pointer, so this object has to stay alive
    // for as long as they may print.
    std::unique_ptr<QPrinter> printer;
    // The path last handed to printTo(), set even where no file can be created, so a test can also
    // check that nothing was written there.
    QString pdf;
    // Not reset between tests, so each call of printToNextFile() names a file no earlier test can
    // have written; the checks that no PDF exists depend on that.
    int printed = 0;

    QLineEdit *edit(const char *name) const { return f->control<QLineEdit>(name); }

    void printTo(const QString &path)
    {
        // The assignment destroys the previous printer, which leaves both layout forms with a
        // stale pointer until the next two lines replace it. Keep the three lines together.
        printer = PdfPrinter::to(path);
        Form6->setPrinter(printer.get());
        Form38->setPrinter(printer.get());
        pdf = path;
    }
    void printToNextFile() { printTo(workDir.filePath(QStringLiteral("sheet%1.pdf").arg(++printed))); }
    // Text is searched line by line after joining with line breaks, so an expected piece has to
    // lie within one printed line to be found.
    QString printedText() const { return PdfReader::lines(PdfReader::text(pdf)).join(QLatin1Char('\n')); }
    // Each row comes back as one string with its columns joined by "|", such as
    // 2024-03-05|2|250.00, so one comparison covers the date, the category and the weight.
    QStringList omnirRows() const
    {
        return TestDatabase::rows(QStringLiteral("SELECT datum, kategoria, suly FROM omnir ORDER BY ID"));
    }

    void choose(const QString &product)
    {
        QComboBox *box = f->control<QComboBox>("ComboBox1");
        // findText() matches the whole text with its case and blanks, which keeps the three
        // spellings of "vágóhídi melléktermék" apart. For an unknown product it gives -1, the box
        // loses its selection and the comparison below fails.
        box->setCurrentIndex(box->findText(product));
        QCOMPARE(box->currentText(), product);
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        // The database comes first because its connection parameters go into the program folder's
        // settings below.
        const ConnectionParams params = TestDatabase::create(QStringLiteral("rendering_data_sheet"));
        // Each receiver has its own name and registration, so presets() can tell from the text
        // which setting was read: "Első A telep" can come only from mixed_receiver. The address,
        // holding code and town return in startingValues() and in the printed sheets.
        folder = std::make_unique<ProgramFolder>(
            params,
            QStringLiteral("[plant]\nholding_code=4410273\npostal_address=6500 Baja, Szegedi út 120.\ntown=Baja\n"
                           "[rendering]\ncarrier=Pannon Zrt. Kecskemét\ncarrier_registration=SZ-1\n"
                           "hair_receiver=Szőrfeldolgozó Kft.\nhair_receiver_registration=H-1\n"
                           "confiscate_receiver=Kobzás Zrt.\nconfiscate_receiver_registration=K-1\n"
                           "mixed_receiver=Első A telep\nmixed_receiver_registration=A-1\n"
                           "byproduct_receiver=Első B telep\nbyproduct_receiver_registration=B-1\n"
                           "second_receiver=Második Kft.\nsecond_receiver_registration=M-2\n"));
        QDir::setCurrent(workDir.path());
        // Seven lines, the number init() waits for. Three of them differ only by blanks at their
        // ends, so the blanks must survive in the file for presets_data() to reach its near
        // misses.
        FormControls::writeFile(workDir.filePath(QStringLiteral("mellektermek.txt")),
                                "sertés szőr\nsertés kobzás\nvegyes vágóhídi melléktermék\nvágóhídi melléktermék\n"
                                " vágóhídi melléktermék \nvágóhídi melléktermék \nvér\n");
        // Both layout forms must exist before the first init(), which hands them a printer.
        Form6 = new TForm6;
        Form38 = new TForm38;
    }

    void init()
    {
        TestDatabase::reset();
        // The printer is in place before the input form appears, so no test can print to the file
        // of the one before.
        printToNextFile();
        f.emplace(FormUnderTest<TForm5>::Shown::Active);
        // Polls while events are processed instead of checking once, so the test does not start
        // before the product list is complete.
        QTRY_VERIFY(f->control<QComboBox>("ComboBox1")->count() == 7);
        f->control<QDateEdit>("DateTimePicker1")->setDate(kDay);
    }

    // Qt Test calls this after a failed test too, so a form left in an odd state never reaches the
    // next test.
    void cleanup() { f.reset(); }

    void cleanupTestCase()
    {
        // The layout forms have no parent and are deleted by hand. The printer they were given is
        // a member and still exists at this point.
        delete Form6;
        delete Form38;
    }

    void startingValues()
    {
        QCOMPARE(edit("LabeledEdit4")->text(), QStringLiteral("SERTÉS"));
        QCOMPARE(edit("LabeledEdit11")->text(), QStringLiteral("0"));
        // The departure weight starts empty while the arrival weight and the quantity start at
        // "0"; quantity() shows that emptying it later gives "0" instead.
        QCOMPARE(edit("LabeledEdit12")->text(), QString());
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("0"));
        QCOMPARE(f->control<QComboBox>("ComboBox2")->currentText(), QStringLiteral("Kg"));
        // The copies of the commercial document; the 3 here is the page count
        // adatlapRecordsAndPrints() expects without setting it.
        QCOMPARE(f->control<QSpinBox>("SpinEdit1")->value(), 3);
        // The copies of the weighbridge ticket, matching the two pages
        // weighbridgeTicketRecordsNothing() expects.
        QCOMPARE(f->control<QSpinBox>("SpinEdit3")->value(), 2);
        QCOMPARE(edit("LabeledEdit1")->text(), QStringLiteral("Veltamar Kft."));
        // The address and the holding code below come from the [plant] settings written in
        // initTestCase().
        QCOMPARE(edit("LabeledEdit2")->text(), QStringLiteral("6500 Baja, Szegedi út 120."));
        QCOMPARE(edit("LabeledEdit3")->text(), QStringLiteral("4410273"));
        // A child of a hidden window also counts as not visible, so these two checks mean
        // something only because init() shows the form.
        QVERIFY(!f->control<QWidget>("GroupBox1")->isVisible());
        QVERIFY(!f->control<QCheckBox>("CheckBox1")->isVisible());
        QCOMPARE(edit("LabeledEdit7")->text(), QStringLiteral("Pannon Zrt. Kecskemét"));
        Screenshot::save(f->form.get(), QStringLiteral("tform5"));
    }

    // The five products and near misses: compared exactly, blanks included.
    void presets_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("carrierRegistration");
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QString>("carrier");
        // For products the plant carries itself, the carrier is the company name and the postal
        // address joined by one blank.
        const QString own = QStringLiteral("Veltamar Kft. 6500 Baja, Szegedi út 120.");
        const QString preset = QStringLiteral("Pannon Zrt. Kecskemét");
        // The outside carrier goes with its registration SZ-1; the receiver changes with the
        // product.
        QTest::newRow("hair") << "sertés szőr"
                              << "2"
                              << "SZ-1"
                              << "Szőrfeldolgozó Kft." << preset;
        QTest::newRow("confiscated") << "sertés kobzás"
                                     << "3"
                                     << "SZ-1"
                                     << "Kobzás Zrt." << preset;
        // With the plant as its own carrier the registration is emptied, so "typed" must be gone
        // and not merely left alone.
        QTest::newRow("mixed") << "vegyes vágóhídi melléktermék"
                               << "3/A"
                               << ""
                               << "Első A telep" << own;
        QTest::newRow("by-product") << "vágóhídi melléktermék"
                                    << "3"
                                    << ""
                                    << "Első B telep" << own;
        // A preset of its own: the blanks on both sides lead to the second receiver, where the
        // same words without blanks give "Első B telep".
        QTest::newRow("blanks both sides") << " vágóhídi melléktermék "
                                           << "3"
                                           << ""
                                           << "Második Kft." << own;
        // One blank at the end matches no preset. The category is empty, and the registration,
        // receiver and carrier stay as they were before the choice.
        QTest::newRow("blank after only") << "vágóhídi melléktermék "
                                          << ""
                                          << "typed"
                                          << "typed" << preset;
        QTest::newRow("other") << "vér"
                               << ""
                               << "typed"
                               << "typed" << preset;
    }

    void presets()
    {
        QFETCH(QString, product);
        QFETCH(QString, category);
        QFETCH(QString, carrierRegistration);
        QFETCH(QString, receiver);
        QFETCH(QString, carrier);
        // Marks both fields before the choice: "typed" still there afterwards means the product
        // left the field alone, anything else means a preset wrote it.
        edit("LabeledEdit8")->setText(QStringLiteral("typed"));
        edit("LabeledEdit9")->setText(QStringLiteral("typed"));
        choose(product);
        QCOMPARE(f->control<QLineEdit>("Edit1")->text(), category);
        QCOMPARE(edit("LabeledEdit8")->text(), carrierRegistration);
        QCOMPARE(edit("LabeledEdit9")->text(), receiver);
        QCOMPARE(edit("LabeledEdit7")->text(), carrier);
    }

    // Recomputed from the departure weight only; an emptied departure becomes "0"; a text that is not a
    // whole number shows the error and keeps the quantity.
    void quantity()
    {
        // A new arrival weight alone leaves the quantity at "0".
        edit("LabeledEdit11")->setText(QStringLiteral("900"));
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("0"));
        edit("LabeledEdit12")->setText(QStringLiteral("500"));
        // 500 - 900 = -400: a departure below the arrival gives a negative quantity, which is
        // shown as it is.
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("-400"));
        // A quantity typed by hand survives a change of the arrival weight and is overwritten at
        // the next departure weight: 1350 - 100 = 1250.
        edit("LabeledEdit5")->setText(QStringLiteral("12"));
        edit("LabeledEdit11")->setText(QStringLiteral("100"));
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("12"));
        edit("LabeledEdit12")->setText(QStringLiteral("1350"));
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("1250"));
        edit("LabeledEdit12")->clear();
        QCOMPARE(edit("LabeledEdit12")->text(), QStringLiteral("0"));
        // The emptied departure counts as 0, so 0 - 100 = -100.
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("-100"));
        MessageBoxes boxes;
        // Setting the text already triggers the calculation, so the message box has to be caught
        // before this line.
        edit("LabeledEdit12")->setText(QStringLiteral("12a"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(QStringLiteral("Távozási:")));
        QCOMPARE(edit("LabeledEdit5")->text(), QStringLiteral("-100"));
    }

    // One row with the texts as they stand, the document with every slot, 3 copies, then the notice gone.
    void adatlapRecordsAndPrints()
    {
        choose(QStringLiteral("sertés szőr"));
        // 7650 - 7400 = 250, which the table returns as 250.00 and the sheet prints as "250 Kg".
        // The category 2 in the row comes from the product preset.
        edit("LabeledEdit11")->setText(QStringLiteral("7400"));
        edit("LabeledEdit12")->setText(QStringLiteral("7650"));
        edit("LabeledEdit6")->setText(QStringLiteral("ABC-123"));
        f->control<QCheckBox>("CheckBox2")->setChecked(true);
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(omnirRows(), QStringList{QStringLiteral("2024-03-05|2|250.00")});
        QCOMPARE(PdfReader::pageCount(pdf), 3);
        const QString text = printedText();
        for (const QString &piece :
             {QStringLiteral("Kelt: Baja, 2024 (év) 3 (hónap) 5 (nap)"), QStringLiteral("250 Kg"),
              QStringLiteral("sertés szőr"), QStringLiteral("ABC-123"), QStringLiteral("Szőrfeldolgozó Kft."),
              QStringLiteral("4410273"), QStringLiteral("területről származó"), QStringLiteral("készület"),
              QStringLiteral("áláírásával")})
            QVERIFY2(text.contains(piece), qPrintable(piece));
        // Runs of blanks are checked in the document itself, since text read back from a PDF need
        // not keep them.
        const ReportDocument &document = Form6->RLReport1().document();
        QVERIFY(!document.find(QStringLiteral("rendelet 10.  cikke   ")).isEmpty());
        QVERIFY(!document.find(QStringLiteral("b)")).isEmpty());
        Screenshot::keepPdf(pdf, QStringLiteral("commercial_document_notice"));
        // The notice belongs to one shipment: after a successful print the box is cleared, so the
        // next sheet does not carry it by accident.
        QVERIFY(!f->control<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(document.find(QStringLiteral("sertéspestis")).isEmpty());

        // Again, without the notice and one copy: a second row, one page, no frame text.
        printToNextFile();
        // Only the copies change between the two presses. The second row shows that a finished
        // print closes the shipment, even when the fields still hold the same values.
        f->control<QSpinBox>("SpinEdit1")->setValue(1);
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(omnirRows().size(), 2);
        QCOMPARE(PdfReader::pageCount(pdf), 1);
        QVERIFY(!printedText().contains(QStringLiteral("sertéspestis")));
        Screenshot::keepPdf(pdf, QStringLiteral("commercial_document"));
    }

    // A print that fails after the row was stored: the user is told, and declines the preview offered;
    // "Adatlap" again prints without a second row; after that successful print a further "Adatlap" records
    // again.
    void failedPrintRecordsOnce()
    {
        choose(QStringLiteral("sertés kobzás"));
        // The quantity may be typed directly; no weights are needed to record a shipment.
        edit("LabeledEdit5")->setText(QStringLiteral("125"));
        // The folders in this path do not exist, so the PDF cannot be opened and the print fails
        // after the row is stored.
        printTo(workDir.filePath(QStringLiteral("nincs/ilyen/mappa/sheet.pdf")));
        MessageBoxes boxes(QMessageBox::No);
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(omnirRows().size(), 1);
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("A szállítmány rögzítve lett")));
        printToNextFile();
        f->control<QPushButton>("BitBtn1")->click();
        // Still one row, while the file checked below exists: this press printed the shipment
        // already stored.
        QCOMPARE(omnirRows().size(), 1);
        QVERIFY(QFile::exists(pdf));
        printToNextFile();
        f->control<QPushButton>("BitBtn1")->click();
        // The successful print ended that shipment, so the third press stores the second row.
        QCOMPARE(omnirRows().size(), 2);
    }

    // No printer reachable: both documents offer the preview. The commercial document saved as PDF from it is
    // done (with its notice): the next "Adatlap" is another shipment.
    void unreachablePrinterOffersThePreview()
    {
        choose(QStringLiteral("sertés kobzás"));
        edit("LabeledEdit5")->setText(QStringLiteral("125"));
        f->control<QCheckBox>("CheckBox2")->setChecked(true);
        const QString refusing = workDir.filePath(QStringLiteral("nincs/ilyen/mappa/sheet.pdf"));
        printTo(refusing);
        // Yes opens the preview, and the capture below answers it by saving a PDF. Both must be
        // alive before the click.
        MessageBoxes boxes(QMessageBox::Yes);
        PreviewCapture capture(PreviewCapture::Answer::SavePdf);
        f->control<QPushButton>("BitBtn1")->click();
        // Comparing the whole list proves both the wording and that exactly one message came.
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("A szállítmány rögzítve lett, de az adatlap nem készült el. Az „Adatlap” "
                                            "gomb újra megnyomva kinyomtatja, a szállítmányt nem rögzíti még "
                                            "egyszer.\n\nA nyomtató nem fogadta el a nyomtatást: ") +
                             refusing +
                             QStringLiteral("\n\nMegnyitja az előnézetet? Onnan másik nyomtatón kinyomtathatja, "
                                            "vagy PDF-fájlba mentheti.")});
        QCOMPARE(omnirRows(), QStringList{QStringLiteral("2024-03-05|3|125.00")});
        QCOMPARE(capture.last().templateName, QStringLiteral("commercial_document.lrf"));
        const QString document = capture.lastText();
        for (const QString &piece :
             {QStringLiteral("sertés kobzás"), QStringLiteral("125 Kg"), QStringLiteral("területről származó")})
            QVERIFY2(document.contains(piece), qPrintable(piece));
        Screenshot::keepPdf(capture.last().pdf, QStringLiteral("commercial_document_from_preview"));
        QVERIFY(!f->control<QCheckBox>("CheckBox2")->isChecked());
        // The printer still refuses, so this press stores a second row and also brings up the
        // second message and preview.
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(omnirRows().size(), 2);

        f->control<QPushButton>("BitBtn2")->click();
        // Three messages by now: two from the commercial document and one from the ticket.
        QCOMPARE(boxes.texts().size(), 3);
        // The ticket stores nothing, so its message has no sentence about a recorded shipment.
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A mérlegjegy nem készült el.\n\n")), qPrintable(boxes.last()));
        QCOMPARE(capture.last().templateName, QStringLiteral("weighbridge_ticket.lrf"));
        QVERIFY(PdfReader::text(capture.last().pdf).contains(QStringLiteral("MÉRLEGJEGY")));
    }

    // Empty or not a number (a comma, three decimals): nothing stored, nothing printed.
    void quantityThatIsNotANumber_data()
    {
        // Each row is refused before anything is stored. The weight has to use a decimal point and
        // at most two decimals, so "1.255" is refused and not rounded.
        QTest::addColumn<QString>("quantity");
        QTest::newRow("empty") << "";
        QTest::newRow("comma") << "12,5";
        QTest::newRow("three decimals") << "1.255";
        QTest::newRow("word") << "sok";
    }

    void quantityThatIsNotANumber()
    {
        QFETCH(QString, quantity);
        edit("LabeledEdit5")->setText(quantity);
        MessageBoxes boxes;
        f->control<QPushButton>("BitBtn1")->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A „5. Melléktermék mennyisége:” mezőben nem szám áll. "
                                                           "Írja be a súlyt tizedesponttal (például 250.5)! Nem "
                                                           "történt rögzítés.")});
        QCOMPARE(omnirRows(), QStringList());
        // init() chose a path not used before, so a file here could come only from this press.
        QVERIFY(!QFile::exists(pdf));
    }

    void weighbridgeTicketRecordsNothing()
    {
        choose(QStringLiteral("vágóhídi melléktermék"));
        edit("LabeledEdit11")->setText(QStringLiteral("7400"));
        edit("LabeledEdit12")->setText(QStringLiteral("7650"));
        edit("LabeledEdit6")->setText(QStringLiteral("ABC-123"));
        f->control<QPushButton>("BitBtn2")->click();
        QCOMPARE(omnirRows(), QStringList());
        // Two pages are the untouched default of SpinEdit3.
        QCOMPARE(PdfReader::pageCount(pdf), 2);
        const QString text = printedText();
        // The ticket shows both weights and their difference, 7650 - 7400 = 250, and the receiver
        // the product preset filled in.
        for (const QString &piece :
             {QStringLiteral("MÉRLEGJEGY"), QStringLiteral("7400 Kg"), QStringLiteral("250 Kg"),
              QStringLiteral("7650 Kg"), QStringLiteral("Első B telep"), QStringLiteral("ABC-123")})
            QVERIFY2(text.contains(piece), qPrintable(piece));
        // The ticket writes its date with full stops and double blanks, unlike the commercial
        // document. The exact spacing is looked up in the document, not in the PDF text.
        QVERIFY(!Form38->RLReport1()
                     .document()
                     .find(QStringLiteral("Kelt: Baja, 2024.  (év) 3.  (hónap) 5.  (nap)"))
                     .isEmpty());
        Screenshot::keepPdf(pdf, QStringLiteral("weighbridge_ticket"));
    }
};

// The .moc include below has to stay, because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestRenderingDataSheet)
#include "tst_rendering_data_sheet.moc"
