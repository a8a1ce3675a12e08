/*
 * Prints a page layout by one of two routes: with no printer set the PageLayout runs the job
 * itself, otherwise its document is drawn on the set QPrinter. The copy count is written to that
 * printer before each job, so an earlier count does not carry over.
 */
#include "printing/layout_form.h"

#include "printing/report_output.h"

#include <QPrintDialog>
#include <QPrinter>

LayoutForm::LayoutForm(const QString &objectName, const QString &layout, QObject *parent)
    : QObject(parent), m_layout(layout)
{
    setObjectName(objectName);
}

void LayoutForm::print(int copies) const
{
    if (!m_printer) {
        m_layout.print(copies);
        return;
    }
    m_printer->setCopyCount(copies);
    ReportOutput::print(m_layout.document(), *m_printer);
}

bool LayoutForm::printWithDialog(QWidget *parent, int copies) const
{
    if (!m_printer)
        return m_layout.printWithDialog(parent, copies);
    m_printer->setCopyCount(copies);
    // The dialog works on m_printer itself, so what the user picks there applies to the print
    // below.
    QPrintDialog dialog(m_printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ReportOutput::print(m_layout.document(), *m_printer);
    return true;
}
