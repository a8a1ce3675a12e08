// What every page-layout form shares: the page layout, made at start-up, printed with a number of copies to
// the default printer (or a printer a test sets), through the print dialog, or previewed; a print that cannot
// reach its printer may offer the preview instead.
#pragma once

#include "printing/page_layout.h"

#include <QObject>

class QPrinter;
class QWidget;

class LayoutForm : public QObject
{
    Q_OBJECT
public:
    // objectName: after the form variable ("Form6"); layout: the page layout's name.
    LayoutForm(const QString &objectName, const QString &layout, QObject *parent = nullptr);

    // Straight to the printer, without a dialog; the copies belong to this job only. Throws AppError when
    // it does not print.
    void print(int copies) const;
    // The print dialog with the copies preset; false when the user cancels it (nothing printed).
    bool printWithDialog(QWidget *parent, int copies) const;
    void preview(QWidget *parent) const { m_layout.preview(parent); }
    // Straight to the printer, or, when it does not print, lead and the reason said and the preview offered;
    // true when the page went to a printer or a file.
    bool printOrPreview(QWidget *parent, int copies, const QString &lead) const
    {
        return m_layout.printOrPreview(parent, copies, lead, m_printer);
    }

    // A printer that takes the pages instead of the default one; nullptr goes back to the default.
    void setPrinter(QPrinter *printer) { m_printer = printer; }

    const PageLayout &RLReport1() const { return m_layout; }

protected:
    QPrinter *printer() const { return m_printer; }

    PageLayout m_layout;

private:
    QPrinter *m_printer = nullptr;
};
