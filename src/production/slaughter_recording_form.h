// Slaughter recording: hands the animals of a pending delivery over to slaughter in numbered batches.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The daily count ("Napi darabszám") belongs to one opening of the form: every press of the ribbon button
// makes a new form that starts again at "0". The batches' serial numbers continue the slaughter day's
// numbering as the database holds it (Deliveries::recordBatch).
class TForm16 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm16(QWidget *parent = nullptr);

    // Choosing a delivery with the mouse: fields, counts, proposal, pens and the earlier batches.
    void DBGrid1CellClick();
    // Moving through the list with the keyboard (after the key moved the selection): fields, counts and
    // proposal only.
    void DBGrid1KeyUp();
    // "Rögzít": stores the batch and, when it completes the delivery, marks it fully slaughtered.
    void BitBtn1Click();

private:
    void buildControls() override;
    void buildEntryControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    QList<LabeledEdit *> deliveryFields() const; // the chosen delivery's read-only fields
    void loadPending();
    // "Rögzít", "Kiadható:" and "Szállás száma:" together.
    void enableEntry(bool on);
    // Steps shared by the mouse and the keyboard: the chosen row's fields and the counts.
    void showChosenDelivery();
    void showCounts();
    void showChangedCount(const QString &handedOver);
    void clearChosen(); // the chosen delivery's fields emptied

    QGroupBox *GroupBox1;
    QLabel *StaticText1;
    QDateEdit *DateTimePicker1;
    QWidget *Panel5;
    QLabel *Label4;
    QGroupBox *GroupBox2;
    QLabel *Label3;
    LabeledEdit *LabeledEdit5;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit7;
    LabeledEdit *LabeledEdit9;
    LabeledEdit *LabeledEdit6;
    QLabel *Label2;
    QLineEdit *Edit1;
    QLabel *Label1;
    QLineEdit *Edit2;
    LabeledEdit *LabeledEdit8;
    LabeledEdit *LabeledEdit4;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    DataGrid *DBGrid2;

    qint64 m_dailyCount = 0;
};

inline QPointer<TForm16> Form16;
