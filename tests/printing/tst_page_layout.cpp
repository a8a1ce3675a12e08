// Page layouts compiled into the program: named objects filled, hidden, pictured and moved by the owning
// form, a clear message where the workstation has no default printer, and the preview offered where a print
// cannot reach its printer.
#include "core/app_error.h"
#include "printing/page_layout.h"
#include "printing/report_preview.h"
#include "printing/report_preview_dialog.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {} // namespace

// Most results are checked by exporting the example layout to PDF and reading the file back, so
// the tests see what would be on paper. The temporary folder is deleted together with the test
// object; rows reuse its file names and write each file before reading it.
class TestPageLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // The two rows flip both switches, so the label and the picture are each tested present and
    // absent.
    void fillHideAndPicture_data()
    {
        QTest::addColumn<bool>("contract");
        QTest::addColumn<bool>("picture");
        QTest::newRow("label shown, no picture") << true << false;
        QTest::newRow("label hidden, picture set") << false << true;
    }
    void fillHideAndPicture()
    {
        QFETCH(bool, contract);
        QFETCH(bool, picture);
        PageLayout layout(QStringLiteral("example"));
        layout.setText(QStringLiteral("RLLabel1"), QStringLiteral("Sertés vékonybél"));
        layout.setText(QStringLiteral("RLLabel3"), QStringLiteral("2024.03.05."));
        layout.setText(QStringLiteral("RLLabel13"), QStringLiteral("INTRA.EU."));
        // Markup in a value must be printed as plain characters, so the tags are expected again in
        // the text of the PDF.
        layout.setText(QStringLiteral("RLLabel14"), QStringLiteral("<b>123</b>"));
        layout.setVisible(QStringLiteral("RLLabel2"), contract);
        if (picture) {
            // The unusual size identifies the picture later: the PDF lists its images by pixel
            // size.
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            const QString png = dir.filePath(QStringLiteral("qr.png"));
            QVERIFY(image.save(png));
            layout.setImageFile(QStringLiteral("RLImage1"), png);
        }
        const QString pdf = dir.filePath(QStringLiteral("layout.pdf"));
        layout.exportPdf(pdf);

        QCOMPARE(PdfReader::pageCount(pdf), 1);
        const QStringList l = PdfReader::lines(PdfReader::text(pdf));
        // RLLabel2 shares the first printed line with the heading, so hiding it shortens that line
        // and leaves the rest in place.
        QCOMPARE(l.first(), contract ? QStringLiteral("Veltamar Kft. BÉRVÁGÁS") : QStringLiteral("Veltamar Kft."));
        QVERIFY(l.contains(QStringLiteral("Megnevezés: Sertés vékonybél")));
        QVERIFY(l.contains(QStringLiteral("Dátum: 2024.03.05.")));
        QVERIFY(l.contains(QStringLiteral("INTRA.EU. <b>123</b>")));
        // The picture is embedded with its own 64x48 pixels, and a layout whose picture was not
        // set contains no image at all.
        QCOMPARE(PdfReader::images(pdf), picture ? QStringList{"64x48"} : QStringList());
    }

    // A form places an object where the user asks (the control number's "Top"/"Left").
    void movedObjectPrintsAtItsNewPlace()
    {
        PageLayout layout(QStringLiteral("example"));
        layout.setText(QStringLiteral("RLLabel14"), QStringLiteral("K-0042"));
        // The expected place is 15 mm further in on both axes than the point given: 100 + 15 = 115
        // from the left and 140 + 15 = 155 from the top. The text lies a little below the top of
        // its object, hence the range from 155 to 162.
        layout.moveTo(QStringLiteral("RLLabel14"), QPointF(100, 140));
        const QString pdf = dir.filePath(QStringLiteral("moved.pdf"));
        layout.exportPdf(pdf);
        // Without this flag the test would pass if the word were missing from the page, as the
        // loop would then check nothing.
        bool found = false;
        for (const auto &w : PdfReader::words(pdf))
            if (w.text == QLatin1String("K-0042")) {
                found = true;
                QVERIFY2(qAbs(w.boxMm.left() - 115) < 1, qPrintable(QString::number(w.boxMm.left())));
                QVERIFY2(w.boxMm.top() > 155 && w.boxMm.bottom() < 162, qPrintable(QString::number(w.boxMm.top())));
            }
        QVERIFY(found);
    }

    // A step is an action and an object name separated by a space; "layout" stands alone and has
    // no object.
    void faultsNameTheObjectOrLayout_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown name") << "text RLLabel99"
                                      << "Nincs RLLabel99 nevű elem ezen a nyomtatványon: example.lrf";
        QTest::newRow("text into a picture") << "text RLImage1"
                                             << "A(z) RLImage1 elem nem szöveg: example.lrf";
        QTest::newRow("picture into a text") << "image RLLabel1"
                                             << "A(z) RLLabel1 elem nem kép: example.lrf";
        // The object is a real picture here, so the failure comes from the file and the message
        // names its path instead of the layout.
        QTest::newRow("unreadable picture") << "file RLImage1"
                                            << "A kép nem olvasható be: /nincs/QRcode.bmp";
        QTest::newRow("no such layout") << "layout"
                                        << "A nyomtatási sablon nem található: nincsilyen.lrf";
    }
    void faultsNameTheObjectOrLayout()
    {
        QFETCH(QString, step);
        QFETCH(QString, message);
        try {
            // The constructor itself has to throw for a name that does not exist, so this step
            // goes straight to the catch.
            if (step == QLatin1String("layout"))
                PageLayout(QStringLiteral("nincsilyen"));
            PageLayout layout(QStringLiteral("example"));
            // Takes everything after the first space, so "text RLLabel99" gives "RLLabel99".
            const QString object = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("text")))
                layout.setText(object, QStringLiteral("x"));
            else if (step.startsWith(QLatin1String("image")))
                layout.setImage(object, QImage(2, 2, QImage::Format_RGB32));
            else
                layout.setImageFile(object, QStringLiteral("/nincs/QRcode.bmp"));
            // Reached only when the step threw nothing, which would otherwise count as a pass.
            QFAIL("no error");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void noDefaultPrinterSaysSo()
    {
        // With a default printer present the call below would really print two copies, so the test
        // runs only where there is none.
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this workstation has a default printer");
        PageLayout layout(QStringLiteral("example"));
        try {
            layout.print(2);
            QFAIL("printing without a printer reported nothing");
        } catch (const AppError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Nincs alapértelmezett nyomtató beállítva ezen a gépen, a nyomtatás elmaradt."));
        }
    }

    // A print that cannot reach its printer (none set, or it refuses the job) says why and offers the preview:
    // declined or only looked at, nothing went out; saved as PDF from the preview, the document did.
    void unreachablePrinterOffersThePreview_data()
    {
        QTest::addColumn<bool>("noPrinter"); // no default printer, else a printer that refuses the job
        QTest::addColumn<bool>("open");      // "Igen" to the offer
        QTest::addColumn<bool>("savePdf");   // in the preview: saved as PDF, else only looked at
        QTest::newRow("none set, declined") << true << false << false;
        QTest::newRow("none set, saved as PDF") << true << true << true;
        QTest::newRow("refused, looked at") << false << true << false;
        QTest::newRow("refused, saved as PDF") << false << true << true;
    }
    void unreachablePrinterOffersThePreview()
    {
        QFETCH(bool, noPrinter);
        QFETCH(bool, open);
        QFETCH(bool, savePdf);
        // Only the rows without a printer depend on the workstation; the refusing rows bring their
        // own and run everywhere.
        if (noPrinter && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this workstation has a default printer");
        PageLayout layout(QStringLiteral("example"));
        layout.setText(QStringLiteral("RLLabel1"), QStringLiteral("Sertés vékonybél"));
        // The folders in this path do not exist, so the PDF printer cannot open its output file,
        // which plays the part of a printer refusing the job.
        const QString refusing = dir.filePath(QStringLiteral("nincs/ilyen/mappa/lap.pdf"));
        const auto printer = PdfPrinter::to(refusing);
        // Both helpers are set up before the call, because the question and the preview appear and
        // are answered while printOrPreview is still running.
        MessageBoxes boxes(open ? QMessageBox::Yes : QMessageBox::No);
        PreviewCapture capture(savePdf ? PreviewCapture::Answer::SavePdf : PreviewCapture::Answer::Look);

        // The result tells whether the document went out, so it is true just for the rows that
        // save a PDF. A null printer selects the workstation's default.
        QCOMPARE(layout.printOrPreview(nullptr, 2, QStringLiteral("A lap nem készült el."),
                                       noPrinter ? nullptr : printer.get()),
                 savePdf);
        const QString reason = noPrinter ? QStringLiteral("Nincs alapértelmezett nyomtató beállítva ezen a gépen, a "
                                                          "nyomtatás elmaradt.")
                                         : QStringLiteral("A nyomtató nem fogadta el a nyomtatást: ") + refusing;
        // One box holds three paragraphs: the caller's own sentence, the reason, and the offer of
        // the preview.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A lap nem készült el.\n\n") + reason +
                                            QStringLiteral("\n\nMegnyitja az előnézetet? Onnan másik nyomtatón "
                                                           "kinyomtathatja, vagy PDF-fájlba mentheti.")});
        QCOMPARE(capture.reports().size(), open ? 1 : 0);
        // There is a captured report to read only if the preview was opened. Its text shows that
        // the preview has the filled values, not the bare layout.
        if (open)
            QVERIFY(PdfReader::lines(PdfReader::text(capture.last().pdf))
                        .contains(QStringLiteral("Megnevezés: Sertés vékonybél")));
    }

    // From the preview offered, the print dialog offers the copies the form asked for.
    void previewOfferedPrintsTheCopiesAskedFor()
    {
        PageLayout layout(QStringLiteral("example"));
        const auto printer = PdfPrinter::to(dir.filePath(QStringLiteral("nincs/ilyen/mappa/lap.pdf")));
        MessageBoxes boxes(QMessageBox::Yes);
        // 0 means that the print dialog has not been seen yet; the branches below use it to tell
        // the first visit to the preview from the second.
        int offeredCopies = 0;
        // The preview and the print dialog open one over the other inside a single call, so a
        // repeating timer looks at whichever is on top and acts on it.
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *print = qobject_cast<QPrintDialog *>(modal)) {
                // Read before the dialog is rejected, while it is certain to exist.
                offeredCopies = print->printer()->copyCount();
                print->reject();
            } else if (auto *preview = qobject_cast<ReportPreviewDialog *>(modal)) {
                // The timer fires every 20 ms, so the preview may be seen again before the print
                // dialog is up; the property keeps the action from being triggered twice.
                if (offeredCopies == 0 && !preview->property("asked").toBool()) {
                    preview->setProperty("asked", true);
                    // Deferred so that the timer's own slot returns first. Qt does not fire a
                    // timer again while its slot is running, and the print dialog opened from
                    // there would wait with nobody to close it.
                    QTimer::singleShot(0, preview, [preview] {
                        FormControls::find<QAction>(preview->preview(), "PrintAction")->trigger();
                    });
                } else if (offeredCopies != 0) {
                    // The copies are known by now, so the preview is closed and printOrPreview can
                    // return.
                    preview->accept();
                }
            }
        });
        watch.start(20);
        // False although the preview was accepted, because the print dialog was cancelled and no
        // PDF was saved.
        QVERIFY(!layout.printOrPreview(nullptr, 3, QStringLiteral("A lap nem készült el."), printer.get()));
        QCOMPARE(offeredCopies, 3);
    }

    // The print dialog offers the copies the form asks for; cancelling it prints nothing.
    void cancelledPrintDialogPrintsNothing()
    {
        PageLayout layout(QStringLiteral("example"));
        int offeredCopies = 0;
        // Queued before the call, since printWithDialog blocks until the dialog is closed; the
        // timer runs inside the dialog's event loop.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offeredCopies = dialog->printer()->copyCount();
            dialog->reject();
        });
        // False means that nothing was printed; the 4 is the number of copies the dialog has to
        // start with.
        QVERIFY(!layout.printWithDialog(nullptr, 4));
        QCOMPARE(offeredCopies, 4);
    }
};

// QTEST_MAIN supplies the main function and the application object that widgets and dialogs need.
QTEST_MAIN(TestPageLayout)
#include "tst_page_layout.moc"
