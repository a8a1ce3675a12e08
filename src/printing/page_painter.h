// Draws the objects of a band onto any paint device (PDF, printer, preview image) from millimetres.
#pragma once

#include "printing/report_template.h"

class QPainter;

namespace Printing {

QFont fontOf(const Item &item);

// Draws one object whose band starts at origin (millimetres on the sheet); text is the object's filled-in
// text. pxPerMm converts millimetres to the device's pixels.
void paintItem(QPainter &painter, const Item &item, const QString &text, QPointF origin, double pxPerMm);

// The height in millimetres a word-wrapped text needs in the object's width.
double wrappedHeight(const Item &item, const QString &text);

} // namespace Printing
