#include "printing/reports.h"

#include "core/app_paths.h"
#include "forms/busy_cursor.h"
#include "printing/report_output.h"
#include "printing/report_preview_dialog.h"

#include <QDir>

namespace Reports {

QString templatePath(const QString &fileName)
{
    return QDir::isAbsolutePath(fileName) ? fileName : AppPaths::templatesDir() + fileName;
}

std::shared_ptr<ReportDocument> open(const QString &fileName, ReportRows rows, ReportVariables variables)
{
    return std::make_shared<ReportDocument>(Printing::Template::load(templatePath(fileName), fileName), std::move(rows),
                                            std::move(variables));
}

void preview(QWidget *parent, const QString &fileName, ReportRows rows, ReportVariables variables, Window window)
{
    preview(parent, open(fileName, std::move(rows), std::move(variables)), window);
}

void preview(QWidget *parent, std::shared_ptr<ReportDocument> document, Window window)
{
    {
        BusyCursor busy;
        document->pageCount(); // lays the pages out before the window opens
    }
    ReportPreviewDialog dialog(std::move(document), parent);
    if (window == Window::Maximized)
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
}

void print(const QString &fileName, ReportRows rows, ReportVariables variables, int copies)
{
    ReportOutput::printToDefaultPrinter(*open(fileName, std::move(rows), std::move(variables)), copies);
}

bool printWithDialog(QWidget *parent, const QString &fileName, ReportRows rows, ReportVariables variables)
{
    return ReportOutput::printWithDialog(*open(fileName, std::move(rows), std::move(variables)), parent);
}

void exportPdf(const QString &fileName, ReportRows rows, ReportVariables variables, const QString &pdfPath)
{
    ReportOutput::writePdf(*open(fileName, std::move(rows), std::move(variables)), pdfPath);
}

} // namespace Reports
