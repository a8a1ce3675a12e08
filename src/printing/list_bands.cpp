/*
 * Builds the bands of a plain list from its definition: title, column header, master, an optional
 * summary and the page footer. The column spans are worked out once and shared by headings, values
 * and totals, which keeps them in line with each other. They are also worked out first, so columns
 * that do not fit throw before a band is made. Positions are in millimetres from the top of the
 * item's own band.
 */
#include "printing/list_bands.h"

#include <algorithm>

namespace Printing {

namespace {

constexpr double RuleWidth = 0.3;
constexpr double CellPadding = 1.0; // millimetres between a column's edge and its text

// The source is compiled as an expression, so titles and headings may hold fields and variables
// just as cell contents do. Vertical centring is added to whatever alignment the caller passes.
Item text(const QString &source, const QRectF &rect, const QString &family, double size, Qt::Alignment align)
{
    Item item;
    item.kind = ItemKind::Text;
    item.text = Expression::compile(source);
    item.rect = rect;
    item.family = family;
    item.pointSize = size;
    item.align = align | Qt::AlignVCenter;
    return item;
}

Item rule(double y, double width, double lineWidth)
{
    Item item;
    item.kind = ItemKind::Line;
    // A rectangle of no height: both corners share y, which makes the line horizontal.
    item.rect = QRectF(QPointF(0, y), QPointF(width, y));
    item.lineWidth = lineWidth;
    return item;
}

// Columns' left edges and widths in millimetres.
QVector<QPair<double, double>> columnSpans(const ListDefinition &definition, double available)
{
    double fixed = 0;
    int flexible = 0;
    for (const ListColumn &c : definition.columns) {
        fixed += c.width;
        if (c.width <= 0)
            ++flexible;
    }
    // The 0.01 mm of slack lets widths that add up to exactly the available width pass despite
    // rounding.
    if (fixed > available + 0.01)
        throw QStringLiteral("Az oszlopok szélessége (%1 mm) nagyobb a margók közötti szélességnél (%2 mm).")
            .arg(fixed, 0, 'f', 1)
            .arg(available, 0, 'f', 1);
    // With 190 mm available, 150 mm fixed and two columns without a width, each gets 20 mm. With
    // 182 mm fixed they would get 4 mm each, which is under the 5 mm minimum and throws.
    const double share = flexible > 0 ? (available - fixed) / flexible : 0;
    if (flexible > 0 && share < 5)
        throw QStringLiteral("A szélesség nélküli oszlopoknak nem marad hely (%1 mm jut egyre).").arg(share, 0, 'f', 1);
    QVector<QPair<double, double>> spans;
    // Each column starts where the one before it ends: widths 30, 0 and 40 on 190 mm give the
    // spans (0, 30), (30, 120) and (150, 40).
    double x = 0;
    for (const ListColumn &c : definition.columns) {
        const double w = c.width > 0 ? c.width : share;
        spans.append({x, w});
        x += w;
    }
    return spans;
}

QRectF cell(const QPair<double, double> &span, double height)
{
    // The padding comes off both sides, so a 20 mm column leaves 18 mm for its text.
    return QRectF(span.first + CellPadding, 0, span.second - 2 * CellPadding, height);
}

} // namespace

QVector<Band> listBands(const ListDefinition &definition, const PageSetup &page)
{
    const double width = page.bodyWidthMm();
    const auto spans = columnSpans(definition, width);
    // One point is about 0.3528 mm, so 9 pt gives 9 * 0.3528 * 1.5, about 4.76 mm.
    const double lineHeight = definition.pointSize * 0.3528 * 1.5; // the font's height in mm with leading
    QVector<Band> bands;

    Band title{BandType::Title, 0, false, {}};
    const double titleSize = definition.pointSize + 5;
    const double titleHeight = titleSize * 0.3528 * 1.6;
    Item heading =
        text(definition.title, QRectF(0, 0, width, titleHeight), definition.family, titleSize, Qt::AlignLeft);
    heading.bold = true;
    title.items.append(heading);
    // The height grows as lines are added, and the subtitle takes its top from the height reached
    // so far. At 9 pt the title line is about 7.9 mm, a subtitle adds 4.76 mm, and 3 mm of space
    // closes the band.
    title.height = titleHeight;
    if (!definition.subtitle.isEmpty()) {
        title.items.append(text(definition.subtitle, QRectF(0, title.height, width, lineHeight), definition.family,
                                definition.pointSize + 1, Qt::AlignLeft));
        title.height += lineHeight;
    }
    title.height += 3;
    bands.append(title);

    // The extra millimetre holds the lower rule. With the default sizes the band is 6 mm high: 5
    // mm for the headings and the rule at 5.5 mm.
    Band header{BandType::ColumnHeader, std::max(definition.rowHeight, lineHeight) + 1, false, {}};
    for (int i = 0; i < definition.columns.size(); ++i) {
        Item h = text(definition.columns.at(i).heading, cell(spans.at(i), header.height - 1), definition.family,
                      definition.pointSize, definition.columns.at(i).align);
        h.bold = true;
        header.items.append(h);
    }
    header.items.append(rule(0, width, RuleWidth));
    header.items.append(rule(header.height - 0.5, width, RuleWidth));
    bands.append(header);

    Band master{BandType::Master, definition.rowHeight, false, {}};
    for (int i = 0; i < definition.columns.size(); ++i) {
        const ListColumn &c = definition.columns.at(i);
        const QString source = c.content.isEmpty() ? QStringLiteral("[%1]").arg(c.field) : c.content;
        master.items.append(
            text(source, cell(spans.at(i), definition.rowHeight), definition.family, definition.pointSize, c.align));
    }
    bands.append(master);

    const bool totals = std::any_of(definition.columns.begin(), definition.columns.end(),
                                    [](const ListColumn &c) { return c.total != ListColumn::Total::None; });
    if (totals) {
        Band summary{BandType::Summary, definition.rowHeight + 1.5, false, {}};
        summary.items.append(rule(0.5, width, RuleWidth));
        // Becomes the index of the leftmost column with a total, which decides how much room the
        // label has.
        int first = -1;
        for (int i = 0; i < definition.columns.size(); ++i) {
            const ListColumn &c = definition.columns.at(i);
            if (c.total == ListColumn::Total::None)
                continue;
            if (first < 0)
                first = i;
            const QString source = c.total == ListColumn::Total::Sum ? QStringLiteral("[SUM(%1)]").arg(c.field)
                                                                     : QStringLiteral("[COUNT]");
            // Moved down 1.5 mm to clear the rule at 0.5 mm; the band is higher than a row by the
            // same 1.5 mm.
            Item total = text(source, cell(spans.at(i), definition.rowHeight).translated(0, 1.5), definition.family,
                              definition.pointSize, c.align);
            total.bold = true;
            summary.items.append(total);
        }
        // When the first column itself has a total there is no room to its left, and the label is
        // left out. If the first total starts at 110 mm, the label runs from 1 to 109 mm.
        if (first > 0) { // the label spans the columns before the first total
            Item label = text(definition.totalLabel,
                              QRectF(CellPadding, 1.5, spans.at(first).first - 2 * CellPadding, definition.rowHeight),
                              definition.family, definition.pointSize, Qt::AlignLeft);
            label.bold = true;
            summary.items.append(label);
        }
        bands.append(summary);
    }

    Band footer{BandType::PageFooter, lineHeight + 2, false, {}};
    footer.items.append(rule(0.5, width, 0.15));
    // One point smaller than the list, but not below 6 pt: 9 becomes 8, and 6 stays 6.
    const double small = std::max(6.0, definition.pointSize - 1);
    footer.items.append(text(QStringLiteral("Nyomtatva: [DATE] [TIME]"), QRectF(0, 1.5, width / 2, lineHeight),
                             definition.family, small, Qt::AlignLeft));
    footer.items.append(text(QStringLiteral("[PAGE]/[PAGES]. oldal"), QRectF(width / 2, 1.5, width / 2, lineHeight),
                             definition.family, small, Qt::AlignRight));
    bands.append(footer);
    return bands;
}

} // namespace Printing
