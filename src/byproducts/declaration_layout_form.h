// The receipt declaration's page layout ("ÁTVÉTELI NYILATKOZAT"): filled from the data-sheet filler, printed
// and saved as PDF.
#pragma once

#include "printing/layout_form.h"

#include <QDate>
#include <QPointer>

// What one declaration says.
struct Declaration
{
    QString buyer, buyerVat, country;
    QString invoice;
    QDate date;
    QString amount;
    QString truckPlate, trailerPlate;
    QString address;
    QString cmr;
};

class TForm12 : public LayoutForm
{
    Q_OBJECT
public:
    explicit TForm12(QObject *parent = nullptr);

    // Sets every slot of the page; the waybill number's slot stays empty.
    void fill(const Declaration &declaration);

    // RLPDFFilter1: the page as it stands into a PDF file. Throws AppError when it cannot be written.
    void exportPdf(const QString &path) const { m_layout.exportPdf(path); }
};

inline QPointer<TForm12> Form12;
