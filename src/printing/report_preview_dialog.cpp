/*
 * Hosts a ReportPreview as the whole content of a dialog and puts the close action on the
 * preview's own tool bar, so the window needs no second bar.
 */
#include "printing/report_preview_dialog.h"

#include "printing/report_preview.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

ReportPreviewDialog::ReportPreviewDialog(std::shared_ptr<ReportDocument> document, QWidget *parent)
    : QDialog(parent), m_preview(new ReportPreview(this))
{
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(QStringLiteral("Előnézet"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    m_preview->toolBar()->addSeparator();
    QAction *close =
        m_preview->toolBar()->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Bezárás"));
    close->setObjectName(QStringLiteral("CloseAction"));
    // Closing always accepts, so exec() says nothing about printing; Reports::preview() asks the
    // preview's printedOrSaved() instead.
    connect(close, &QAction::triggered, this, &QDialog::accept);
    resize(900, 1000);
    m_preview->setDocument(std::move(document));
}
