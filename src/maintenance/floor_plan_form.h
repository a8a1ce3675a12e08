// The maintenance log ("Karbantartási napló"): the floor plan with a status lamp per station, the open
// faults, the prints of open and completed faults, and a refresh every five minutes.
#pragma once

#include "forms/form_base.h"
#include "maintenance/stations.h"

#include <QPointer>

class DataGrid;
class FloorPlan;
class IconFiles;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class StatusLamp;

// Made per press of the ribbon button and shown modally. The entry and completion forms it opens live for
// the run: it adopts them while it is open and lets them go before it is freed.
class TForm49 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm49(QWidget *parent = nullptr);
    ~TForm49() override;

    void stationClick(const Stations::Station *station); // the fault entry form for the station
    void DBGrid1CellClick();                             // the completion form for the clicked fault
    void Timer1Timer();                                  // one tick of the countdown
    void Button1Click();                                 // "Frissít": full refresh
    void BitBtn1Click();                                 // "Hibalista nyomtatása"
    void BitBtn2Click();                                 // "Nyomtat": faults completed in the interval

    // The open faults read again and their stations marked red (after a completion).
    void reloadOpenFaults();
    // The marker icon of the station whose fault the completion form shows; nothing for stations without one.
    void showMarker(const QString &code);

    FloorPlan *plan() const { return Image3; }

    void done(int result) override;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    void fullRefresh(bool fromCountdown);
    void markOpenFaults(IconFiles &icons);
    void setStationState(const Stations::Station &station, bool openFault, IconFiles &icons);
    void releaseWindows();

    QWidget *Panel2;
    FloorPlan *Image3;
    QGroupBox *GroupBox1;
    StatusLamp *bgraLedEx1;
    StatusLamp *bgraLedEx2;
    QGroupBox *GroupBox4;
    QLabel *Label5;
    QPushButton *Button1;
    QGroupBox *GroupBox3;
    QDateEdit *DateTimePicker1;
    QDateEdit *DateTimePicker2;
    QPushButton *BitBtn2;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox2;
    DataGrid *DBGrid1;
    QTimer *Timer1;

    int m_countdown = 0;
    bool m_refreshing = false;
    QString m_markedStation; // the station whose fault the completion form shows
};

inline QPointer<TForm49> Form49;
