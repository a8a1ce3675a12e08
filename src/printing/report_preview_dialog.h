// The preview window ("Előnézet") of a report: the preview and a close button; closing returns to the form.
#pragma once

#include <QDialog>

#include <memory>

class ReportDocument;
class ReportPreview;

class ReportPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreviewDialog(std::shared_ptr<ReportDocument> document, QWidget *parent = nullptr);

    ReportPreview *preview() const { return m_preview; }

private:
    ReportPreview *m_preview;
};
