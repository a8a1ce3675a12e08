// The shipment weights form: sets the live weight of a delivery once the weighbridge or the papers tell it.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QFrame;
class QPushButton;

class TForm35 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm35(QWidget *parent = nullptr);

    void DBGrid1CellClick();
    // "Frissít", and Enter in "Tömeg:".
    void Button1Click();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormActivate();
    void emptyEdits();

    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit4;
    LabeledEdit *LabeledEdit5;
    LabeledEdit *LabeledEdit6;
    LabeledEdit *LabeledEdit7;
    QPushButton *Button1;
    QFrame *gridPanel;
    DataGrid *DBGrid1;
};

inline QPointer<TForm35> Form35;
