// The staff entrance: who came in on which day, when they arrived and left, and the whole log.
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

class TForm25 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm25(QWidget *parent = nullptr);

    void Button1Click(); // "Rögzít": the visit stored, the log read again
    void BitBtn1Click(); // "Új név": TForm32

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    void loadNames();
    void loadLog();

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QComboBox *DBLookupComboBox1;
    QLabel *Label2;
    QDateEdit *DateTimePicker1;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLabel *Label4;
    QComboBox *ComboBox2;
    QLabel *Label5;
    QComboBox *ComboBox3;
    QLabel *Label6;
    QComboBox *ComboBox4;
    QPushButton *Button1;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox2;
    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;
};

inline QPointer<TForm25> Form25;
