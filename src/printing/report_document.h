// A template filled with the form's rows and variables: its pages, drawn on demand onto any device.
#pragma once

#include "printing/pagination.h"
#include "printing/report_aggregates.h"
#include "printing/report_rows.h"
#include "printing/report_template.h"
#include "printing/report_variables.h"

#include <QDateTime>
#include <QPageLayout>
#include <QVector>

#include <memory>
#include <optional>

class QPainter;

// What the preview, the printers and the PDF writer print. Only the placement of bands is kept (a few
// numbers per row); a page's drawing is made when that page is painted, so a long report costs no more
// memory per page than its rows do.
//
// Named objects ("RLLabel13", "RLImage1") can be changed before printing: their text, visibility, picture
// and place. A name the template does not have throws AppError, so a misspelt name is found at once.
class ReportDocument
{
public:
    explicit ReportDocument(Printing::Template t, ReportRows rows = ReportRows(),
                            ReportVariables variables = ReportVariables());
    // A copy with the same contents and settings, laid out afresh.
    ReportDocument(const ReportDocument &other);
    ReportDocument &operator=(const ReportDocument &) = delete;

    void setRows(ReportRows rows);
    void setSecondRows(ReportRows rows); // the second data set, for header2/data2/footer2 bands
    void setVariables(ReportVariables variables);

    void setText(const QString &name, const QString &text); // printed as it stands, never as [expression]
    void setVisible(const QString &name, bool visible);
    void setImage(const QString &name, const QImage &image);
    void moveTo(const QString &name, QPointF topLeftMm); // the object's place on its band, in millimetres

    const QString &name() const { return m_template.fileName; }
    QPageLayout pageLayout() const { return m_template.page.pageLayout(); }
    QSizeF paperMm() const { return m_template.page.paperMm(); }

    int pageCount() const;
    // Draws page (0-based) with its top-left corner at the painter's origin; pxPerMm scales millimetres to
    // the device's pixels.
    void paintPage(QPainter &painter, int page, double pxPerMm) const;

    // Where a text (case-insensitive) is printed, page by page, top to bottom.
    struct Hit
    {
        int page;
        QRectF rectMm;
    };
    QVector<Hit> find(const QString &text) const;

private:
    Printing::Item &item(const QString &name);
    const QVector<Printing::PageContent> &pages() const;
    Printing::Scope scope(const Printing::Placement &placement, int page) const;
    void changed();

    Printing::Template m_template;
    ReportRows m_rows;
    ReportRows m_secondRows;
    ReportVariables m_variables;
    std::unique_ptr<Printing::Aggregates> m_aggregates;
    std::unique_ptr<Printing::Aggregates> m_secondAggregates;
    QDateTime m_printed;
    mutable std::optional<QVector<Printing::PageContent>> m_pages;
};
