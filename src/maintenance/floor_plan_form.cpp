/*
 * Shows open faults twice, as red lamps on a plan and as rows of a grid, both fed by the same
 * query. fullRefresh, started by a one-second countdown or a button, turns the stations green,
 * reloads the grid and then reddens the stations it lists; FormActivate and reloadOpenFaults do
 * smaller parts of that. Clicks on plan or grid pass a station or a fault to Form50 or Form51,
 * which are adopted before being shown and must be released before this window is destroyed.
 * m_refreshing keeps fullRefresh, FormActivate and the timer tick from running inside one another.
 */
#include "maintenance/floor_plan_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "maintenance/fault_completion_form.h"
#include "maintenance/fault_entry_form.h"
#include "maintenance/floor_plan.h"
#include "maintenance/icon_files.h"
#include "maintenance/maintenance_data.h"
#include "maintenance/station_widgets.h"
#include "printing/reports.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshSeconds = 300;

} // namespace

// build() is called here because virtual calls made while a base class is still being constructed
// would not reach the overrides below.
TForm49::TForm49(QWidget *parent) : FormBase({.name = "Form49", .size = {1480, 860}}, parent) { build(); }

// Covers a window destroyed without done(). Timer1 is a child and is deleted only after this body,
// so releaseWindows can still use it.
TForm49::~TForm49() { releaseWindows(); }

// Must run before buildLayout and connectHandlers: the widget pointers have no initial value and
// get one only here.
void TForm49::buildControls()
{
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Image3 = new FloorPlan(Panel2);

    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Jelmagyarázat"), Panel2);
    bgraLedEx1 = new StatusLamp(QStringLiteral("bgraLedEx1"), GroupBox1);
    bgraLedEx2 = new StatusLamp(QStringLiteral("bgraLedEx2"), GroupBox1);
    // bgraLedEx1 keeps the InOrder state its constructor sets. Refreshes reach only the plan's own
    // lamps, so these two stay as samples.
    bgraLedEx2->setState(StatusLamp::State::OpenFault);
    GroupBox4 = namedGroup(QStringLiteral("GroupBox4"), QStringLiteral(" Frissítés "), GroupBox1);
    Label5 = namedLabel(QStringLiteral("Label5"), QString(), GroupBox4);
    Label5->setMinimumWidth(90);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Frissít"), GroupBox4);

    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"),
                           QStringLiteral(" Elkészült javítások a következő intervallumban "), this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox3);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), GroupBox3);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Nyomtat"), GroupBox3);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Hibalista nyomtatása"), this);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Nyitott eszközhibák "), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), GroupBox2->title().trimmed(), GroupBox2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
}

void TForm49::buildLayout()
{
    auto *legend = new QGridLayout(GroupBox1);
    legend->addWidget(bgraLedEx1, 0, 0);
    legend->addWidget(new QLabel(StatusLamp::legend(StatusLamp::State::InOrder), GroupBox1), 0, 1);
    legend->addWidget(bgraLedEx2, 1, 0);
    legend->addWidget(new QLabel(StatusLamp::legend(StatusLamp::State::OpenFault), GroupBox1), 1, 1);
    legend->setColumnStretch(2, 1);
    legend->addWidget(GroupBox4, 0, 3, 2, 1);
    auto *refresh = new QHBoxLayout(GroupBox4);
    refresh->addWidget(Label5);
    refresh->addWidget(Button1);

    auto *left = new QVBoxLayout(Panel2);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Image3);
    left->addWidget(GroupBox1);
    left->addStretch(1);

    auto *interval = new QGridLayout(GroupBox3);
    interval->addWidget(captionLabel(QStringLiteral("Label1"), QStringLiteral("Kezdő:"), DateTimePicker1, GroupBox3), 0,
                        0);
    interval->addWidget(DateTimePicker1, 0, 1);
    interval->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Vég:"), DateTimePicker2, GroupBox3), 1,
                        0);
    interval->addWidget(DateTimePicker2, 1, 1);
    interval->addWidget(BitBtn2, 0, 2, 2, 1);
    interval->setColumnStretch(3, 1);
    (new QVBoxLayout(GroupBox2))->addWidget(DBGrid1);

    auto *right = new QVBoxLayout;
    right->addWidget(GroupBox3);
    right->addWidget(BitBtn1, 0, Qt::AlignLeft);
    right->addWidget(GroupBox2, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Panel2);
    layout->addLayout(right, 1);
}

