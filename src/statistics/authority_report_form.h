// The delivery report for the food-chain safety authority (NéBiH): the deliveries of a range of days in the
// report's columns and value forms, saved as XLSX with the counts and the weight as numbers.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class QDateEdit;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;

class TForm59 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm59(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Keresés": the range
    void BitBtn2Click(); // "XLS mentés": XLSX under the name chosen

private:
    void buildControls() override;
    void buildLayout() override;
    void FormCreate() override;
    void connectHandlers() override;

    QGroupBox *GroupBox1;
    QDateEdit *DateTimePicker1;
    QLabel *Label1;
    QDateEdit *DateTimePicker2;
    QLabel *Label2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    DataGrid *DBGrid1;
    QFileDialog *SaveDialog1;
};

inline QPointer<TForm59> Form59;
