// Weekend carry-over: the list of animals that stay in the pens over the weekend, for printing.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Only a mouse click in the pending list chooses a delivery; the keyboard changes nothing on the form.
class TForm30 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);

    void DBGrid1CellClick(); // the remaining count of the clicked delivery
    void BitBtn1Click();     // "Rögzít": adds the line as the fields stand
    void Button1Click();     // "Töröl": empties the list for every workstation
    void Button2Click();     // "Nyomtat": the list ("hetvege.lrf")

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void loadList();
    void clearFields();

    QGroupBox *GroupBox1;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit9;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit6;
    QLabel *Label2;
    QLineEdit *Edit1;
    QLabel *Label1;
    QLineEdit *Edit2;
    LabeledEdit *LabeledEdit4;
    QPushButton *BitBtn1;
    QPushButton *Button1;
    QPushButton *Button2;
    QGroupBox *GroupBox2;
    DataGrid *DBGrid2;
    DataGrid *DBGrid1;
};

inline QPointer<TForm30> Form30;
