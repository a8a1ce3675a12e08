// The washing certificate: the disinfection of a livestock truck certified in four languages and printed
// for the driver.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TForm14 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm14(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Nyomtat"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QDateEdit *DateTimePicker1;
    QCheckBox *CheckBox1;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    QLabel *Label2;
    QLabel *Label3;
    QSpinBox *SpinEdit1;
    QPushButton *BitBtn1;
};

inline QPointer<TForm14> Form14;
