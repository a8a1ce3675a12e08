/*
 * Shows a document's pages in one column, each drawn to an image when a paint event first needs
 * it. Images are cached by page number alone, so a new document or zoom has to empty the cache;
 * both also change the widget's minimum size. The document is only pointed to, not owned: it must
 * stay alive until another one, or null, is set.
 */
#include "printing/page_view.h"

#include "printing/report_document.h"

#include <QPaintEvent>
#include <QPainter>

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    // Costs are counted in kilobytes, so this is a limit of 96 MB.
    m_cache.setMaxCost(96 * 1024);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    setPalette(p);
}

void PageView::setDocument(const ReportDocument *document)
{
    m_document = document;
    m_cache.clear();
    // The old highlight names a page and a place in the previous document.
    m_highlightPage = -1;
    setMinimumSize(sizeHint());
    update();
}

void PageView::setPixelsPerMm(double pxPerMm)
{
    m_pxPerMm = std::clamp(pxPerMm, 0.5, 20.0);
    m_cache.clear();
    setMinimumSize(sizeHint());
    update();
}

QSize PageView::pageSize() const
{
    if (!m_document)
        return QSize();
    const QSizeF mm = m_document->paperMm();
    return QSize(qRound(mm.width() * m_pxPerMm), qRound(mm.height() * m_pxPerMm));
}

// With pages 891 pixels high, page 1 starts at 12 + 903 = 915. Asked for the page count, it gives
// the height of the whole column with its last gap, which sizeHint uses.
int PageView::pageTop(int page) const { return Gap + page * (pageSize().height() + Gap); }

int PageView::pageAt(int y) const
{
    if (!m_document)
        return 0;
    const int step = pageSize().height() + Gap;
    // Taking off half a gap splits the space between two pages evenly: with 891-pixel pages, y up
    // to 908 is page 0 and 909 is page 1. The inner max keeps the clamp's bounds in order when the
    // document has no pages.
    return std::clamp((y - Gap / 2) / std::max(1, step), 0, std::max(0, m_document->pageCount() - 1));
}

QSize PageView::sizeHint() const
{
    if (!m_document)
        return QSize(200, 200);
    const QSize page = pageSize();
    return QSize(page.width() + 2 * Gap, pageTop(m_document->pageCount()));
}

void PageView::setHighlight(int page, const QRectF &rectMm)
{
    m_highlightPage = page;
    m_highlightMm = rectMm;
    update();
}

QRect PageView::highlightRect() const
{
    if (m_highlightPage < 0)
        return QRect();
    // The same centring as in paintEvent; the two must agree or the highlight slides off its text.
    const int left = (width() - pageSize().width()) / 2;
    const QRectF r(m_highlightMm.topLeft() * m_pxPerMm, m_highlightMm.size() * m_pxPerMm);
    return r.toAlignedRect().translated(left, pageTop(m_highlightPage));
}

// The reference points into the cache, where a later insert may evict the image, so use it before
// asking for another page.
const QImage &PageView::pageImage(int page)
{
    if (QImage *cached = m_cache.object(page))
        return *cached;
    auto *image = new QImage(pageSize(), QImage::Format_RGB32);
    // Fonts sized in points take their pixel size from the image's resolution, so it has to follow
    // the zoom: 3 pixels per millimetre is 3000 dots per metre.
    const int dotsPerMeter = qRound(m_pxPerMm * 1000);
    image->setDotsPerMeterX(dotsPerMeter);
    image->setDotsPerMeterY(dotsPerMeter);
    image->fill(Qt::white);
    {
        QPainter painter(image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        m_document->paintPage(painter, page, m_pxPerMm);
    }
    const qsizetype cost = image->sizeInBytes() / 1024;
    // QCache deletes at once an object that costs more than the maximum, and the lookup below
    // would then return null. An A4 page at 20 pixels per millimetre takes about 97453 of the
    // 98304 KB; larger paper goes over and is capped.
    m_cache.insert(page, image, std::min(cost, m_cache.maxCost()));
    return *m_cache.object(page);
}

void PageView::paintEvent(QPaintEvent *event)
{
    if (!m_document)
        return;
    QPainter painter(this);
    const QSize page = pageSize();
    const int left = (width() - page.width()) / 2;
    const int first = pageAt(event->rect().top());
    const int last = pageAt(event->rect().bottom());
    for (int i = first; i <= last && i < m_document->pageCount(); ++i) {
        const QRect target(QPoint(left, pageTop(i)), page);
        // pageAt also assigns the gaps to a page, so the first or last page may lie outside the
        // area to repaint; skipping it saves drawing its image.
        if (!target.intersects(event->rect()))
            continue;
        painter.fillRect(target.translated(3, 3), QColor(0x50, 0x50, 0x50));
        painter.drawImage(target.topLeft(), pageImage(i));
    }
    // Drawn after the pages, half transparent, so the text beneath stays readable.
    if (m_highlightPage >= first && m_highlightPage <= last) {
        painter.setPen(QPen(QColor(0xd0, 0x80, 0x00), 2));
        painter.setBrush(QColor(255, 220, 0, 90));
        painter.drawRect(highlightRect().adjusted(-2, -1, 2, 1));
    }
}
