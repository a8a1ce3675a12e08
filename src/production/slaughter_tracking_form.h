// Slaughter handover tracking: what became of a delivery, batch by batch, and its printed sheet.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QGroupBox;
class QLabel;
class QPushButton;

class TForm17 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm17(QWidget *parent = nullptr);

    // Choosing a delivery, with the mouse or the keyboard alike: its batches and both totals.
    void DBGrid1CellClick();
    void BitBtn3Click(); // "Keres" by the delivery's identifier, exact
    void BitBtn2Click(); // "Keres" by the day the typed text starts
    void BitBtn4Click(); // "Töröl": every delivery again, searches and totals cleared
    void BitBtn1Click(); // "Nyomtat": the last chosen delivery's sheet ("vagas.lrf")

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    QGroupBox *GroupBox1;
    DataGrid *DBGrid2;
    QGroupBox *GroupBox2;
    LabeledEdit *LabeledEdit1;
    QPushButton *BitBtn3;
    QGroupBox *GroupBox3;
    LabeledEdit *LabeledEdit2;
    QLabel *Label5;
    QPushButton *BitBtn2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label2;
    QLabel *Label1;
    QPushButton *BitBtn4;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;

    // The chosen delivery's arrival day, pens and count, for the printed sheet.
    QString m_arrival;
    QString m_pens;
    QString m_delivered;
};

inline QPointer<TForm17> Form17;
