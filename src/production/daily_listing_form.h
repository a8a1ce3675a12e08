// Daily slaughter listing: the list of animals to slaughter, line by line from the pending deliveries.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTimer;

class TForm24 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);

    void Timer1Timer();      // one second of the countdown; the pending list reloads after 121 ticks
    void Button1Click();     // "Frissít...": reload now and restart the countdown
    void DBGrid1CellClick(); // choosing a delivery, with the mouse or the keyboard alike
    void BitBtn2Click();     // "Rögzít" (and Enter in "Kiadható: "): adds the line to the list
    void BitBtn3Click();     // "Törlés": empties the list for every workstation
    void BitBtn1Click();     // "Nyomtat": "kobzas.lrf", or "ukobzas.lrf" for a list of no animals

    int countdown() const { return m_countdown; }

protected:
    void done(int result) override;

private:
    void buildControls() override;
    void buildListControls();
    void buildLayout() override;
    QLayout *listLayout();
    void connectHandlers() override;
    void FormCreate() override;
    void loadPending();
    // The list as the database holds it, and its total in "db összesen." (the sum of the lines shown).
    void loadList();
    void restartCountdown();
    // "Kiadható: " and "Rögzít" together.
    void enableEntry(bool on);

    QGroupBox *GroupBox1;
    DataGrid *DBGrid2;
    QLabel *Label7;
    QLabel *Label8;
    QPushButton *Button1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label2;
    QLabel *Label1;
    QLabel *Label5;
    QLineEdit *Edit5;
    QPushButton *BitBtn2;
    DataGrid *DBGrid1;
    QDateEdit *DateTimePicker1;
    QPushButton *BitBtn3;
    DataGrid *DBGrid3;
    QLineEdit *Edit8;
    QLabel *Label6;
    QPushButton *BitBtn1;
    QTimer *Timer1;

    // The chosen delivery, as the pending list showed it.
    struct Chosen
    {
        QString sorszIntra;
        QString tenyeszet;
        QString cim;
        QString bervagas;
        QString kod;
        qint64 delivered = 0;
        qint64 handedOver = 0;
    } m_chosen;

    int m_countdown = 120;
    QString m_refreshFailure; // said beside the countdown while the last automatic refresh failed
};

inline QPointer<TForm24> Form24;
