// The control-number sheet's layout: the EKÁER number alone, placed on a pre-printed sheet.
#pragma once

#include "printing/layout_form.h"

#include <QPointer>

class TForm9 : public LayoutForm
{
    Q_OBJECT
public:
    explicit TForm9(QObject *parent = nullptr);

    // The number at top and left, in the units of the designer the sheet was set up with (1/96 inch), from
    // the page's top-left corner.
    void place(const QString &number, int top, int left);
};

inline QPointer<TForm9> Form9;
