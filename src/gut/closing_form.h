// The gut closing form: closes a full container and prints its label with the QR code, records the shipping
// of closed containers and prints the list of closed batches of one content.
#pragma once

#include "forms/form_base.h"
#include "gut/batch_label.h"

#include <QDate>
#include <QPointer>

class DataGrid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm44 : public FormBase
{
    Q_OBJECT
public:
    // today: the day the form opens on (the closing and shipping dates, the consumable-until date a year on).
    explicit TForm44(QWidget *parent = nullptr, QDate today = QDate::currentDate());

    void DBGrid1CellClick();
    void DBGrid2CellClick();
    // "Lezár és nyomtat"
    void BitBtn2Click();
    // "Rögzít" (shipping)
    void BitBtn1Click();
    // "Nyomtatás" (list by content)
    void BitBtn3Click();

private:
    void buildControls() override;
    void buildClosingControls();
    void buildShippingControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void reloadOpenBatches();
    void reloadClosedBatches();
    void loadLookups();
    void printLabel(const BatchLabel &label);

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    DataGrid *DBGrid1;
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QLineEdit *Edit1;
    QPushButton *BitBtn2;
    QWidget *Panel2;
    QLabel *BarcodeQR1;
    DataGrid *DBGrid2;
    QDateEdit *DateTimePicker3;
    QComboBox *DBLookupComboBox2;
    QPushButton *BitBtn1;
    QComboBox *DBLookupComboBox1;
    QPushButton *BitBtn3;

    QDate m_today;
    BatchLabel m_open;    // the open batch clicked last: sorszam, kdatum, tartalom, tarolo
    QString m_closedByMe; // the batch this form closed last, which it may close again until shipped
    QString m_closed;     // the closed batch clicked last
};

inline QPointer<TForm44> Form44;
