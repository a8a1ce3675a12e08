// The quick entry of a shipment to rendering: day, category and weight into omnir.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QComboBox;
class QDateEdit;
class QPushButton;

class TForm48 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm48(QWidget *parent = nullptr);

    void Button1Click(); // "Mentés"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    QDateEdit *DateTimePicker1;
    QComboBox *ComboBox1;
    LabeledEdit *LabeledEdit1;
    QPushButton *Button1;
};

inline QPointer<TForm48> Form48;
