/*
 * Spreads a template's bands over pages and records for each placement the band's index, its row,
 * its top and its height in millimetres. run() goes through title, master rows, second rows and
 * summary in that order; addAll asks makeRoom before each band, which closes a full page and opens
 * the next. m_section tells startPage which headers to repeat, and the next-row counters tell
 * which row those headers are filled from. run() does not reset the pages or counters, so each
 * pagination needs a new Paginator.
 */
#include "printing/pagination.h"

namespace Printing {

// Everything outside the second section, page headers and footers included, belongs to the master
// data.
DataSet dataSetOf(BandType type)
{
    return type == BandType::Header2 || type == BandType::Data2 || type == BandType::Footer2 ? DataSet::Second
                                                                                             : DataSet::Master;
}

namespace {

// Millimetres of slack, so that rounding in the summed heights does not push a band that just fits
// to the next page.
constexpr double Tolerance = 0.001;

class Paginator
{
public:
    Paginator(const Template &t, const BandHeight &height) : m_t(t), m_height(height)
    {
        const QSizeF paper = t.page.paperMm();
        m_top = t.page.margins.top();
        // The page footers' heights come off as well: on 297 mm paper with a 10 mm margin and a 7
        // mm footer, the body ends at 280 mm.
        m_footerTop = paper.height() - t.page.margins.bottom();
        for (const Band &b : t.bands)
            if (b.type == BandType::PageFooter)
                m_footerTop -= b.height;
    }

    QVector<PageContent> run(int masterRows, int secondRows)
    {
        m_masterRows = masterRows;
        m_secondRows = secondRows;
        // No section is set yet, so the first page opens with page headers only and the title
        // comes before the column headers.
        startPage();
        addAll(BandType::Title, firstRow(masterRows));

        // Set before addHeaders, which on a page break relies on startPage to print this section's
        // headers.
        m_section = Section::Master;
        addHeaders(BandType::ColumnHeader, BandType::Master, masterRows);
        for (int r = 0; r < masterRows; ++r)
            addAll(BandType::Master, r);
        // A footer is filled from the last row, or from row -1 when there are none.
        addAll(BandType::MasterFooter, masterRows - 1);

        if (m_t.has(BandType::Data2) || m_t.has(BandType::Header2) || m_t.has(BandType::Footer2)) {
            m_section = Section::Second;
            addHeaders(BandType::Header2, BandType::Data2, secondRows);
            for (int r = 0; r < secondRows; ++r)
                addAll(BandType::Data2, r);
            addAll(BandType::Footer2, secondRows - 1);
        }

        // A page opened for the summary alone then carries no column headers.
        m_section = Section::None;
        addAll(BandType::Summary, masterRows - 1);
        finishPage();
        return m_pages;
    }

private:
    enum class Section { None, Master, Second };

    static int firstRow(int rows) { return rows > 0 ? 0 : -1; }

    double heightOf(int band, int row) const { return m_height(band, row); }

    void place(int band, int row, double h)
    {
        m_pages.last().append({band, row, m_y, h});
        m_y += h;
    }

    // The page's headers: page header, then the headers of the section that goes on.
    void startPage()
    {
        m_pages.append(PageContent());
        m_y = m_top;
        // The first row not yet placed, held to the last one: of 10 rows, a break after row 4
        // gives 5, and a break after all of them gives 9. Without rows it is -1.
        const int masterRow = std::min(m_nextMasterRow, m_masterRows - 1);
        for (int i = 0; i < m_t.bands.size(); ++i) {
            const BandType type = m_t.bands.at(i).type;
            if (type == BandType::PageHeader)
                place(i, masterRow, heightOf(i, masterRow));
        }
        if (m_section != Section::None) {
            const BandType header = m_section == Section::Master ? BandType::ColumnHeader : BandType::Header2;
            const int row = m_section == Section::Master ? masterRow : std::min(m_nextSecondRow, m_secondRows - 1);
            for (int i = 0; i < m_t.bands.size(); ++i)
                if (m_t.bands.at(i).type == header)
                    place(i, row, heightOf(i, row));
        }
        // Marks the end of the headers; a page whose m_y is still here has no content of its own,
        // and breaking it would gain no room.
        m_bodyStart = m_y;
    }

    void finishPage()
    {
        double y = m_footerTop;
        const int row = m_masterRows - 1;
        for (int i = 0; i < m_t.bands.size(); ++i)
            if (m_t.bands.at(i).type == BandType::PageFooter) {
                // Uses the template's height and not the measured one, because that is what the
                // constructor reserved.
                m_pages.last().append({i, row, y, m_t.bands.at(i).height});
                y += m_t.bands.at(i).height;
            }
    }

    bool fits(double h) const { return m_y + h <= m_footerTop + Tolerance; }

    // Moves to a new page when h does not fit, unless the page holds nothing but its headers (a band
    // taller than a page then prints cut, rather than forever moving on).
    void makeRoom(double h)
    {
        if (fits(h) || m_y <= m_bodyStart + Tolerance)
            return;
        finishPage();
        startPage();
    }

    void addAll(BandType type, int row)
    {
        for (int i = 0; i < m_t.bands.size(); ++i) {
            if (m_t.bands.at(i).type != type)
                continue;
            const double h = heightOf(i, row);
            makeRoom(h);
            place(i, row, h);
            // Counted after placing, so a break made before a row's first band still gives the new
            // page's headers that row.
            if (type == BandType::Master)
                m_nextMasterRow = row + 1;
            else if (type == BandType::Data2)
                m_nextSecondRow = row + 1;
        }
    }

    // A section's headers print where the section starts, kept together with its first row.
    void addHeaders(BandType header, BandType data, int rows)
    {
        // The headers and the first row's bands are added up and tested as one block: a 6 mm
        // header and a 5 mm row with 8 mm left move on together, so a header does not stay alone
        // at the foot of a page.
        const int row = firstRow(rows);
        double h = 0;
        for (int i = 0; i < m_t.bands.size(); ++i)
            if (m_t.bands.at(i).type == header || (rows > 0 && m_t.bands.at(i).type == data))
                h += heightOf(i, row);
        if (!fits(h) && m_y > m_bodyStart + Tolerance) {
            finishPage();
            startPage(); // prints the section's headers
            return;
        }
        for (int i = 0; i < m_t.bands.size(); ++i)
            if (m_t.bands.at(i).type == header)
                place(i, row, heightOf(i, row));
    }

    // Both are references, so the template and the height function must outlive the object;
    // paginate uses it up within a single expression.
    const Template &m_t;
    const BandHeight &m_height;
    QVector<PageContent> m_pages;
    Section m_section = Section::None;
    double m_top = 0, m_footerTop = 0, m_y = 0, m_bodyStart = 0;
    int m_masterRows = 0, m_secondRows = 0;
    int m_nextMasterRow = 0, m_nextSecondRow = 0;
};

} // namespace

QVector<PageContent> paginate(const Template &t, int masterRows, int secondRows, const BandHeight &height)
{
    return Paginator(t, height).run(masterRows, secondRows);
}

} // namespace Printing
