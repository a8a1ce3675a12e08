// The washing certificate and the control-number sheet: the four blocks, the date or its absence, what stays
// for the next truck; the number at the typed and the default position, the print dialog cancelled, and a
// position that is not a whole number printing nothing.
#include "app/form_table.h"
#include "byproducts/control_number_form.h"
#include "byproducts/control_number_layout_form.h"
#include "byproducts/washing_certificate_form.h"
#include "byproducts/washing_certificate_layout_form.h"
#include "core/text_values.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

class TestWashingCertificate : public QObject
{
    Q_OBJECT

    QTemporaryDir workDir;
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<QPrinter> printer;
    QString pdf;
    int printed = 0;

    void printToNextFile()
    {
        pdf = workDir.filePath(QStringLiteral("out%1.pdf").arg(++printed));
        printer = PdfPrinter::to(pdf);
        Form13->setPrinter(printer.get());
        Form9->setPrinter(printer.get());
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        folder = std::make_unique<ProgramFolder>(ConnectionParams{}, QStringLiteral("\n[plant]\ntown=Baja\n"));
        Form13 = new TForm13;
        Form9 = new TForm9;
    }

    void init() { printToNextFile(); }

    void cleanupTestCase()
    {
        delete Form13;
        delete Form9;
    }

    // Truck and trailer in the four blocks, the permit in four, the date after "Kelt:  Baja, ", 2 copies;
    // afterwards the edits are empty and the date, the box and the copies stay.
    void certificate()
    {
        FormUnderTest<TForm14> t;
        QVERIFY(t.form->windowFlags() & Qt::WindowStaysOnTopHint);
        const QDate day(2024, 3, 5);
        t.control<QDateEdit>("DateTimePicker1")->setDate(day);
        FormControls::type(t.edit("LabeledEdit1"), QStringLiteral("abc-123"));
        QCOMPARE(t.text("LabeledEdit1"), QStringLiteral("ABC-123"));
        t.edit("LabeledEdit2")->setText(QStringLiteral("XYZ-987"));
        t.edit("LabeledEdit3")->setText(QStringLiteral("HU-ÁSZ-44"));
        t.control<QSpinBox>("SpinEdit1")->setValue(2);
        Screenshot::save(t.form.get(), QStringLiteral("tform14"));
        t.press("BitBtn1");

        const ReportDocument &document = Form13->RLReport1().document();
        QCOMPARE(document.find(QStringLiteral("ABC-123 / XYZ-987")).size(), 4);
        QCOMPARE(document.find(QStringLiteral("HU-ÁSZ-44")).size(), 4);
        QCOMPARE(document.find(QStringLiteral("Kelt:  Baja, ")).size(), 1);
        QCOMPARE(document.find(TextValues::shortDate(day)).size(), 1);
        for (const QString &text :
             {QStringLiteral("Certificate of desinfection"),
              QStringLiteral("provisions off Hungarian Council Regulation"), QStringLiteral("animai vivi"),
              QStringLiteral("Swiadectwo Dezynfekcji"), QStringLiteral("íz samochód"), QStringLiteral("lisencje"),
              QStringLiteral("Fertőtlenítést végző"), QStringLiteral("P.H.")})
            QVERIFY2(!document.find(text).isEmpty(), qPrintable(text));
        QCOMPARE(PdfReader::pageCount(pdf), 2);
        QVERIFY(PdfReader::text(pdf, 1).contains(QStringLiteral("Veltamar Kft. Gépjármű fertőtlenítési Igazolás")));
        Screenshot::keepPdf(pdf, QStringLiteral("washing_certificate"));

        for (const char *name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3"})
            QCOMPARE(t.text(name), QString());
        QCOMPARE(t.control<QDateEdit>("DateTimePicker1")->date(), day);
        QCOMPARE(t.control<QSpinBox>("SpinEdit1")->value(), 2);

        // "dátum nélkül" and the truck alone: 16 blanks in the date slot, "Kelt:" still printed, one copy.
        printToNextFile();
        t.control<QCheckBox>("CheckBox1")->setChecked(true);
        t.control<QSpinBox>("SpinEdit1")->setValue(1);
        t.edit("LabeledEdit1")->setText(QStringLiteral("ABC-123"));
        t.press("BitBtn1");
        QCOMPARE(document.find(QStringLiteral("ABC-123 / ")).size(), 4);
        QVERIFY(document.find(TextValues::shortDate(day)).isEmpty());
        QCOMPARE(PdfReader::pageCount(pdf), 1);
        QVERIFY(PdfReader::text(pdf).contains(QStringLiteral("Kelt: Baja,")) ||
                PdfReader::lines(PdfReader::text(pdf)).join(QLatin1Char(' ')).contains(QStringLiteral("Kelt: Baja,")));
        QVERIFY(t.control<QCheckBox>("CheckBox1")->isChecked());
        Screenshot::keepPdf(pdf, QStringLiteral("washing_certificate_no_date"));
    }

    // A printer that refuses the certificate: the reason, and the preview offered. Declined, the truck's fields
    // stay for another try; saved as PDF from the preview, the certificate is done and the fields empty.
    void unreachablePrinterOffersThePreview()
    {
        FormUnderTest<TForm14> t;
        const QString refusing = workDir.filePath(QStringLiteral("nincs/ilyen/mappa/certificate.pdf"));
        printer = PdfPrinter::to(refusing);
        Form13->setPrinter(printer.get());
        t.edit("LabeledEdit1")->setText(QStringLiteral("ABC-123"));
        t.edit("LabeledEdit3")->setText(QStringLiteral("HU-ÁSZ-44"));

        MessageBoxes boxes(QMessageBox::No);
        t.press("BitBtn1");
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("A mosási igazolás nem készült el.\n\nA nyomtató nem fogadta el a "
                                            "nyomtatást: ") +
                             refusing +
                             QStringLiteral("\n\nMegnyitja az előnézetet? Onnan másik nyomtatón kinyomtathatja, "
                                            "vagy PDF-fájlba mentheti.")});
        QCOMPARE(t.text("LabeledEdit1"), QStringLiteral("ABC-123"));
        QCOMPARE(t.text("LabeledEdit3"), QStringLiteral("HU-ÁSZ-44"));

