// Page layouts compiled into the program: named objects filled, hidden, pictured and moved by the owning
// form, and a clear message where the workstation has no default printer.
#include "core/app_error.h"
#include "printing/page_layout.h"
#include "support/pdf_reader.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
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
        layout.setText(QStringLiteral("RLLabel14"), QStringLiteral("<b>123</b>"));
        layout.setVisible(QStringLiteral("RLLabel2"), contract);
        if (picture) {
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
        QCOMPARE(l.first(), contract ? QStringLiteral("Veltamar Kft. BÉRVÁGÁS") : QStringLiteral("Veltamar Kft."));
        QVERIFY(l.contains(QStringLiteral("Megnevezés: Sertés vékonybél")));
        QVERIFY(l.contains(QStringLiteral("Dátum: 2024.03.05.")));
        QVERIFY(l.contains(QStringLiteral("INTRA.EU. <b>123</b>")));
        QCOMPARE(PdfReader::images(pdf), picture ? QStringList{"64x48"} : QStringList());
    }

    // A form places an object where the user asks (the control number's "Top"/"Left").
    void movedObjectPrintsAtItsNewPlace()
    {
        PageLayout layout(QStringLiteral("example"));
        layout.setText(QStringLiteral("RLLabel14"), QStringLiteral("K-0042"));
        layout.moveTo(QStringLiteral("RLLabel14"), QPointF(100, 140));
        const QString pdf = dir.filePath(QStringLiteral("moved.pdf"));
        layout.exportPdf(pdf);
        bool found = false;
        for (const auto &w : PdfReader::words(pdf))
            if (w.text == QLatin1String("K-0042")) {
                found = true;
                QVERIFY2(qAbs(w.boxMm.left() - 115) < 1, qPrintable(QString::number(w.boxMm.left())));
                QVERIFY2(w.boxMm.top() > 155 && w.boxMm.bottom() < 162, qPrintable(QString::number(w.boxMm.top())));
            }
        QVERIFY(found);
    }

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
            if (step == QLatin1String("layout"))
                PageLayout(QStringLiteral("nincsilyen"));
            PageLayout layout(QStringLiteral("example"));
            const QString object = step.section(QLatin1Char(' '), 1);
            if (step.startsWith(QLatin1String("text")))
                layout.setText(object, QStringLiteral("x"));
            else if (step.startsWith(QLatin1String("image")))
                layout.setImage(object, QImage(2, 2, QImage::Format_RGB32));
            else
                layout.setImageFile(object, QStringLiteral("/nincs/QRcode.bmp"));
            QFAIL("no error");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void noDefaultPrinterSaysSo()
    {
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

    // The print dialog offers the copies the form asks for; cancelling it prints nothing.
    void cancelledPrintDialogPrintsNothing()
    {
        PageLayout layout(QStringLiteral("example"));
        int offeredCopies = 0;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            offeredCopies = dialog->printer()->copyCount();
            dialog->reject();
        });
        QVERIFY(!layout.printWithDialog(nullptr, 4));
        QCOMPARE(offeredCopies, 4);
    }
};

QTEST_MAIN(TestPageLayout)
#include "tst_page_layout.moc"
