// Reading .lrf files: XML with <report>, <band>, <text>, <line>, <rect>, <image> and <list> (see
// docs/report-templates.md). Every fault names the file and the line.
#include "printing/list_bands.h"
#include "printing/report_template.h"

#include "core/app_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QXmlStreamReader>

#include <initializer_list>
#include <utility>

namespace Printing {

namespace {

// Millimetres in one typographic point: 9 points are 9 * 25.4 / 72 = 3.175 mm.
constexpr double PointMm = 25.4 / 72.0;

// Thrown inside the reader, which does not know the template's display name; Template::parse()
// catches it and adds the name in an AppError.
struct Fault
{
    qint64 line;
    QString reason;
};

// Reads one template in a single forward pass over the XML. Each element method starts with the
// stream on its start tag and must leave it on the matching end tag, because the
// readNextStartElement() loops of the callers go on from there. Attributes belong to the current
// token, so they have to be read before moving on to text or children. An instance is good for one
// read(), as the stream cannot go back and the names seen are collected along the way.
class Reader
{
public:
    Reader(const QByteArray &xml, QString imageDir) : m_xml(xml), m_imageDir(std::move(imageDir)) {}

    Template read()
    {
        Template t;
        if (!m_xml.readNextStartElement())
            fail(m_xml.hasError() ? xmlFault() : QStringLiteral("A fájl nem tartalmaz <report> elemet."));
        if (m_xml.name() != QLatin1String("report"))
            fail(QStringLiteral("A gyökérelem <%1>, nem <report>.").arg(m_xml.name()));
        // Each element checks its attributes before using them, so a misspelt one is reported
        // instead of quietly leaving a default in force.
        allowOnly({"page", "orientation", "margins", "font", "size"});
        t.page.size = choice("page", QPageSize::A4,
                             {{"A3", QPageSize::A3},
                              {"A4", QPageSize::A4},
                              {"A5", QPageSize::A5},
                              {"A6", QPageSize::A6},
                              {"Letter", QPageSize::Letter}});
        t.page.orientation = choice("orientation", QPageLayout::Portrait,
                                    {{"portrait", QPageLayout::Portrait}, {"landscape", QPageLayout::Landscape}});
        if (has("margins"))
            t.page.margins = margins();
        // Set before the first child is read: textItem() and list() fall back on these when they
        // name no font or size of their own.
        m_family = text("font", QStringLiteral("DejaVu Sans"));
        m_size = number("size", 9);

        bool listSeen = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("band")) {
                t.bands.append(band());
            } else if (m_xml.name() == QLatin1String("list")) {
                if (listSeen)
                    fail(QStringLiteral("Egy sablonban egy <list> lehet."));
                listSeen = true;
                // The generated bands take the place of the <list> among the other bands, which
                // matters for bands of the same type, as those print in file order.
                t.bands.append(list(t.page));
            } else {
                unknownElement();
            }
        }
        // The loop ends the same way at </report> and at an XML error. Without this check a file
        // cut off in the middle would load as a shorter template.
        if (m_xml.hasError())
            fail(xmlFault());
        const double bodyHeight = t.page.paperMm().height() - t.page.margins.top() - t.page.margins.bottom();
        if (bodyHeight < 20 || t.page.bodyWidthMm() < 20)
            throw Fault{1, QStringLiteral("A margók nem hagynak helyet a lapon.")};
        return t;
    }

private:
    // Reports the line the stream has reached. A fault found only after an element's children were
    // read needs a line saved earlier, as list() does.
    [[noreturn]] void fail(const QString &reason) { throw Fault{m_xml.lineNumber(), reason}; }

    QString xmlFault() const { return QStringLiteral("Az XML szerkezete hibás: %1").arg(m_xml.errorString()); }

    [[noreturn]] void unknownElement() { fail(QStringLiteral("Ismeretlen elem: <%1>.").arg(m_xml.name())); }

    QString elementName() const { return m_xml.name().toString(); }