void TForm49::connectHandlers()
{
    guardedConnect(Image3, &FloorPlan::stationClicked, this, &TForm49::stationClick);
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm49::DBGrid1CellClick);
    guardedConnect(Timer1, &QTimer::timeout, this, &TForm49::Timer1Timer);
    connectClicks(
        this,
        {{Button1, &TForm49::Button1Click}, {BitBtn1, &TForm49::BitBtn1Click}, {BitBtn2, &TForm49::BitBtn2Click}});
    guardedConnect(this, &FormBase::userActivated, this, &TForm49::FormActivate);
    // The entry and completion forms are made at start-up, before this one.
    if (Form50)
        guardedConnect(Form50.data(), &TForm50::faultViewOpening, this, [this] {
            if (Form51)
                adopt(Form51);
        });
    if (Form51) {
        guardedConnect(Form51.data(), &TForm51::stationShown, this, &TForm49::showMarker);
        guardedConnect(Form51.data(), &TForm51::faultCompleted, this, &TForm49::reloadOpenFaults);
    }
}

// The countdown starts at 0: the first tick, a second after opening, refreshes the whole plan.
void TForm49::FormCreate() { Timer1->start(); }

void TForm49::setStationState(const Stations::Station &station, bool openFault, IconFiles &icons)
{
    Image3->lamp(station)->setState(openFault ? StatusLamp::State::OpenFault : StatusLamp::State::InOrder);
    const QString file = QString::fromLatin1(openFault ? Stations::kOpenFaultIcon : Stations::kInOrderIcon);
    Image3->icon(station)->setIcon(file, icons.get(file));
}

// Exact codes only: a fault stored as "xa" or "3b" lights no lamp.
void TForm49::markOpenFaults(IconFiles &icons)
{
    const TextTableModel *rows = DBGrid1->rows();
    const int kod = rows->columnIndex(QStringLiteral("kod"));
    // A code that matches no station is skipped, and a station with several open faults is just
    // set red again. Nothing is turned green here, so callers that need that do it first.
    for (int row = 0; row < rows->rowCount(); ++row)
        if (const Stations::Station *station = Stations::byCode(rows->value(row, kod)))
            setStationState(*station, true, icons);
}

void TForm49::reloadOpenFaults()
{
    // A lamp that is already red stays red even if its fault has left the list; FormActivate or
    // fullRefresh turns it back.
    DBGrid1->loadAndFit(MaintenanceData::openFaults());
    IconFiles icons;
    markOpenFaults(icons);
}

// A refresh the countdown starts says so while it runs; a failing one leaves the countdown stopped until
// "Frissít".
void TForm49::fullRefresh(bool fromCountdown)
{
    if (m_refreshing)
        return;
    // The guard clears the flag on a throw too; otherwise one failed query would block all later
    // refreshes.
    m_refreshing = true;
    const auto done = qScopeGuard([this] { m_refreshing = false; });
    Timer1->stop();
    if (fromCountdown) {
        Label5->setText(QStringLiteral("Frissítés"));
        // Paints at once: the file reads and the query below hold up the event loop, so an
        // ordinary update would show only after they are done.
        Label5->repaint();
    }
    IconFiles icons;
    // Green first, red afterwards, because markOpenFaults only sets faults. This also replaces a
    // marker icon left by showMarker.
    for (const Stations::Station &station : Stations::all())
        setStationState(station, false, icons);
    DBGrid1->loadAndFit(MaintenanceData::openFaults());
    markOpenFaults(icons);
    Label5->setText(QString::number(kRefreshSeconds));
    Timer1->setInterval(1000);
    m_countdown = kRefreshSeconds;
    Timer1->start();
}

