/*
 * Shows a report document page by page with a tool bar for moving, zooming, searching, printing
 * and saving. The scroll position is the only record of the current page: goToPage() moves the
 * scroll bar, currentPage() reads it back, and syncControls() copies the result to the tool bar.
 * Zooming by percentage or by fitting ends in applyZoom(), which keeps the page in view. m_fit
 * remembers whether the scale follows the window, so a resize refits the pages unless a fixed
 * percentage was chosen.
 */
#include "printing/report_preview.h"

#include "forms/guarded.h"
#include "forms/message_box.h"
#include "printing/page_view.h"
#include "printing/report_document.h"
#include "printing/report_output.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Must stay in ascending order: the zoom buttons find the neighbouring step by walking through it.
const int ZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
}

// Builds the tool bar from left to right in the order of the calls, connects the controls and ends
// with clear(), so the preview starts empty with its tools disabled.
ReportPreview::ReportPreview(QWidget *parent)
    : QWidget(parent), m_toolBar(new QToolBar(this)), m_scroll(new QScrollArea(this)), m_view(new PageView),
      m_page(new QSpinBox(this)), m_pageCount(new QLabel(this)), m_zoom(new QComboBox(this)),
      m_find(new QLineEdit(this))
{
    setObjectName(QStringLiteral("ReportPreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scroll, 1);
    // The view was created without a parent; the scroll area takes ownership of it here.
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(true); // the pages' view is at least as large as the room, and scrolls beyond
    m_scroll->viewport()->installEventFilter(this); // the pages fit the room the preview really has
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    // A button of the tool bar: with its text beside the icon, or the icon alone and the text as its tooltip.
    enum class Look { Text, Icon };
    auto action = [this](const char *objectName, QStyle::StandardPixmap icon, const QString &text, Look look,
                         auto slot) {
        QAction *a = m_toolBar->addAction(style()->standardIcon(icon), text);
        a->setObjectName(QLatin1String(objectName));
        if (look == Look::Icon)
            static_cast<QToolButton *>(m_toolBar->widgetForAction(a))->setToolButtonStyle(Qt::ToolButtonIconOnly);
        connect(a, &QAction::triggered, this, slot);
    };
    action("PrintAction", QStyle::SP_DialogOkButton, QStringLiteral("Nyomtatás..."), Look::Text, [this] { print(); });
    action("SavePdfAction", QStyle::SP_DialogSaveButton, QStringLiteral("Mentés PDF-be..."), Look::Text,
           [this] { savePdf(); });
    m_toolBar->addSeparator();
    action("FirstPageAction", QStyle::SP_MediaSkipBackward, QStringLiteral("Első oldal"), Look::Icon,
           [this] { goToPage(0); });
    // The buttons may ask for page -1 or one past the end, as goToPage() clamps the number.
    action("PreviousPageAction", QStyle::SP_MediaSeekBackward, QStringLiteral("Előző oldal"), Look::Icon,
           [this] { goToPage(currentPage() - 1); });
    m_page->setObjectName(QStringLiteral("PageSpin"));
    m_page->setMinimum(1);
    // Typing "12" reports 12 once when the entry is finished, instead of jumping to page 1 on the
    // way.
    m_page->setKeyboardTracking(false);
    m_toolBar->addWidget(m_page);
    m_toolBar->addWidget(m_pageCount);
    action("NextPageAction", QStyle::SP_MediaSeekForward, QStringLiteral("Következő oldal"), Look::Icon,
           [this] { goToPage(currentPage() + 1); });
    action("LastPageAction", QStyle::SP_MediaSkipForward, QStringLiteral("Utolsó oldal"), Look::Icon,
           [this] { goToPage(pageCount() - 1); });
    m_toolBar->addSeparator();
    m_zoom->setObjectName(QStringLiteral("ZoomCombo"));
    m_zoom->addItem(QStringLiteral("Oldalszélesség"));
    m_zoom->addItem(QStringLiteral("Teljes oldal"));
    // The percentage is stored as item data, by which syncControls() finds the entry again. The
    // two fitting entries above have none and are known by their index, 0 and 1.
    for (int percent : ZoomSteps)
        m_zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    m_toolBar->addWidget(m_zoom);
    action("ZoomOutAction", QStyle::SP_ArrowDown, QStringLiteral("Kicsinyítés"), Look::Icon, [this] {
        // Ends with the largest step below the present zoom: from 110 that is 100. At 25 no step
        // is smaller, so it stays at 25.
        int next = ZoomSteps[0];
        for (int percent : ZoomSteps)
            if (percent < zoomPercent())
                next = percent;
        setZoomPercent(next);
    });
    action("ZoomInAction", QStyle::SP_ArrowUp, QStringLiteral("Nagyítás"), Look::Icon, [this] {
        // The first larger step is taken: from 110 that is 125. At 400 or above nothing happens.
        for (int percent : ZoomSteps)
            if (percent > zoomPercent())
                return setZoomPercent(percent);
    });
    m_toolBar->addSeparator();
    m_toolBar->addWidget(new QLabel(QStringLiteral(" Keresés: "), this));
    m_find->setObjectName(QStringLiteral("FindEdit"));
    m_find->setClearButtonEnabled(true);
    m_find->setMaximumWidth(220);
    m_toolBar->addWidget(m_find);
    action("FindNextAction", QStyle::SP_FileDialogContentsView, QStringLiteral("Következő"), Look::Text,
           [this] { findFromEdit(); });

    connect(m_find, &QLineEdit::returnPressed, this, [this] { findFromEdit(); });
    connect(m_page, &QSpinBox::valueChanged, this, [this](int value) {
        // No scrolling when the page is already current, so a position in the middle of a page is
        // kept.
        if (value - 1 != currentPage())
            goToPage(value - 1);
    });
    // activated() is sent for a user's choice only, not for the setCurrentIndex() calls in
    // syncControls().
    connect(m_zoom, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            fitWidth();
        else if (index == 1)
            fitPage();
        else
            setZoomPercent(m_zoom->itemData(index).toInt());
    });
    // Wheel, keys and dragging all move this bar, so the page number follows however the user
    // scrolls.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { syncControls(); });
    clear();
}

ReportPreview::~ReportPreview() = default;

// Replaces the document and resets what belonged to the former one: the search position and the
// printed-or-saved mark. The chosen zoom or fit stays in force for the new document.
void ReportPreview::setDocument(std::shared_ptr<ReportDocument> document)
{
    m_document = std::move(document);
    m_printedOrSaved = false;
    m_findText.clear();
    m_findIndex = -1;
    // The view receives a bare pointer, so m_document has to hold the document for as long as the
    // view shows it.
    m_view->setDocument(m_document.get());
    refit();
    // refit() tries to keep the current page, which means nothing for a new document, so the view
    // is then sent to the top.
    m_scroll->verticalScrollBar()->setValue(0);
    // Needed on its own: refit() returns early without a document or with a fixed zoom, and the
    // bar sends no signal if it was already at 0.
    syncControls();
}

void ReportPreview::clear() { setDocument(nullptr); }

int ReportPreview::pageCount() const { return m_document ? m_document->pageCount() : 0; }

int ReportPreview::currentPage() const
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    // At the end of the range the last page may be too short to reach the top of the window, so
    // the lookup below could name an earlier one.
    if (bar->maximum() > 0 && bar->value() >= bar->maximum()) // scrolled to the end: the last page is in view
        return std::max(0, pageCount() - 1);
    // goToPage() stops half a gap above a page. Looking a full gap further down lands inside that
    // page, so the two functions agree.
    return m_view->pageAt(bar->value() + PageView::Gap);
}

