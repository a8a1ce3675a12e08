// Stunner check log: records the regular tests of the stunning equipment, shows the log, prints a range.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class LabeledEdit;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The voltage and current are proposed (the equipment's usual readings) when the form opens and after each
// record; the checker overwrites them with what the meter shows, and coming back from another window keeps
// what was typed.
class TForm56 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm56(QWidget *parent = nullptr);

    void FormActivate(); // the log read again
    void BitBtn2Click(); // "Rögzít"
    void BitBtn1Click(); // "Nyomtat": the checks of the range ("kabito.lrf")

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void proposeReadings();
    void loadLog();

    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;
    QGroupBox *GroupBox1;
    QLabel *Label6;
    QDateEdit *DateTimePicker1;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    QLabel *Label1;
    QComboBox *ComboBox1;
    QLabel *Label2;
    QComboBox *ComboBox2;
    QPushButton *BitBtn2;
    QGroupBox *GroupBox2;
    QLabel *Label3;
    QLineEdit *Edit1;
    QLabel *Label4;
    QLineEdit *Edit2;
    QLabel *Label5;
    QPushButton *BitBtn1;
};

inline QPointer<TForm56> Form56;
