// Puts a template's bands on pages: rows in their order, a band that does not fit moves to the next page,
// page and column headers repeat, page footers sit at the bottom of every page.
#pragma once

#include "printing/report_template.h"

#include <QVector>

#include <functional>

namespace Printing {

// Which data set a band's fields and totals come from.
enum class DataSet { Master, Second };
DataSet dataSetOf(BandType type);

// One band printed once: at y millimetres from the top of the sheet, for one row of its data set (-1: none).
struct Placement
{
    int band;
    int row;
    double y;
    double height;
};

using PageContent = QVector<Placement>;

// The height of a band for a row; the band's own height unless it stretches for word-wrapped text.
using BandHeight = std::function<double(int band, int row)>;

QVector<PageContent> paginate(const Template &t, int masterRows, int secondRows, const BandHeight &height);

} // namespace Printing
