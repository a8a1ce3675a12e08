// The gut batch traceability view: one batch, the slaughter days it holds and the slaughter of each day;
// releases a closed batch.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class QLabel;
class QPushButton;

class TForm46 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);

    // Fills the labels from the current row of the batch-number form's grid and reads the batch's days.
    void showBatch(const DataGrid &batches);

    void DBGrid1CellClick();
    // "Lezárás felold"
    void Button1Click();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();

    QLabel *Label1;
    QLabel *Label9, *Label10, *Label11, *Label12, *Label13, *Label14, *Label15, *Label17, *Label19, *Label21;
    QPushButton *Button1;
    DataGrid *DBGrid1;
    DataGrid *DBGrid2;
};

inline QPointer<TForm46> Form46;