    void allowOnly(const QList<const char *> &names)
    {
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            bool known = false;
            for (const char *n : names)
                known = known || a.name() == QLatin1String(n);
            if (!known)
                fail(QStringLiteral("Ismeretlen tulajdonság a(z) <%1> elemen: %2.").arg(elementName(), a.name()));
        }
    }

    bool has(const char *name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    QString text(const char *name, const QString &fallback = QString()) const
    {
        return has(name) ? m_xml.attributes().value(QLatin1String(name)).toString() : fallback;
    }

    double toNumber(const char *name, const QString &value)
    {
        bool ok = false;
        const double v = value.trimmed().toDouble(&ok);
        if (!ok || v < -10000 || v > 10000)
            fail(QStringLiteral("A(z) %1 értéke nem szám: \"%2\".").arg(QLatin1String(name), value));
        return v;
    }

    double number(const char *name, double fallback) { return has(name) ? toNumber(name, text(name)) : fallback; }

    double required(const char *name)
    {
        if (!has(name))
            fail(QStringLiteral("Hiányzik a(z) %1 tulajdonság a(z) <%2> elemről.")
                     .arg(QLatin1String(name), elementName()));
        // The fallback is never used here, since the attribute is known to be present.
        return number(name, 0);
    }

    // Compares the attribute with each word, case-sensitively, and gathers the words passed over.
    // When none matches, names therefore holds all the options for the message: wrap="yes" is
    // answered with "true, false". The fallback serves only a missing attribute; an empty value is
    // a fault.
    template <typename T>
    T choice(const char *name, T fallback, std::initializer_list<std::pair<const char *, T>> options)
    {
        if (!has(name))
            return fallback;
        const QString value = text(name);
        QStringList names;
        for (const auto &[word, v] : options) {
            if (value == QLatin1String(word))
                return v;
            names << QLatin1String(word);
        }
        fail(QStringLiteral("A(z) %1 értéke nem lehet \"%2\"; lehetséges: %3.")
                 .arg(QLatin1String(name), value, names.join(QStringLiteral(", "))));
    }

    bool flag(const char *name, bool fallback) { return choice(name, fallback, {{"true", true}, {"false", false}}); }

    QMarginsF margins()
    {
        // "10" sets all four sides to 10. Four numbers are taken as left, top, right, bottom, the
        // order of QMarginsF. Repeated spaces do no harm, but an empty attribute gives no numbers
        // and fails the count below.
        const QStringList parts = text("margins").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVector<double> v;
        for (const QString &p : parts)
            v.append(toNumber("margins", p));
        if (v.size() == 1)
            return QMarginsF(v[0], v[0], v[0], v[0]);
        if (v.size() != 4)
            fail(QStringLiteral("A margins egy vagy négy szám (bal felső jobb alsó), milliméterben."));
        return QMarginsF(v[0], v[1], v[2], v[3]);
    }

    QColor color(const char *name, const QColor &fallback)
    {
        if (!has(name))
            return fallback;
        const QColor c = QColor::fromString(text(name));
        if (!c.isValid())
            fail(QStringLiteral("A(z) %1 értéke nem szín: \"%2\".").arg(QLatin1String(name), text(name)));
        return c;
    }

    Frame frame()
    {
        // "all" and "none" are valid only alone; in a list such as "all,left" they are a fault.
        // "left, bottom" works, as each side is trimmed, and an empty value gives no sides.
        Frame f;
        const QString value = text("border", QStringLiteral("none"));
        if (value == QLatin1String("all"))
            return Frame{true, true, true, true};
        if (value == QLatin1String("none"))
            return f;
        for (const QString &side : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString s = side.trimmed();
            if (s == QLatin1String("left"))
                f.left = true;
            else if (s == QLatin1String("top"))
                f.top = true;
            else if (s == QLatin1String("right"))
                f.right = true;
            else if (s == QLatin1String("bottom"))
                f.bottom = true;
            else
                fail(QStringLiteral("A border értéke all, none, vagy a left, top, right, bottom vesszővel "
                                    "elválasztva; nem \"%1\".")
                         .arg(value));
        }
        return f;
    }

    QRectF box() { return QRectF(required("x"), required("y"), required("w"), required("h")); }

    // An object's element: only its own attributes, and the ones every object has.
    Item begin(ItemKind kind, std::initializer_list<const char *> attributes)
    {
        QList<const char *> allowed{"name", "visible"};
        allowed.append(QList<const char *>(attributes));
        allowOnly(allowed);
        Item item;
        item.kind = kind;
        item.name = text("name");
        // Names are unique in the whole template, not just in a band, because m_names lives as
        // long as the reader. The empty name goes into the set too, so unnamed objects must be let
        // through first.
        if (!item.name.isEmpty() && m_names.contains(item.name))
            fail(QStringLiteral("A(z) %1 név már szerepel a sablonban.").arg(item.name));
        m_names.insert(item.name);
        item.visible = flag("visible", true);
        return item;
    }

    Band band()
    {
        allowOnly({"type", "height", "stretch"});
        // Checked separately because choice() would silently turn a band without a type into a
        // master band.
        if (!has("type"))
            fail(QStringLiteral("Hiányzik a(z) type tulajdonság a(z) <band> elemről."));
        Band b;
        b.type = choice("type", BandType::Master,
                        {{"page-header", BandType::PageHeader},
                         {"title", BandType::Title},
                         {"column-header", BandType::ColumnHeader},
                         {"master", BandType::Master},
                         {"master-footer", BandType::MasterFooter},
                         {"header2", BandType::Header2},
                         {"data2", BandType::Data2},
                         {"footer2", BandType::Footer2},
                         {"summary", BandType::Summary},
                         {"page-footer", BandType::PageFooter}});
        b.height = required("height");
        b.stretch = flag("stretch", false);
        // Each item method consumes its element up to the end tag, so the loop sees only direct
        // children and stops at </band>.
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("text"))
                b.items.append(textItem());
            else if (name == QLatin1String("line"))
                b.items.append(lineItem());
            else if (name == QLatin1String("rect"))
                b.items.append(rectItem());
            else if (name == QLatin1String("image"))
                b.items.append(imageItem());
            else
                unknownElement();
        }
        return b;
    }

    Item textItem()
    {
        Item item = begin(ItemKind::Text, {"x", "y", "w", "h", "font", "size", "bold", "italic", "underline", "align",
                                           "valign", "wrap", "border", "border-width", "fill", "color"});
        item.rect = box();
        item.family = text("font", m_family);
        item.pointSize = number("size", m_size);
        item.bold = flag("bold", false);
        item.italic = flag("italic", false);
        item.underline = flag("underline", false);
        item.wrap = flag("wrap", false);
        const Qt::Alignment h = choice("align", Qt::Alignment(Qt::AlignLeft),
                                       {{"left", Qt::AlignLeft},
                                        {"center", Qt::AlignHCenter},
                                        {"right", Qt::AlignRight},
                                        {"justify", Qt::AlignJustify}});
        // The default depends on wrap, which must have been read by now: wrapped text starts at
        // the top of its box, other text is centred vertically.
        const Qt::Alignment v =
            choice("valign", Qt::Alignment(item.wrap ? Qt::AlignTop : Qt::AlignVCenter),
                   {{"top", Qt::AlignTop}, {"center", Qt::AlignVCenter}, {"bottom", Qt::AlignBottom}});
        item.align = h | v;
        item.frame = frame();
        // Without the attribute the 0.2 mm from Item stays; lines and rectangles start from 0.3 mm
        // instead.
        item.lineWidth = number("border-width", item.lineWidth);
        item.fill = color("fill", QColor());
        item.color = color("color", Qt::black);
        if (item.pointSize <= 0)
            fail(QStringLiteral("A betűméret nem lehet %1.").arg(item.pointSize));
        // Comes last because it moves the stream off the start tag, after which the attributes
        // above are gone. A child element inside <text> puts the stream into error.
        item.text = Expression::compile(m_xml.readElementText());
        return item;
    }

    Item lineItem()
    {
        Item item = begin(ItemKind::Line, {"x1", "y1", "x2", "y2", "width", "color"});
        // Built from two corners and not normalised, so the direction survives: from (10, 8) to
        // (60, 2) gives width 50 and height -6, and topLeft() is still the starting point.
        item.rect = QRectF(QPointF(required("x1"), required("y1")), QPointF(required("x2"), required("y2")));
        item.lineWidth = number("width", 0.3);
        item.color = color("color", Qt::black);
        // Moves to the end tag. Left out, the next readNextStartElement() in band() would meet
        // this end tag, return false and end the band too early.
        m_xml.skipCurrentElement();
        return item;
    }

    Item rectItem()
    {
        Item item = begin(ItemKind::Rect, {"x", "y", "w", "h", "border", "border-width", "fill", "color"});
        item.rect = box();
        // frame() takes a missing border as none, but a rectangle without the attribute gets all
        // four sides. border="none" leaves just the fill.
        item.frame = has("border") ? frame() : Frame{true, true, true, true};
        item.lineWidth = number("border-width", 0.3);
        item.fill = color("fill", QColor());
        item.color = color("color", Qt::black);
        m_xml.skipCurrentElement();
        return item;
    }

    Item imageItem()
    {
        Item item = begin(ItemKind::Image, {"x", "y", "w", "h", "file", "keep-aspect", "border", "border-width"});
        item.rect = box();
        item.keepAspect = flag("keep-aspect", true);
        item.frame = frame();
        item.lineWidth = number("border-width", item.lineWidth);
        // Without a file the image stays null, to be set through the object's name. A named file
        // is read now, so an unreadable picture is reported with its template line. A relative
        // name is taken from the image folder, an absolute one as it stands.
        if (has("file")) {
            const QString path = QDir(m_imageDir).filePath(text("file"));
            QImageReader reader(path);
            item.image = reader.read();
            if (item.image.isNull())
                fail(QStringLiteral("A kép nem olvasható be: %1 (%2).").arg(path, reader.errorString()));
        }
        m_xml.skipCurrentElement();
        return item;
    }

    // Collects the attributes and columns of a <list> into a ListDefinition, from which
    // listBands() makes ordinary bands. The page is already final here, because read() takes the
    // root's attributes before any child.
    QVector<Band> list(const PageSetup &page)
    {
        allowOnly({"title", "subtitle", "total-label", "font", "size", "row-height"});
        ListDefinition definition;
        definition.title = text("title");
        definition.subtitle = text("subtitle");
        // The default label is the one ListDefinition starts with.
        definition.totalLabel = text("total-label", definition.totalLabel);
        definition.family = text("font", m_family);
        definition.pointSize = number("size", m_size);
        // The default height follows the font but is at least 4 mm: 9 points give 3.175 * 1.6 =
        // 5.08 mm, while 7 points give about 3.95 and are raised to 4.
        definition.rowHeight = number("row-height", std::max(4.0, definition.pointSize * PointMm * 1.6));
        // Kept because the faults below are found after the columns are read, when the stream is
        // already at </list>.
        const qint64 line = m_xml.lineNumber();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("column"))
                unknownElement();
            allowOnly({"field", "heading", "width", "align", "total"});
            ListColumn c;
            c.field = text("field");
            c.heading = text("heading");
            c.width = number("width", 0);
            c.align = choice("align", Qt::Alignment(Qt::AlignLeft),
                             {{"left", Qt::AlignLeft}, {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}});
            // No word stands for None; a column without a total leaves the attribute out. A sum
            // needs a field to add up, a count does not.
            c.total = choice("total", ListColumn::Total::None,
                             {{"sum", ListColumn::Total::Sum}, {"count", ListColumn::Total::Count}});
            if (c.total == ListColumn::Total::Sum && c.field.isEmpty())
                fail(QStringLiteral("Az összegzett oszlopnak field tulajdonság kell."));
            c.content = m_xml.readElementText();
            // Possible only after the text is read, since either a field or a text is enough.
            // Spaces count as text, because nothing is trimmed.
            if (c.field.isEmpty() && c.content.isEmpty())
                fail(QStringLiteral("Az oszlopnak field tulajdonság vagy szöveg kell."));
            definition.columns.append(c);
        }
        if (definition.columns.isEmpty())
            throw Fault{line, QStringLiteral("A <list> elemben nincs <column>.")};
        try {
            return listBands(definition, page);
        } catch (const QString &reason) {
            // listBands() throws a bare reason and knows no line, so the fault gets the line of
            // the <list>.
            throw Fault{line, reason};
        }
    }

    QXmlStreamReader m_xml;
    QString m_imageDir;
    // The root's font and size, the defaults for texts and the list.
    QString m_family;
    double m_size = 9;
    QSet<QString> m_names;
};