void ReportPreview::goToPage(int page)
{
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 0, pageCount() - 1);
    m_scroll->verticalScrollBar()->setValue(m_view->pageTop(page) - PageView::Gap / 2);
    // The bar is silent when its value does not change, for instance after a zoom on the first
    // page, so the controls are updated here as well.
    syncControls();
}

// The scale that counts as 100%: at 96 dots per inch, 96 / 25.4 or about 3.78 pixels per
// millimetre.
double ReportPreview::screenPxPerMm() const { return logicalDpiX() / 25.4; }

void ReportPreview::setZoomPercent(int percent)
{
    // Leaving the fit mode keeps refit() from overriding the chosen percentage at the next resize.
    m_fit = Fit::None;
    applyZoom(screenPxPerMm() * percent / 100.0);
}

void ReportPreview::fitWidth()
{
    m_fit = Fit::Width;
    refit();
}

void ReportPreview::fitPage()
{
    m_fit = Fit::Page;
    refit();
}

// The reverse of setZoomPercent(); rounding brings the result back to a whole step that the zoom
// list can match.
int ReportPreview::zoomPercent() const { return qRound(m_view->pixelsPerMm() / screenPxPerMm() * 100); }

void ReportPreview::refit()
{
    if (!m_document || m_fit == Fit::None)
        return;
    const QSizeF paper = m_document->paperMm();
    // The room beside a vertical scroll bar, whether it shows yet or not, so fitting does not flip it on and off.
    const int bar = m_scroll->verticalScrollBar()->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize room = m_scroll->viewport()->size() - QSize(2 * PageView::Gap + bar + 2, 2 * PageView::Gap);
    double pxPerMm = room.width() / paper.width();
    // The tighter direction decides: a room of 840 by 891 pixels for paper of 210 by 297 mm allows
    // 4 by width but 3 by height, so 3 is used.
    if (m_fit == Fit::Page)
        pxPerMm = std::min(pxPerMm, room.height() / paper.height());
    applyZoom(pxPerMm);
}

