// Reads a PDF back with poppler's command-line readers (pdftotext, pdfinfo, pdfimages), as a person
// opening the file would see it.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace PdfReader {

int pageCount(const QString &pdf);
// The text of one page (1-based) or of all pages (0), laid out as on the page (pdftotext -layout).
QString text(const QString &pdf, int page = 0);
// The text of each page, in order.
QStringList pages(const QString &pdf);
// The lines of a text that are not blank, their blanks folded: "Dátum   Darab" becomes "Dátum Darab".
QStringList lines(const QString &text);

// The words of a page with their boxes in millimetres from the page's top-left corner.
struct Word
{
    QString text;
    QRectF boxMm;
};
QList<Word> words(const QString &pdf, int page = 1);

// The images of the PDF: one "WIDTHxHEIGHT" entry per image, in page order.
QStringList images(const QString &pdf);

} // namespace PdfReader
