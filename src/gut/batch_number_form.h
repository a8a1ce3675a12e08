// The gut batch-number form: issues the number of a new container (own or bought-in), lists every batch,
// opens a batch's traceability and the workers form.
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

class TForm42 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm42(QWidget *parent = nullptr);
    ~TForm42() override;

    // "Rögzít": issues the batch.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void ComboBox3Change();
    void DBGrid1DblClick();

    // The workers' lookup read again (a worker added or removed in the workers form), nothing chosen.
    void reloadWorkers();

    // The counter as this form last read it: the number it offers.
    QString rememberedCounter() const { return m_remembered; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls() override;
    void buildOutsideControls();
    void buildWorkerControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    void reloadBatches();
    void showOutsideControls(bool shown);
    QString dateText() const;

    LabeledEdit *LabeledEdit1;
    QDateEdit *DateTimePicker1;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QLabel *Label6, *Label7, *Label8, *Label9, *Label4;
    QLineEdit *Edit2, *Edit3, *MaskEdit1, *MaskEdit2;
    QComboBox *DBLookupComboBox1;
    QPushButton *BitBtn2, *BitBtn4, *BitBtn3, *BitBtn1;
    QLineEdit *Edit1;
    QGroupBox *GroupBox1;
    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;

    QString m_remembered;     // the counter as read at creation and after each issue
    bool m_activated = false; // the first activation belongs to the opening, whose list is already read
    // The workers form, made at start-up, tells this one of a worker added or removed.
    QMetaObject::Connection m_workersChanged;
};

inline QPointer<TForm42> Form42;
