// The gut batch label's page layout: the closing sheet with the batch's days and its QR code.
#pragma once

#include "gut/batch_label.h"
#include "printing/layout_form.h"

#include <QPointer>

class QWidget;

class TForm45 : public LayoutForm
{
    Q_OBJECT
public:
    explicit TForm45(QObject *parent = nullptr);

    // Sets every variable object of the sheet; the picture is read from the QR bitmap file (AppError naming
    // it when it cannot be read).
    void fill(const BatchLabel &label, const QString &qrBitmap);

    // One copy through the print dialog; false when the user cancelled it. A printer set with setPrinter
    // takes the sheet instead, without a dialog.
    bool print(QWidget *parent);
};

inline QPointer<TForm45> Form45;
