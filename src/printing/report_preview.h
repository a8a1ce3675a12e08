// The report preview: pages at a zoom, page navigation, find text, print with the dialog, save as PDF.
// Embedded in a form as it is, or shown in its own window by ReportPreviewDialog.
#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QScrollArea;
class QSpinBox;
class QComboBox;
class QLabel;
class QToolBar;
class PageView;
class ReportDocument;

class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    void setDocument(std::shared_ptr<ReportDocument> document);
    void clear(); // an empty preview
    const ReportDocument *document() const { return m_document.get(); }

    int pageCount() const;
    int currentPage() const; // 0-based
    void goToPage(int page);

    // Zoom: a percentage of the real size, or one of the fitting modes.
    void setZoomPercent(int percent);
    void fitWidth();
    void fitPage();
    int zoomPercent() const;

    // Finds the next place of text after the last one found (from the top for a new text), shows and marks
    // it; false when the text is nowhere in the report.
    bool findNext(const QString &text);

    // Print through the print dialog, save as PDF through a file dialog; errors are shown, never thrown.
    void print();
    void savePdf();
    // The copies the print dialog offers (1 unless set).
    void setCopies(int copies) { m_copies = copies; }
    // Whether the document shown was printed or saved as PDF from here.
    bool printedOrSaved() const { return m_printedOrSaved; }

    QToolBar *toolBar() const { return m_toolBar; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Fit { None, Width, Page };
    void applyZoom(double pxPerMm);
    double screenPxPerMm() const;
    void refit();
    void syncControls();
    void findFromEdit();

    std::shared_ptr<ReportDocument> m_document;
    QToolBar *m_toolBar;
    QScrollArea *m_scroll;
    PageView *m_view;
    QSpinBox *m_page;
    QLabel *m_pageCount;
    QComboBox *m_zoom;
    QLineEdit *m_find;
    Fit m_fit = Fit::Width;
    QString m_findText;
    int m_findIndex = -1;
    int m_copies = 1;
    bool m_printedOrSaved = false;
};
