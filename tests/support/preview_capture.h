// Stands in for the user in front of the report preview: while it lives, every "Előnézet" window a form
// opens is saved as a PDF (to read it back as printed) and closed, which returns to the form.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

class ReportPreviewDialog;

class PreviewCapture : public QObject
{
    Q_OBJECT
public:
    // What the user does before closing the preview: only looks at it (the test keeps a PDF of what it
    // showed), or saves it through its own "Mentés PDF-be..." and file dialog.
    enum class Answer { Look, SavePdf };
    explicit PreviewCapture(Answer answer = Answer::Look);

    struct Report
    {
        QString templateName; // as the form named it, "kobzas.lrf"
        QString pdf;          // the pages as the preview showed them
    };
    const QList<Report> &reports() const { return m_reports; }
    Report last() const { return m_reports.isEmpty() ? Report() : m_reports.last(); }
    // The text of the last report, a line of its pages per line (PdfReader::lines).
    QString lastText() const;

    // Saves the document a preview widget shows (a preview inside a form) as a PDF.
    QString save(const class ReportDocument &document);

private:
    void poll();
    QString nextPdf() const;
    void saveThroughPreview(ReportPreviewDialog *dialog);

    Answer m_answer;
    QTemporaryDir m_dir;
    QTimer m_timer;
    QList<Report> m_reports;
};
