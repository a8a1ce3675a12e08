// The weighbridge ticket ("MÉRLEGJEGY") of a shipment to rendering, filled by the rendering data sheet.
#pragma once

#include "byproducts/commercial_document_layout_form.h"

#include <QPointer>

class TForm38 : public LayoutForm
{
    Q_OBJECT
public:
    explicit TForm38(QObject *parent = nullptr);

    void fill(const RenderingShipment &shipment);
};

inline QPointer<TForm38> Form38;
