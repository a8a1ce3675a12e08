// A printer that writes a PDF file, given to a form or to the report engine in place of the machine's
// printer. The file is complete once the printer is gone; read it with PdfReader.
#pragma once

#include <QPrinter>
#include <QString>

#include <memory>

namespace PdfPrinter {

// A high-resolution printer writing the PDF to path.
std::unique_ptr<QPrinter> to(const QString &path);

} // namespace PdfPrinter
