// The clean-zone gate: the meat-transport vehicles' passages through the goods-dispatch gate, and the log.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGroup;

class TForm31 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);

    void RadioGroup1Click(int item); // the departure from the arrival and the time spent
    void Button1Click();             // "Rögzít": the passage stored, the log read again
    void BitBtn1Click();             // "Új felvitel": TForm33

private:
    void buildControls() override;
    void buildTimeControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    void loadCompanies();
    void loadPlates();
    void loadLog();

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QComboBox *DBLookupComboBox1;
    QLabel *Label7;
    QComboBox *DBLookupComboBox2;
    QLabel *Label2;
    QDateEdit *DateTimePicker1;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLabel *Label4;
    QComboBox *ComboBox2;
    QLabel *Label5;
    QLabel *Label6;
    QComboBox *ComboBox3;
    QLabel *Label8;
    QComboBox *ComboBox4;
    RadioGroup *RadioGroup1;
    QPushButton *Button1;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox2;
    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;
};

inline QPointer<TForm31> Form31;