        boxes.setAnswer(QMessageBox::Yes);
        PreviewCapture capture(PreviewCapture::Answer::SavePdf);
        t.press("BitBtn1");
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(capture.reports().size(), 1);
        QVERIFY(PdfReader::text(capture.last().pdf).contains(QStringLiteral("HU-ÁSZ-44")));
        for (const char *name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3"})
            QCOMPARE(t.text(name), QString());
    }

    // The ribbon's row (the tray's item goes through it) shows the one instance made at start-up, modeless,
    // with its captions and the start-up day.
    void ribbonShowsTheStartupInstance()
    {
        Form14 = new TForm14;
        FormTable::open(QStringLiteral("SpkLargeButton13"), nullptr);
        QVERIFY(Form14->isVisible());
        QVERIFY(!Form14->isModal());
        QCOMPARE(Form14->windowTitle(), QStringLiteral("Nemzetközi - Belföldi mosási igazolás"));
        QCOMPARE(Form14->titlePanel()->text(), QStringLiteral(" -= Nemzetközi - Belföldi mosási igazolás =- "));
        QCOMPARE(FormControls::find<QDateEdit>(Form14, "DateTimePicker1")->date(), QDate::currentDate());
        delete Form14;
    }

    // The number trimmed at the typed position (1/96 inch from the page's corner), the position back to
    // 980 and 150; the default position near the foot of the page; the reset button.
    void controlNumber()
    {
        FormUnderTest<TForm8> t;
        QCOMPARE(t.text("LabeledEdit2"), QStringLiteral("980"));
        QCOMPARE(t.text("LabeledEdit3"), QStringLiteral("150"));
        t.edit("LabeledEdit1")->setText(QStringLiteral("  EKAER123  "));
        t.edit("LabeledEdit2")->setText(QStringLiteral("96"));
        t.edit("LabeledEdit3")->setText(QStringLiteral("192"));
        t.press("BitBtn1");
        QList<PdfReader::Word> words = PdfReader::words(pdf);
        QCOMPARE(words.size(), 1);
        QCOMPARE(words.first().text, QStringLiteral("EKAER123"));
        QVERIFY(qAbs(words.first().boxMm.left() - 50.8) < 2.0);
        QVERIFY(qAbs(words.first().boxMm.top() - 25.4) < 5.0);
        QCOMPARE(t.text("LabeledEdit2"), QStringLiteral("980"));
        QCOMPARE(t.text("LabeledEdit3"), QStringLiteral("150"));

        printToNextFile();
        t.press("BitBtn1");
        words = PdfReader::words(pdf);
        QCOMPARE(words.size(), 1);
        QVERIFY(qAbs(words.first().boxMm.left() - 39.7) < 2.0);
        QVERIFY(qAbs(words.first().boxMm.top() - 259.3) < 5.0);
        Screenshot::keepPdf(pdf, QStringLiteral("control_number"));

        t.control<QSpinBox>("SpinEdit1")->setValue(3);
        t.edit("LabeledEdit2")->setText(QStringLiteral("5"));
        t.press("BitBtn2");
        QCOMPARE(t.text("LabeledEdit1"), QString());
        QCOMPARE(t.control<QSpinBox>("SpinEdit1")->value(), 1);
        QCOMPARE(t.text("LabeledEdit2"), QStringLiteral("980"));
        Screenshot::save(t.form.get(), QStringLiteral("tform8"));
    }

    // A position that is not a whole number: the error dialog, nothing printed. The print dialog cancelled:
    // nothing printed.
    void controlNumberPrintsNothing()
    {
        FormUnderTest<TForm8> t;
        t.edit("LabeledEdit1")->setText(QStringLiteral("EKAER1"));
        t.edit("LabeledEdit3")->setText(QStringLiteral("15o"));
        MessageBoxes boxes;
        t.press("BitBtn1");
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(QStringLiteral("Left:")));
        QVERIFY(!QFile::exists(pdf));

        t.edit("LabeledEdit3")->setText(QStringLiteral("150"));
        t.control<QCheckBox>("CheckBox1")->setChecked(true);
        QTimer::singleShot(300, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QPrintDialog *>(w))
                    dialog->reject();
        });
        t.press("BitBtn1");
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TestWashingCertificate)
#include "tst_washing_certificate.moc"
