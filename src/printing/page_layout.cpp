/*
 * Holds one document loaded from a template in the program's resources and passes it to the output
 * code. Direct printing and the PDF export read m_document in place, while both preview routes get
 * a shared copy of their own, made from the document as it is set at that moment.
 */
#include "printing/page_layout.h"

#include "core/app_error.h"
#include "printing/report_output.h"
#include "printing/reports.h"

#include <QImageReader>

PageLayout::PageLayout(const QString &name)
    : m_document(Printing::Template::load(QStringLiteral(":/layouts/%1.lrf").arg(name), name + QStringLiteral(".lrf")))
{}

void PageLayout::setImageFile(const QString &object, const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // Checked before setImage, so an unreadable file leaves the object's present picture as it
    // was.
    if (image.isNull())
        throw AppError(QStringLiteral("A kép nem olvasható be: %1").arg(path), reader.errorString());
    setImage(object, image);
}

void PageLayout::print(int copies) const { ReportOutput::printToDefaultPrinter(m_document, copies); }

bool PageLayout::printWithDialog(QWidget *parent, int copies) const
{
    return ReportOutput::printWithDialog(m_document, parent, copies);
}

void PageLayout::preview(QWidget *parent) const
{
    Reports::preview(parent, std::make_shared<ReportDocument>(m_document), Reports::Window::Normal);
}

void PageLayout::exportPdf(const QString &path) const { ReportOutput::writePdf(m_document, path); }

bool PageLayout::printOrPreview(QWidget *parent, int copies, const QString &lead, QPrinter *printer) const
{
    return Reports::printOrPreview(parent, std::make_shared<ReportDocument>(m_document), copies, lead, printer);
}
