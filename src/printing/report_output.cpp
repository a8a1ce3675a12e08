/*
 * Sends a ReportDocument to a PDF file or a printer through one shared painting loop. paintPages()
 * steps through the pages on any paged device, while the functions around it set up the device,
 * choose range and copies, and turn failure into an AppError. Both ways of starting a print job
 * prepare a QPrinter and end in print(), so copies and page range are settled there.
 */
#include "printing/report_output.h"

#include "core/app_error.h"
#include "forms/busy_cursor.h"
#include "printing/report_document.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace ReportOutput {

namespace {

constexpr double MmPerInch = 25.4;

// Draws pages first to last (0-based), copies times; false when the device would not start.
bool paintPages(const ReportDocument &document, QPagedPaintDevice &device, int resolution, int first, int last,
                int copies)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // newPage() is called between pages only: the device already has a first page, and a call
    // after the last one would add a blank sheet. The flag spans the copies, so the second copy
    // starts on a new page as well.
    bool started = false;
    for (int copy = 0; copy < copies; ++copy)
        for (int page = first; page <= last; ++page) {
            if (started)
                device.newPage();
            started = true;
            // paintPage() works in millimetres; at 1200 dots per inch the scale is 1200 / 25.4,
            // about 47.2 pixels per millimetre.
            document.paintPage(painter, page, resolution / MmPerInch);
        }
    // Ended explicitly so that its result can be returned and the output is complete before the
    // caller commits the file.
    return painter.end();
}

} // namespace

void writePdf(const ReportDocument &document, const QString &path)
{
    BusyCursor busy;
    // QSaveFile writes to a temporary file and replaces the target on commit(); leaving early by
    // an exception keeps an existing PDF as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(QStringLiteral("A PDF fájl nem hozható létre: %1").arg(path), file.errorString());
    QPdfWriter writer(&file);
    // Layout and resolution are set before painting begins, since the first page is created with
    // them.
    writer.setPageLayout(document.pageLayout());
    writer.setResolution(1200);
    writer.setCreator(QStringLiteral("Vezérlőpult"));
    writer.setTitle(document.name());
    // The || matters: commit() is reached only after the painting succeeded.
    if (!paintPages(document, writer, writer.resolution(), 0, document.pageCount() - 1, 1) || !file.commit())
        throw AppError(QStringLiteral("A PDF fájl nem írható: %1").arg(path), file.errorString());
}

void print(const ReportDocument &document, QPrinter &printer)
{
    BusyCursor busy;
    // paintPage() adds the left margin itself and measures y from the sheet's top, so it needs the
    // paper's corner as origin.
    printer.setFullPage(true);
    printer.setPageLayout(document.pageLayout());
    printer.setDocName(document.name());
    const int copies = std::max(1, printer.copyCount());
    // Either the printer makes the copies or the loop does, never both; otherwise 3 copies would
    // come out as 9. Repeated pages come in sets: 1, 2, 1, 2.
    const bool repeat = !printer.supportsMultipleCopies();
    if (repeat)
        printer.setCopyCount(1);
    int first = 0, last = document.pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) { // chosen in the print dialog
        // The dialog counts from 1 and the document from 0: pages 3 to 5 become 2 to 4. Both ends
        // are held to the document's last page.
        first = std::min(printer.fromPage() - 1, last);
        last = std::min(printer.toPage() - 1, last);
    }
    const bool done = paintPages(document, printer, printer.resolution(), first, last, repeat ? copies : 1);
    // Restored before the error check, so the caller's printer keeps its copy count when the job
    // fails.
    if (repeat)
        printer.setCopyCount(copies);
    if (!done || printer.printerState() == QPrinter::Error)
        throw AppError(QStringLiteral("A nyomtató nem fogadta el a nyomtatást: %1")
                           .arg(printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName()));
}

void printToDefaultPrinter(const ReportDocument &document, int copies)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw AppError(QStringLiteral("Nincs alapértelmezett nyomtató beállítva ezen a gépen, a nyomtatás elmaradt."));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setCopyCount(std::max(1, copies));
    print(document, printer);
}

bool printWithDialog(const ReportDocument &document, QWidget *parent, int copies)
{
    QPrinter printer(QPrinter::HighResolution);
    // Lets the dialog open with the template's paper. print() sets the same layout again, so paper
    // or orientation changed in the dialog gives way to the template's.
    printer.setPageLayout(document.pageLayout());
    printer.setCopyCount(std::max(1, copies));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setMinMax(1, document.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    print(document, printer);
    return true;
}

} // namespace ReportOutput
