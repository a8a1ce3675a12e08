// The gut batch label's page layout: the closing sheet with the batch's days and its QR code.
#pragma once

#include "gut/batch_label.h"
#include "printing/page_layout.h"

#include <QObject>
#include <QPointer>

class QPrinter;
class QWidget;

class TForm45 : public QObject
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
    void setPrinter(QPrinter *printer) { m_printer = printer; }

    const PageLayout &RLReport1() const { return m_layout; }

private:
    PageLayout m_layout;
    QPrinter *m_printer = nullptr;
};

inline QPointer<TForm45> Form45;