void ReportPreview::applyZoom(double pxPerMm)
{
    // Read before the scale changes; afterwards the old scroll value would point to another page.
    const int page = currentPage();
    m_view->setPixelsPerMm(pxPerMm);
    m_scroll->widget()->adjustSize(); // the scroll range follows now, not after the next layout pass
    goToPage(page);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Watches the viewport rather than this widget, because its size is what the fitting uses. The
    // event is passed on, so the scroll area still handles it.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        refit();
    return QWidget::eventFilter(watched, event);
}

void ReportPreview::syncControls()
{
    const int pages = pageCount();
    // Without the blocker a lower maximum would act like a user's entry: with 8 in the box and a
    // new document of 3 pages, setMaximum() would change it to 3 and jump there.
    const QSignalBlocker block(m_page);
    m_page->setMaximum(std::max(1, pages));
    m_page->setValue(currentPage() + 1);
    m_page->setEnabled(pages > 0);
    m_pageCount->setText(QStringLiteral(" / %1 ").arg(pages));
    const QSignalBlocker blockZoom(m_zoom);
    if (m_fit == Fit::Width)
        m_zoom->setCurrentIndex(0);
    else if (m_fit == Fit::Page)
        m_zoom->setCurrentIndex(1);
    else if (const int index = m_zoom->findData(zoomPercent()); index >= 0)
        m_zoom->setCurrentIndex(index);
    // The list includes the actions that addWidget() made for the page box, the zoom list and the
    // search field, so these are disabled together with the buttons when there is no document.
    for (QAction *a : m_toolBar->actions())
        a->setEnabled(m_document != nullptr);
}

// Moves to the next occurrence and returns false when there is none. The hits are collected anew
// on each call and only the index is remembered, so changes to the document are taken into
// account.
bool ReportPreview::findNext(const QString &text)
{
    if (!m_document || text.isEmpty())
        return false;
    const auto hits = m_document->find(text);
    if (hits.isEmpty()) {
        m_view->setHighlight(-1, QRectF());
        return false;
    }
    // Another text starts from the first hit. A difference in case alone continues the same
    // search, as find() ignores case too.
    if (text.compare(m_findText, Qt::CaseInsensitive) != 0)
        m_findIndex = -1;
    m_findText = text;
    // Wraps round after the last hit: with 3 hits the index runs 0, 1, 2, 0. The remainder also
    // keeps it in range if there are fewer hits than before.
    m_findIndex = (m_findIndex + 1) % int(hits.size());
    const auto &hit = hits.at(m_findIndex);
    m_view->setHighlight(hit.page, hit.rectMm);
    // The margin of a third of the window's height brings the hit away from the edge, with some of
    // its surroundings in view.
    m_scroll->ensureVisible(m_view->highlightRect().center().x(), m_view->highlightRect().center().y(), 50,
                            m_scroll->viewport()->height() / 3);
    syncControls();
    return true;
}

void ReportPreview::findFromEdit()
{
    const QString text = m_find->text();
    // An empty field is ignored without a message.
    if (!text.isEmpty() && !findNext(text))
        MessageBox::show(this, QStringLiteral("A keresett szöveg nem található: %1").arg(text));
}

void ReportPreview::print()
{
    if (!m_document)
        return;
    Guard::run(this, [this] {
        // The mark is set only after a job went out: cancelling returns false, and an exception
        // skips the assignment.
        if (ReportOutput::printWithDialog(*m_document, this, m_copies))
            m_printedOrSaved = true;
    });
}

void ReportPreview::savePdf()
{
    if (!m_document)
        return;
    Guard::run(this, [this] {
        QString path =
            QFileDialog::getSaveFileName(this, QStringLiteral("Mentés PDF-be"),
                                         QFileInfo(m_document->name()).completeBaseName() + QStringLiteral(".pdf"),
                                         QStringLiteral("PDF dokumentum (*.pdf)"));
        if (path.isEmpty())
            return;
        // "lista" becomes "lista.pdf", while "lista.PDF" is left as typed.
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        ReportOutput::writePdf(*m_document, path);
        m_printedOrSaved = true;
    });
}
