// Slaughter lists: a day's, a month's or a year's handovers, item by item or summed, printed and saved.
#pragma once

#include "forms/form_base.h"
#include "production/slaughter_lists_data.h"

#include <QPointer>

class DataGrid;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm18 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Keres": the day's batches
    void BitBtn2Click(); // "Keres": the month's batches, or its sums per day
    void BitBtn3Click(); // "Keres": the year's batches, or its sums per month
    void Button1Click(); // "Keres": the year's sums per day

    // "Nyomtat" of each group: the template follows the group's check box as it is now, then the button
    // goes away until the next search.
    void BitBtn4Click(); // "orvosinapivagas.lrf" or "napivagas.lrf"
    void BitBtn5Click(); // "haviosszvagas.lrf" or "havitetelesvagas.lrf"
    void BitBtn6Click(); // "evesosszvagas.lrf" or "evesteteles.lrf"
    void Button2Click(); // "evesnaponta.lrf"

    // "XLS mentés": the list on screen, of whichever kind, to an XLS file.
    void SpeedButton1Click();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    // Shows the list and the period's total; only the searched group's "Nyomtat" is shown, so one group
    // never prints another group's rows.
    void search(SlaughterListsData::List list, const QString &pattern, QPushButton *print);
    void printList(const QString &templateName, QPushButton *print);

    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QDateEdit *DateTimePicker1;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn4;
    QGroupBox *GroupBox3;
    QLineEdit *MaskEdit1;
    QCheckBox *CheckBox2;
    QPushButton *BitBtn2;
    QPushButton *BitBtn5;
    QGroupBox *GroupBox4;
    QComboBox *ComboBox1;
    QCheckBox *CheckBox3;
    QPushButton *BitBtn3;
    QPushButton *BitBtn6;
    QGroupBox *GroupBox6;
    QComboBox *ComboBox2;
    QPushButton *Button1;
    QPushButton *Button2;
    QGroupBox *GroupBox5;
    QLabel *Label1;
    QPushButton *SpeedButton1;
    QFileDialog *SaveDialog1;
    DataGrid *DBGrid1;
};

inline QPointer<TForm18> Form18;
