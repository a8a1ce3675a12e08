/*
 * Builds a ReportDocument from a template, rows and variables through open(), then hands it to the
 * preview window or to ReportOutput. Template faults leave open() as AppError, before a window
 * appears or a page is printed. printOrPreview() joins both ways: an AppError while printing
 * becomes a question, and a yes leads to the preview.
 */
#include "printing/reports.h"

#include "core/app_error.h"
#include "core/app_paths.h"
#include "forms/busy_cursor.h"
#include "forms/message_box.h"
#include "printing/report_output.h"
#include "printing/report_preview.h"
#include "printing/report_preview_dialog.h"

#include <QDir>
#include <QPrinter>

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

bool preview(QWidget *parent, const QString &fileName, ReportRows rows, ReportVariables variables, Window window)
{
    return preview(parent, open(fileName, std::move(rows), std::move(variables)), window);
}

bool preview(QWidget *parent, std::shared_ptr<ReportDocument> document, Window window, int copies)
{
    {
        // The inner block ends the busy cursor before the modal window opens.
        BusyCursor busy;
        document->pageCount(); // lays the pages out before the window opens
    }
    ReportPreviewDialog dialog(std::move(document), parent);
    dialog.preview()->setCopies(copies);
    if (window == Window::Maximized)
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
    dialog.exec();
    // exec() has returned but the dialog still lives on the stack, so its preview can be asked.
    return dialog.preview()->printedOrSaved();
}

void print(const QString &fileName, ReportRows rows, ReportVariables variables, int copies)
{
    ReportOutput::printToDefaultPrinter(*open(fileName, std::move(rows), std::move(variables)), copies);
}

bool printOrPreview(QWidget *parent, std::shared_ptr<ReportDocument> document, int copies, const QString &lead,
                    QPrinter *printer)
{
    try {
        // A given printer gets the copy count set on it, and that setting stays on the caller's
        // object afterwards.
        if (printer) {
            printer->setCopyCount(copies);
            ReportOutput::print(*document, *printer);
        } else {
            ReportOutput::printToDefaultPrinter(*document, copies);
        }
        return true;
    } catch (const AppError &e) {
        // Only AppError leads to the question; other exceptions go on to the caller. Refusing the
        // preview means nothing was printed, hence false.
        if (!MessageBox::confirm(parent, lead + QStringLiteral("\n\n") + e.text() +
                                             QStringLiteral("\n\nMegnyitja az előnézetet? Onnan másik nyomtatón "
                                                            "kinyomtathatja, vagy PDF-fájlba mentheti.")))
            return false;
    }
    // The same document is shown, with the copies passed on to the preview's print dialog, and the
    // result is whether the user printed or saved it there.
    return preview(parent, std::move(document), Window::Normal, copies);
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
