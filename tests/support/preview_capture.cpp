#include "support/preview_capture.h"

#include "printing/report_document.h"
#include "printing/report_output.h"
#include "printing/report_preview.h"
#include "printing/report_preview_dialog.h"

#include <QApplication>

PreviewCapture::PreviewCapture()
{
    connect(&m_timer, &QTimer::timeout, this, &PreviewCapture::poll);
    m_timer.start(20);
}

QString PreviewCapture::save(const ReportDocument &document)
{
    const QString pdf = m_dir.filePath(QStringLiteral("report%1.pdf").arg(m_reports.size() + 1));
    ReportOutput::writePdf(document, pdf);
    m_reports.append({document.name(), pdf});
    return pdf;
}

void PreviewCapture::poll()
{
    auto *dialog = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
    if (!dialog || dialog->property("vpCaptured").toBool())
        return;
    dialog->setProperty("vpCaptured", true);
    if (const ReportDocument *document = dialog->preview()->document())
        save(*document);
    QTimer::singleShot(0, dialog, &QDialog::accept);
}
