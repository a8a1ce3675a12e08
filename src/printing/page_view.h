// The pages of a report one under the other at a zoom, drawn when they come into view.
#pragma once

#include <QCache>
#include <QImage>
#include <QRectF>
#include <QWidget>

class ReportDocument;

class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(QWidget *parent = nullptr);

    void setDocument(const ReportDocument *document); // null shows nothing
    void setPixelsPerMm(double pxPerMm);
    double pixelsPerMm() const { return m_pxPerMm; }

    int pageTop(int page) const;   // in this widget's pixels
    int pageAt(int y) const;       // the page shown at height y
    QSize pageSize() const;        // one page in pixels at the zoom
    static constexpr int Gap = 12; // pixels around the pages

    void setHighlight(int page, const QRectF &rectMm); // page -1: none
    QRect highlightRect() const;                       // in this widget's pixels

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &pageImage(int page);

    const ReportDocument *m_document = nullptr;
    double m_pxPerMm = 3;
    QCache<int, QImage> m_cache; // a few pages around the view, by size in kilobytes
    int m_highlightPage = -1;
    QRectF m_highlightMm;
};
