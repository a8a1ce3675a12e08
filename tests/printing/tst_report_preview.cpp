// The preview: the "Előnézet" window that returns when closed, page navigation, zoom, find, saving as PDF,
// and the same preview embedded in a form.
#include "core/app_paths.h"
#include "printing/report_preview.h"
#include "printing/report_preview_dialog.h"
#include "printing/reports.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/program_folder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const char *const ListTemplate = R"lrf(<report>
  <list title="Havi vágás" subtitle="Hónap: [honap]">
    <column field="sorszam" heading="Sorszám" width="25"/>
    <column field="nev" heading="Tenyésztő"/>
    <column field="db" heading="Darab" width="20" align="right" total="sum"/>
  </list>
</report>
)lrf";

ReportRows rows(int count)
{
    QList<QStringList> out;
    for (int i = 1; i <= count; ++i)
        out.append({QString::number(i), QStringLiteral("Szőke Ödön %1").arg(i), QString::number(i % 9 + 1)});
    return ReportRows({QStringLiteral("sorszam"), QStringLiteral("nev"), QStringLiteral("db")}, out);
}

void trigger(QWidget *root, const char *action)
{
    auto *a = FormControls::find<QAction>(root, QLatin1String(action));
    QVERIFY2(a, action);
    a->trigger();
}

// Runs body on the modal dialog of type T as soon as it is open (it opens inside the call under test).
template <typename T>
void whenOpen(QObject *context, std::function<void(T *)> body)
{
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, body] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            body(dialog);
        }
    });
    poll->start(10);
}

// Saves what the preview shows when VP_SCREENSHOTS names a folder (to look at it).
void shoot(QWidget *w, const QString &name)
{
    const QString folder = qEnvironmentVariable("VP_SCREENSHOTS");
    if (!folder.isEmpty())
        w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT

    ProgramFolder folder;

private slots:
    void initTestCase() { folder.addTemplate(QStringLiteral("havi.lrf"), ListTemplate); }

    // The form's call shows the window maximised and returns only when the user closes it; meanwhile the
    // user pages through the report.
    void previewWindowReturnsWhenClosed()
    {
        bool checked = false;
        whenOpen<ReportPreviewDialog>(this, [&](ReportPreviewDialog *dialog) {
            const auto closeAtEnd = qScopeGuard([dialog] { trigger(dialog, "CloseAction"); });
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Előnézet"));
            QVERIFY(dialog->windowState() & Qt::WindowMaximized);
            ReportPreview *preview = dialog->preview();
            QCOMPARE(preview->pageCount(), 3);
            QCOMPARE(preview->currentPage(), 0);
            trigger(dialog, "NextPageAction");
            QCOMPARE(preview->currentPage(), 1);
            trigger(dialog, "LastPageAction");
            QCOMPARE(preview->currentPage(), 2);
            QCOMPARE(FormControls::find<QSpinBox>(dialog, "PageSpin")->value(), 3);
            FormControls::find<QSpinBox>(dialog, "PageSpin")->setValue(2);
            QCOMPARE(preview->currentPage(), 1);
            trigger(dialog, "FirstPageAction");
            QCOMPARE(preview->currentPage(), 0);
            shoot(dialog, QStringLiteral("preview-window"));
            checked = true;
        });
        const ReportRows data = rows(130);
        Reports::preview(nullptr, QStringLiteral("havi.lrf"), data,
                         {{QStringLiteral("honap"), QStringLiteral("2024-03")}});
        QVERIFY(checked);
        QCOMPARE(data.rowCount(), 130);
    }

    // Find goes from hit to hit through the pages and says so when there is none.
    void findShowsEachPlaceInTurn()
    {
        ReportPreview preview;
        preview.resize(800, 900);
        preview.show();
        preview.setDocument(Reports::open(QStringLiteral("havi.lrf"), rows(130)));
        QVERIFY(preview.findNext(QStringLiteral("ödön 100")));
        const int page = preview.currentPage();
        QVERIFY(page >= 1);
        QVERIFY(preview.findNext(QStringLiteral("Ödön 100"))); // the only place: found again
        QCOMPARE(preview.currentPage(), page);
        QVERIFY(preview.findNext(QStringLiteral("Ödön 12"))); // 12, then 120..129 further on
        QCOMPARE(preview.currentPage(), 0);
        for (int i = 0; i < 10; ++i)
            QVERIFY(preview.findNext(QStringLiteral("Ödön 12")));
        QCOMPARE(preview.currentPage(), 2);
        QVERIFY(preview.findNext(QStringLiteral("Ödön 12"))); // round to the first
        QCOMPARE(preview.currentPage(), 0);
        shoot(&preview, QStringLiteral("preview-find"));

        MessageBoxes boxes;
        auto *edit = FormControls::find<QLineEdit>(&preview, "FindEdit");
        edit->setText(QStringLiteral("Kovács"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A keresett szöveg nem található: Kovács")});
    }

    void zoom()
    {
        ReportPreview preview;
        preview.resize(800, 900);
        preview.show();
        preview.setDocument(Reports::open(QStringLiteral("havi.lrf"), rows(10)));
        preview.setZoomPercent(100);
        trigger(&preview, "ZoomInAction");
        QCOMPARE(preview.zoomPercent(), 125);
        trigger(&preview, "ZoomOutAction");
        trigger(&preview, "ZoomOutAction");
        QCOMPARE(preview.zoomPercent(), 75);
        preview.fitPage();
        const int whole = preview.zoomPercent();
        preview.fitWidth();
        QVERIFY(preview.zoomPercent() > whole); // a tall page fits its width larger than its whole
    }

    // Saving from the preview writes the report as it is shown.
    void savesPdf()
    {
        const QString pdf = folder.filePath(QStringLiteral("mentett"));
        ReportPreview preview;
        preview.setDocument(
            Reports::open(QStringLiteral("havi.lrf"), rows(60), {{QStringLiteral("honap"), QStringLiteral("május")}}));
        whenOpen<QFileDialog>(this, [&](QFileDialog *dialog) {
            dialog->selectFile(pdf);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        trigger(&preview, "SavePdfAction");
        QCOMPARE(PdfReader::pageCount(pdf + QStringLiteral(".pdf")), 2);
        QVERIFY(PdfReader::text(pdf + QStringLiteral(".pdf"), 1).contains(QStringLiteral("Hónap: május")));
    }

    // Embedded in a form, the preview can be emptied when the form closes.
    void embeddedPreviewClears()
    {
        ReportPreview preview;
        preview.setDocument(Reports::open(QStringLiteral("havi.lrf"), rows(5)));
        QCOMPARE(preview.pageCount(), 1);
        preview.clear();
        QCOMPARE(preview.pageCount(), 0);
        QVERIFY(!FormControls::find<QAction>(&preview, "PrintAction")->isEnabled());
        QVERIFY(!preview.findNext(QStringLiteral("Ödön")));
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_report_preview.moc"
