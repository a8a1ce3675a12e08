// Fault entry ("Hibabejelentő"): a fault reported for the station clicked on the floor plan, with an
// optional notice mail, and the station's history.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Made at start-up and kept for the run; shown, not modally, by a station click on the floor plan.
class TForm50 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm50(QWidget *parent = nullptr);

    // The clicked station: code and name, the place list for "Egyéb->" only, today's date, the first
    // description and the station's history.
    void setStation(const QString &code, const QString &name);

    void CheckBox1Change();  // the recipient only while "Email küldés" is ticked
    void Button1Click();     // "Rögzít": the notice first where asked for, the fault after a sent one
    void DBGrid1CellClick(); // the clicked fault, read only, in the completion form
    void BitBtn1Click();     // "Lista nyomtatása": the station's history

signals:
    // The completion form is about to show a fault of the history: the floor plan adopts it.
    void faultViewOpening();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    void showToday();
    void loadHistory();

    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    QLabel *Label1;
    QComboBox *ComboBox1;
    QComboBox *ComboBox3;
    QLabel *Label2;
    QLineEdit *Edit1;
    QDateEdit *DateTimePicker1;
    QCheckBox *CheckBox1;
    QComboBox *ComboBox2;
    QPushButton *Button1;
    QGroupBox *GroupBox1;
    DataGrid *DBGrid1;
    QPushButton *BitBtn1;
    QPlainTextEdit *Memo1;
};

inline QPointer<TForm50> Form50;
