// A fixed document (delivery tag, data sheet, certificate, label) drawn in a page layout compiled into the
// program; the owning form sets its named objects and prints it.
//
//   PageLayout tag(QStringLiteral("example"));        // :/layouts/example.lrf
//   tag.setText("RLLabel13", "INTRA.EU.");
//   tag.setVisible("RLLabel42", false);
//   tag.setImageFile("RLImage1", AppPaths::baseDir() + "QRcode.bmp");
//   tag.print(1);                                      // default printer, no dialog
//   tag.printOrPreview(this, 1, "A bárca nem készült el."); // or the preview, when it cannot print
//
// The layout keeps what was set until it is set again, as a layout form created at start-up does.
#pragma once

#include "printing/report_document.h"

#include <QString>

class QPrinter;
class QWidget;

class PageLayout
{
public:
    // Loads ":/layouts/" + name + ".lrf"; throws AppError if the program holds no such layout.
    explicit PageLayout(const QString &name);

    void setText(const QString &object, const QString &text) { m_document.setText(object, text); }
    void setVisible(const QString &object, bool visible) { m_document.setVisible(object, visible); }
    void setImage(const QString &object, const QImage &image) { m_document.setImage(object, image); }
    // Throws AppError naming the file when it is not a readable picture.
    void setImageFile(const QString &object, const QString &path);
    void moveTo(const QString &object, QPointF topLeftMm) { m_document.moveTo(object, topLeftMm); }

    void print(int copies = 1) const;                            // default printer, no dialog
    bool printWithDialog(QWidget *parent, int copies = 1) const; // false when cancelled
    void preview(QWidget *parent) const;                         // "Előnézet"; returns when closed
    void exportPdf(const QString &path) const;
    // Straight to printer (the default one when nullptr), or the preview offered when that cannot print
    // (Reports::printOrPreview); true when the page went to a printer or a file.
    bool printOrPreview(QWidget *parent, int copies, const QString &lead, QPrinter *printer = nullptr) const;

    const ReportDocument &document() const { return m_document; }

private:
    ReportDocument m_document;
};
