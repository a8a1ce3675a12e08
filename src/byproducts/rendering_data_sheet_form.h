// The rendering data sheet ("OMNIR adatlap kitöltő"): the commercial document and the weighbridge ticket of a
// by-product shipment to rendering, each shipment recorded in omnir.
#pragma once

#include "byproducts/commercial_document_layout_form.h"
#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TForm5 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Adatlap": record, then print the commercial document
    void BitBtn2Click(); // "Mérlegjegy": print the weighbridge ticket
    void ComboBox1Change();
    void LabeledEdit12Change();

private:
    void buildControls() override;
    void buildShipmentControls();
    void buildPartyControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();

    RenderingShipment shipment() const;
    // Everything the commercial document prints, to know a reprint of the same shipment.
    QStringList printedFields() const;

    QDateEdit *DateTimePicker1;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    LabeledEdit *LabeledEdit4;
    LabeledEdit *LabeledEdit11;
    LabeledEdit *LabeledEdit12;
    LabeledEdit *LabeledEdit5;
    QComboBox *ComboBox2;
    LabeledEdit *LabeledEdit6;
    QGroupBox *GroupBox1;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    QGroupBox *GroupBox2;
    LabeledEdit *LabeledEdit7;
    LabeledEdit *LabeledEdit8;
    LabeledEdit *LabeledEdit9;
    LabeledEdit *LabeledEdit10;
    QFrame *Panel6;
    QCheckBox *CheckBox2;
    QLabel *Label8;
    QPushButton *BitBtn1;
    QSpinBox *SpinEdit1;
    QPushButton *BitBtn2;
    QSpinBox *SpinEdit3;
    QCheckBox *CheckBox1;
    QString m_legalPoint;
    // The fields of a shipment recorded whose document did not print; empty once it printed.
    QStringList m_recordedNotPrinted;
};

inline QPointer<TForm5> Form5;
