// Sending a report document to its outputs: a PDF file, the default printer, a printer the user picks.
#pragma once

class QPrinter;
class QString;
class QWidget;
class ReportDocument;

namespace ReportOutput {

// Writes every page to a PDF file; the file appears only when complete. Throws AppError when it cannot
// be written (a missing folder, no rights).
void writePdf(const ReportDocument &document, const QString &path);

// Prints straight to the workstation's default printer, copies times, without a dialog. Throws AppError
// with a Hungarian sentence when there is no default printer or it refuses the job.
void printToDefaultPrinter(const ReportDocument &document, int copies);

// Offers the print dialog (copies preset); false when the user cancels it, and then nothing is printed.
bool printWithDialog(const ReportDocument &document, QWidget *parent, int copies = 1);

// Prints to a prepared printer, printer.copyCount() times (the pages are repeated where the printer
// cannot make copies itself, as a PDF target cannot).
void print(const ReportDocument &document, QPrinter &printer);

} // namespace ReportOutput