// The file and line go into the main text, the reason into the detail.
AppError malformed(const QString &displayName, const Fault &fault)
{
    return AppError(QStringLiteral("A nyomtatási sablon hibás: %1, %2. sor").arg(displayName).arg(fault.line),
                    fault.reason);
}

} // namespace

QSizeF PageSetup::paperMm() const
{
    // Swaps the sides for landscape: A4 is 210 by 297 mm in portrait and 297 by 210 mm in
    // landscape.
    const QSizeF portrait = QPageSize(size).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

double PageSetup::bodyWidthMm() const { return paperMm().width() - margins.left() - margins.right(); }

QPageLayout PageSetup::pageLayout() const
{
    // The layout gets zero margins; the template's own stay in the margins field and are not
    // applied by it.
    return QPageLayout(QPageSize(size), orientation, QMarginsF(), QPageLayout::Millimeter);
}

bool Template::has(BandType type) const
{
    return std::any_of(bands.begin(), bands.end(), [type](const Band &b) { return b.type == type; });
}

Template Template::parse(const QByteArray &xml, const QString &displayName, const QString &imageDir)
{
    // Only Fault is translated; any other exception passes through unchanged. No half-read
    // template gets out, as the result is returned only after read() succeeds.
    try {
        Template t = Reader(xml, imageDir).read();
        t.fileName = displayName;
        return t;
    } catch (const Fault &fault) {
        throw malformed(displayName, fault);
    }
}

Template Template::load(const QString &path, const QString &displayName)
{
    QFile file(path);
    // Tested apart from open() so that the message for a missing file can show the full path
    // searched.
    if (!file.exists())
        throw AppError(QStringLiteral("A nyomtatási sablon nem található: %1").arg(displayName),
                       QStringLiteral("Keresve itt: %1").arg(QDir::toNativeSeparators(path)));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("A nyomtatási sablon nem olvasható: %1").arg(displayName), file.errorString());
    // Pictures are looked up in the template's own folder, made absolute so that the working
    // directory plays no part once the path is resolved.
    return parse(file.readAll(), displayName, QFileInfo(path).absolutePath());
}

} // namespace Printing
