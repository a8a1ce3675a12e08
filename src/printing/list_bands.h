// The compact <list> of a template: title, column headings, one line per row, totals and page numbers,
// turned into ordinary bands so that ~35 list templates need not repeat the same drawing.
#pragma once

#include "printing/report_template.h"

#include <QString>
#include <QVector>

namespace Printing {

struct ListColumn
{
    enum class Total { None, Sum, Count };

    QString field; // the row's field; the default content is "[field]"
    QString heading;
    QString content;  // an expression of its own instead of "[field]"
    double width = 0; // millimetres; 0 shares what the sized columns leave
    Qt::Alignment align = Qt::AlignLeft;
    Total total = Total::None;
};

struct ListDefinition
{
    QString title;    // expression; may use variables: "Napi vágás  [datum]"
    QString subtitle; // expression; printed under the title when not empty
    QString totalLabel = QStringLiteral("Összesen:");
    QString family;
    double pointSize = 9;
    double rowHeight = 5;
    QVector<ListColumn> columns;
};

// The bands of the list on the page: title, column header, master, summary (when a column has a total) and
// page footer (print date and "page/pages"). Throws QString with the reason when the columns do not fit
// the width between the margins.
QVector<Band> listBands(const ListDefinition &definition, const PageSetup &page);

} // namespace Printing
