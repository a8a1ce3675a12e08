// The delivery tag's page layout ("Élőállat átvételi BÁRCA"): filled from one delivery and printed.
#pragma once

#include "printing/page_layout.h"
#include "production/delivery_tag.h"

#include <QObject>
#include <QPointer>

class QPrinter;
class QWidget;

class TForm11 : public QObject
{
    Q_OBJECT
public:
    explicit TForm11(QObject *parent = nullptr);

    // Sets every variable object of the page from the tag. The page keeps what was set until the next tag.
    void fill(const DeliveryTag &tag);

    // Fills the page and prints one copy straight to the default printer, without a dialog. When that cannot
    // print, lead and the reason are said and the preview is offered (another printer, a PDF file); true when
    // the tag went to a printer or a file.
    bool print(QWidget *parent, const DeliveryTag &tag, const QString &lead);

    // A printer that takes the tags instead of the default one (a printer prepared for a file, say);
    // nullptr goes back to the default printer.
    void setPrinter(QPrinter *printer) { m_printer = printer; }

    const PageLayout &RLReport1() const { return m_layout; }

private:
    PageLayout m_layout;
    QPrinter *m_printer = nullptr;
};

inline QPointer<TForm11> Form11;
