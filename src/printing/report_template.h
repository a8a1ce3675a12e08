// A report template or page layout as read from its .lrf file: the page, the bands and what is drawn on them.
#pragma once

#include "printing/report_expression.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QVector>

namespace Printing {

// Where a band prints. The order of the enumerators is the order of the sections on the pages.
enum class BandType {
    PageHeader,   // top of every page
    Title,        // once, at the start of the report
    ColumnHeader, // before the master rows, repeated on every page that continues them
    Master,       // once per master row
    MasterFooter, // after the last master row
    Header2,      // before the rows of the second data set, repeated on every page that continues them
    Data2,        // once per row of the second data set
    Footer2,      // after the last row of the second data set
    Summary,      // once, at the end of the report
    PageFooter,   // bottom of every page
};

enum class ItemKind { Text, Line, Rect, Image };

// Which sides of a box get a frame line.
struct Frame
{
    bool left = false, top = false, right = false, bottom = false;
    bool any() const { return left || top || right || bottom; }
};

// One object on a band. Coordinates are millimetres from the band's top-left corner; a line runs from
// rect.topLeft() to rect.bottomRight().
struct Item
{
    ItemKind kind = ItemKind::Text;
    QString name; // "RLLabel13"; empty for an unnamed object
    QRectF rect;
    bool visible = true;

    // text
    Expression text;
    QString family;
    double pointSize = 9;
    bool bold = false, italic = false, underline = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
    QColor color = Qt::black;

    // box of a text or rectangle
    Frame frame;
    QColor fill; // invalid: no fill

    // line width of a line, a frame or a rectangle's border, in millimetres
    double lineWidth = 0.2;

    // image: from a file named in the template, or set by the program through the object's name
    QImage image;
    bool keepAspect = true;
};

struct Band
{
    BandType type = BandType::Master;
    double height = 0;    // millimetres
    bool stretch = false; // grows to fit its word-wrapped texts
    QVector<Item> items;
};

struct PageSetup
{
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{15, 12, 15, 12}; // millimetres: left, top, right, bottom

    QSizeF paperMm() const;     // width and height of the sheet in its orientation
    double bodyWidthMm() const; // between the left and the right margin
    QPageLayout pageLayout() const;
};

struct Template
{
    QString fileName; // as the program named it, for messages
    PageSetup page;
    QVector<Band> bands; // in file order; bands of one type print in this order

    bool has(BandType type) const;

    // Reads a template file; a missing, unreadable or malformed file throws AppError naming the file and,
    // for a malformed one, the line at fault. Image files are looked up beside the template.
    static Template load(const QString &path, const QString &displayName);
    // Reads template text; imageDir is where file images are looked up.
    static Template parse(const QByteArray &xml, const QString &displayName, const QString &imageDir);
};

} // namespace Printing
