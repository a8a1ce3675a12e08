/*
 * Builds a QPrinter set to PDF output and hands its ownership to the caller.
 */
#include "support/pdf_printer.h"

namespace PdfPrinter {

std::unique_ptr<QPrinter> to(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

} // namespace PdfPrinter
