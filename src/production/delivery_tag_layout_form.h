// The delivery tag's page layout ("Élőállat átvételi BÁRCA"): filled from one delivery and printed.
#pragma once

#include "printing/layout_form.h"
#include "production/delivery_tag.h"

#include <QPointer>

class QWidget;

class TForm11 : public LayoutForm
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
};

inline QPointer<TForm11> Form11;
