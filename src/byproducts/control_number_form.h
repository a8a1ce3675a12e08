// The control-number sheet: the EKÁER number of a road transport printed where the pre-printed sheet has
// room for it. No control of the control panel opens it.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TForm8 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Nyomtat"
    void BitBtn2Click(); // the form as it starts

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void resetPosition();

    LabeledEdit *LabeledEdit1;
    QLabel *Label1;
    QSpinBox *SpinEdit1;
    QCheckBox *CheckBox1;
    QGroupBox *GroupBox1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};

inline QPointer<TForm8> Form8;