// Only the station last opened for completion turns back; a fault completed on another workstation keeps
// its lamp red until the next full refresh.
void TForm49::FormActivate()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    const auto done = qScopeGuard([this] { m_refreshing = false; });
    IconFiles icons;
    // Turned back before the reload, so that markOpenFaults can redden it again if another fault
    // is still open there. With no station marked yet, byCode finds nothing and this step is
    // skipped.
    if (const Stations::Station *station = Stations::byCode(m_markedStation))
        setStationState(*station, false, icons);
    DBGrid1->loadAndFit(MaintenanceData::openFaults());
    markOpenFaults(icons);
    // Each activation puts both ends of the print interval back to today, dropping dates chosen
    // earlier.
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
}

// Shows the count, then lowers it, and refreshes once it falls below zero. After a refresh sets
// 300, the first tick shows "300 mp" and leaves 299; the 301st shows "0 mp", leaves -1 and starts
// the next refresh.
void TForm49::Timer1Timer()
{
    if (m_refreshing)
        return;
    Label5->setText(QStringLiteral("%1 mp").arg(m_countdown));
    --m_countdown;
    if (m_countdown < 0)
        fullRefresh(true);
}

void TForm49::Button1Click() { fullRefresh(false); }

void TForm49::showMarker(const QString &code)
{
    // Stored before the marker test, so that FormActivate can turn back a station without a marker
    // as well. Code "2" has none: it is remembered but its icon stays, while "1" gets Left.ico.
    m_markedStation = code;
    const Stations::Station *station = Stations::byCode(code);
    if (!station || !station->marker)
        return;
    const QString file = QString::fromLatin1(station->marker);
    IconFiles icons;
    Image3->icon(*station)->setIcon(file, icons.get(file));
}

void TForm49::stationClick(const Stations::Station *station)
{
    if (!Form50)
        return;
    // Adopted before it is shown: this window is modal, and Qt blocks input to windows that are
    // not children of the modal one.
    adopt(Form50);
    Form50->setStation(QString::fromUtf8(station->code), QString::fromUtf8(station->name));
    Form50->showModeless();
}

void TForm49::DBGrid1CellClick()
{
    if (!Form51 || DBGrid1->currentRowIndex() < 0)
        return;
    adopt(Form51);
    Form51->showFault(*DBGrid1, TForm51::Mode::Complete);
    Form51->showModeless();
}

// Prints the rows the grid holds now, without a new query, so the list is as old as the last
// reload.
void TForm49::BitBtn1Click() { Reports::preview(this, QStringLiteral("karbantartohibalista.lrf"), DBGrid1->rows()); }

void TForm49::BitBtn2Click()
{
    // The same two texts limit the query and go to the report as its parameters, so the printed
    // interval matches the rows.
    const QString from = TextValues::dbDate(DateTimePicker1->date());
    const QString to = TextValues::dbDate(DateTimePicker2->date());
    Sql completed = MaintenanceData::completedBetween(from, to);
    Reports::preview(this, QStringLiteral("karbantartoelvegzett.lrf"), ReportRows(completed),
                     {{QStringLiteral("kezdo"), from}, {QStringLiteral("veg"), to}});
}

// The entry and completion forms outlive this window: hidden and let go before it is freed.
void TForm49::releaseWindows()
{
    // Qt deletes children with their parent, and Form50 and Form51 are made only at start-up, so
    // one left here would be gone for the run. A second call finds no window with this parent and
    // changes nothing.
    Timer1->stop();
    for (QWidget *window : {static_cast<QWidget *>(Form50.data()), static_cast<QWidget *>(Form51.data())}) {
        if (!window || window->parentWidget() != this)
            continue;
        // setParent without flags would reset the window flags, so the current ones are carried
        // over.
        const Qt::WindowFlags flags = window->windowFlags();
        window->hide();
        window->setParent(nullptr, flags);
    }
}

void TForm49::done(int result)
{
    releaseWindows();
    FormBase::done(result);
}
