// What a form calls to print a report template: one line to preview, print or save the form's rows.
//
//   Reports::preview(this, "vagas.lrf", DBGrid1->rows(), {{"osszesen", Label1->text()}});
//   Reports::preview(this, "kobzas.lrf", ReportRows(query), [this](const QString &name) {
//       return name == "bdatum" ? std::optional<QString>(Edit1->text()) : std::nullopt; });
//   Reports::print("hetvege.lrf", DBGrid1->rows(), {}, 2);            // default printer, 2 copies
//   Reports::exportPdf("napivagas.lrf", DBGrid1->rows(), variables, pdfPath);
//   Reports::printOrPreview(this, document, 3, "A szállítmány rögzítve lett, de ...");  // or the preview
//
// A second data set: auto doc = Reports::open(...); doc->setSecondRows(...); Reports::preview(this, doc);
//
// The template is read from the templates folder beside the executable at the moment of the call. A
// missing or malformed template throws AppError naming the file (and the line at fault); inside a guarded
// handler that is the standard error dialog, nothing is printed and the form goes on.
#pragma once

#include "printing/report_document.h"
#include "printing/report_rows.h"
#include "printing/report_variables.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace Reports {

enum class Window { Maximized, Normal };

// The template's path: the templates folder beside the executable and the file name; an absolute path is
// taken as it stands.
QString templatePath(const QString &fileName);

// Loads a template and fills it; for a second data set or named objects, set them on the document.
std::shared_ptr<ReportDocument> open(const QString &fileName, ReportRows rows = ReportRows(),
                                     ReportVariables variables = ReportVariables());

// The preview window "Előnézet"; returns when the user closes it: true when the document was printed or saved
// as PDF from it. copies: what its print dialog offers.
bool preview(QWidget *parent, const QString &fileName, ReportRows rows, ReportVariables variables = ReportVariables(),
             Window window = Window::Maximized);
bool preview(QWidget *parent, std::shared_ptr<ReportDocument> document, Window window = Window::Maximized,
             int copies = 1);

// Straight to the default printer, without a dialog.
void print(const QString &fileName, ReportRows rows, ReportVariables variables = ReportVariables(), int copies = 1);

// Straight to a printer without a dialog, copies times: printer where one is given, else the default printer.
// A print that cannot reach its printer (none set, the job refused) never leaves the user without the
// document: lead, the reason and the offer of the preview are shown, and on "Igen" the preview opens, from
// which another printer or a PDF file is one click away. True when the document went to a printer or a file,
// at once or from the preview.
bool printOrPreview(QWidget *parent, std::shared_ptr<ReportDocument> document, int copies, const QString &lead,
                    QPrinter *printer = nullptr);
// Through the print dialog; false when the user cancelled it.
bool printWithDialog(QWidget *parent, const QString &fileName, ReportRows rows,
                     ReportVariables variables = ReportVariables());
void exportPdf(const QString &fileName, ReportRows rows, ReportVariables variables, const QString &pdfPath);

} // namespace Reports
