/*
 * A 20 ms timer watches for a modal preview dialog, captures its document once and closes it. The
 * document is either written straight to a PDF or saved through the dialog's own action, with a
 * second timer answering the file dialog. Both ways add to m_reports, whose length also numbers
 * the files.
 */
#include "support/preview_capture.h"

#include "printing/report_document.h"
#include "printing/report_output.h"
#include "printing/report_preview.h"
#include "printing/report_preview_dialog.h"
#include "support/form_controls.h"
#include "support/pdf_reader.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

PreviewCapture::PreviewCapture(Answer answer) : m_answer(answer)
{
    connect(&m_timer, &QTimer::timeout, this, &PreviewCapture::poll);
    m_timer.start(20);
}

// With two reports kept this gives report3.pdf; the name moves on only when a report is appended.
QString PreviewCapture::nextPdf() const
{
    return m_dir.filePath(QStringLiteral("report%1.pdf").arg(m_reports.size() + 1));
}

QString PreviewCapture::save(const ReportDocument &document)
{
    const QString pdf = nextPdf();
    ReportOutput::writePdf(document, pdf);
    m_reports.append({document.name(), pdf});
    return pdf;
}

// The file dialog answered with the next file name as soon as it opens; the action returns once it is saved.
void PreviewCapture::saveThroughPreview(ReportPreviewDialog *dialog)
{
    const QString pdf = nextPdf();
    auto *answer = new QTimer(this);
    connect(answer, &QTimer::timeout, this, [answer, pdf] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files)
            return;
        // Stopped before accepting, so the file dialog is answered once.
        answer->stop();
        answer->deleteLater();
        FormControls::find<QLineEdit>(files, "fileNameEdit")->setText(pdf);
        QMetaObject::invokeMethod(files, "accept");
    });
    // Must run before the trigger below, which does not return until the file dialog has closed.
    answer->start(20);
    FormControls::find<QAction>(dialog->preview(), "SavePdfAction")->trigger();
    m_reports.append({dialog->preview()->document()->name(), pdf});
}

void PreviewCapture::poll()
{
    auto *dialog = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
    if (!dialog || dialog->property("vpCaptured").toBool())
        return;
    // The dialog stays open until the queued call runs, and this mark keeps later polls from
    // capturing it again.
    dialog->setProperty("vpCaptured", true);
    const ReportDocument *document = dialog->preview()->document();
    if (document && m_answer == Answer::SavePdf) {
        // Queued so that poll() returns before the file dialog opens; with dialog as context, the
        // call is dropped if the dialog is gone.
        QTimer::singleShot(0, dialog, [this, dialog] {
            saveThroughPreview(dialog);
            dialog->accept();
        });
        return;
    }
    // A preview without a document is closed and adds no report.
    if (document)
        save(*document);
    QTimer::singleShot(0, dialog, &QDialog::accept);
}

QString PreviewCapture::lastText() const
{
    return PdfReader::lines(PdfReader::text(last().pdf)).join(QLatin1Char('\n'));
}
