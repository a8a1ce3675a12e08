/*
 * Holds a template together with its rows and variables, lays it out when pages are first needed
 * and paints or searches those pages. Setters change the contents and drop the kept layout where
 * it could be affected; pages() then rebuilds it on the next request. Painting and searching both
 * go through scope(), which gives an expression the data set, row and page of its band, so a
 * search sees the same text that is painted.
 */
#include "printing/report_document.h"

#include "core/app_error.h"
#include "printing/page_painter.h"

#include <QPainter>

using namespace Printing;

ReportDocument::ReportDocument(Template t, ReportRows rows, ReportVariables variables)
    : m_template(std::move(t)), m_rows(std::move(rows)), m_variables(std::move(variables)),
      m_printed(QDateTime::currentDateTime())
{
    changed();
}

// The aggregates are not copied: they point at the other document's rows, so changed() makes new
// ones over this object's own. The print time is taken over, so DATE and TIME read the same in
// both.
ReportDocument::ReportDocument(const ReportDocument &other)
    : m_template(other.m_template), m_rows(other.m_rows), m_secondRows(other.m_secondRows),
      m_variables(other.m_variables), m_printed(other.m_printed)
{
    changed();
}

void ReportDocument::setRows(ReportRows rows)
{
    m_rows = std::move(rows);
    changed();
}

void ReportDocument::setSecondRows(ReportRows rows)
{
    m_secondRows = std::move(rows);
    changed();
}

void ReportDocument::setVariables(ReportVariables variables)
{
    m_variables = std::move(variables);
    changed();
}

// Called after every change of rows or variables. New Aggregates objects are needed because the
// old ones keep sums of the previous rows; the layout goes too, as row counts and stretched text
// may differ.
void ReportDocument::changed()
{
    m_aggregates = std::make_unique<Aggregates>(&m_rows);
    m_secondAggregates = std::make_unique<Aggregates>(&m_secondRows);
    m_pages.reset();
}

Item &ReportDocument::item(const QString &name)
{
    // The search follows band order, then item order, so the first item wins if a name occurs
    // twice. The reference points into m_template and lets the setters edit the item in place.
    for (Band &band : m_template.bands)
        for (Item &it : band.items)
            if (it.name == name)
                return it;
    throw AppError(QStringLiteral("Nincs %1 nevű elem ezen a nyomtatványon: %2").arg(name, m_template.fileName));
}

void ReportDocument::setText(const QString &name, const QString &text)
{
    Item &it = item(name);
    if (it.kind != ItemKind::Text)
        throw AppError(QStringLiteral("A(z) %1 elem nem szöveg: %2").arg(name, m_template.fileName));
    // literal() skips compiling, so a text such as "[suly]" is printed with its brackets.
    it.text = Expression::literal(text);
    m_pages.reset();
}

void ReportDocument::setVisible(const QString &name, bool visible)
{
    // Visibility affects layout as well: a hidden wrapped text no longer stretches its band.
    item(name).visible = visible;
    m_pages.reset();
}

void ReportDocument::setImage(const QString &name, const QImage &image)
{
    Item &it = item(name);
    if (it.kind != ItemKind::Image)
        throw AppError(QStringLiteral("A(z) %1 elem nem kép: %2").arg(name, m_template.fileName));
    // The layout stays valid here, since only text items enter into a stretched band's height.
    it.image = image;
}

void ReportDocument::moveTo(const QString &name, QPointF topLeftMm)
{
    Item &it = item(name);
    it.rect.moveTo(topLeftMm);
    // The item's top is part of a stretched band's height, so moving it can change the page
    // breaks.
    m_pages.reset();
}

const QVector<PageContent> &ReportDocument::pages() const
{
    if (!m_pages) {
        const auto height = [this](int bandIndex, int row) {
            const Band &band = m_template.bands.at(bandIndex);
            if (!band.stretch)
                return band.height;
            // Measuring happens before the pages exist, so this scope carries page 1 and a page
            // total of 0.
            Scope s = scope(Placement{bandIndex, row, 0, 0}, 0);
            double h = band.height;
            for (const Item &it : band.items)
                if (it.visible && it.kind == ItemKind::Text && it.wrap)
                    h = std::max(h, it.rect.top() + wrappedHeight(it, it.text.evaluate(s)));
            return h;
        };
        m_pages = paginate(m_template, m_rows.rowCount(), m_secondRows.rowCount(), height);
    }
    return *m_pages;
}

int ReportDocument::pageCount() const { return int(pages().size()); }

Scope ReportDocument::scope(const Placement &placement, int page) const
{
    const bool second = dataSetOf(m_template.bands.at(placement.band).type) == DataSet::Second;
    Scope s;
    s.rows = second ? &m_secondRows : &m_rows;
    s.row = placement.row;
    s.aggregates = second ? m_secondAggregates.get() : m_aggregates.get();
    s.variables = &m_variables;
    s.page = page + 1;
    // Reads m_pages directly rather than through pages(), which would call itself without end when
    // scope() is used during layout.
    s.pages = m_pages ? int(m_pages->size()) : 0;
    s.printed = m_printed;
    return s;
}

void ReportDocument::paintPage(QPainter &painter, int page, double pxPerMm) const
{
    const auto &all = pages();
    // A page outside the document draws nothing.
    if (page < 0 || page >= all.size())
        return;
    // Placements carry only a y from the sheet's top, so the left margin is added here.
    const double left = m_template.page.margins.left();
    for (const Placement &p : all.at(page)) {
        const Band &band = m_template.bands.at(p.band);
        const Scope s = scope(p, page);
        for (const Item &it : band.items) {
            if (!it.visible)
                continue;
            const QString text = it.kind == ItemKind::Text ? it.text.evaluate(s) : QString();
            if (band.stretch && it.kind == ItemKind::Text && it.wrap) { // the text runs to the band's bottom
                // Works on a copy, because the new height belongs to this row only: a band 17 high
                // with the text at top 2 gives it 15.
                Item sized = it;
                sized.rect.setHeight(p.height - it.rect.top());
                paintItem(painter, sized, text, QPointF(left, p.y), pxPerMm);
            } else {
                paintItem(painter, it, text, QPointF(left, p.y), pxPerMm);
            }
        }
    }
}

QVector<ReportDocument::Hit> ReportDocument::find(const QString &text) const
{
    QVector<Hit> hits;
    if (text.isEmpty())
        return hits;
    const auto &all = pages();
    const double left = m_template.page.margins.left();
    for (int page = 0; page < all.size(); ++page) {
        QVector<Hit> onPage;
        for (const Placement &p : all.at(page)) {
            // The text is evaluated per placement, so a header repeated on three pages can give
            // three hits.
            const Scope s = scope(p, page);
            for (const Item &it : m_template.bands.at(p.band).items)
                if (it.visible && it.kind == ItemKind::Text && it.text.evaluate(s).contains(text, Qt::CaseInsensitive))
                    onPage.append({page, it.rect.translated(left, p.y)});
        }
        std::stable_sort(onPage.begin(), onPage.end(), [](const Hit &a, const Hit &b) {
            return a.rectMm.top() < b.rectMm.top() - 0.01 ||
                   (qAbs(a.rectMm.top() - b.rectMm.top()) <= 0.01 && a.rectMm.left() < b.rectMm.left());
        });
        hits += onPage;
    }
    return hits;
}
