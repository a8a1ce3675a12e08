// The delivery detail window: every value of one delivery and the batches handed over from it so far.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class QFrame;
class QLabel;

class TForm27 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm27(QWidget *parent = nullptr);

    // Fills the window from the current row of a deliveries grid (every column of beszallitasok) and lists
    // the delivery's batches. Showing it is the caller's.
    void showDelivery(const DataGrid &deliveries);

private:
    void buildControls() override;
    void buildLayout() override;
    QLabel *valueLabel(const char *name);

    QLabel *Label2, *Label15, *Label5, *Label6, *Label8, *Label10, *Label25, *Label12, *Label18, *Label17, *Label37,
        *Label21, *Label22, *Label27, *Label31, *Label29, *Label35, *Label33;
    QFrame *Panel1;
    QLabel *infected; // the notice on Panel1
    DataGrid *DBGrid1;
};

inline QPointer<TForm27> Form27;
