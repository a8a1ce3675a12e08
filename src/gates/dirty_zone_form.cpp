/*
 * One entry form behind two classes, with a Twin choosing the zone and three differences in
 * behaviour. The upper grid lists deliveries, optionally filtered by day; a click on one copies it
 * into the entry fields, where it can be completed with minutes and a departure time. "Rögzít"
 * checks the day, stores the entry through GateData::recordZoneEntry and reloads the lower grid,
 * the zone's log. Both grids load in the background with their own copy of the zone.
 */
#include "gates/dirty_zone_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "forms/radio_group.h"
#include "forms/reader_lane.h"
#include "gates/gate_times.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// A database day that cannot be parsed is shown unchanged rather than as an empty field, so the
// user sees what the delivery holds; Button2Click checks the field again before storing.
QString shownDay(const QString &dbDay)
{
    const QDate day = TextValues::fromDbDate(dbDay);
    return day.isValid() ? TextValues::shortDate(day) : dbDay;
}

// A day typed or shown in the day field: the short date format, or "YYYY-MM-DD".
QDate typedDay(const QString &text)
{
    // The short format goes first because shownDay() fills the field with it; only a text that
    // fails there is tried as a database day.
    const QDate shortDay = TextValues::fromShortDate(text.trimmed());
    return shortDay.isValid() ? shortDay : TextValues::fromDbDate(text.trimmed());
}

// The form keeps a reference to the Twin, and the Twin one to its zone, so both must outlive every
// form. Function-local statics do, and they are created at first use, before the base constructor
// needs them. The three switches follow the field order of Twin: minute copied on change, choice
// cleared at once, Enter on the form.
const DirtyZoneForm::Twin &domesticTwin()
{
    static const DirtyZoneForm::Twin twin{"Form26", GateData::domesticZone(), true, true, false};
    return twin;
}

const DirtyZoneForm::Twin &foreignTwin()
{
    static const DirtyZoneForm::Twin twin{"Form28", GateData::foreignZone(), false, false, true};
    return twin;
}

} // namespace

// The two classes add no behaviour of their own; whatever distinguishes them goes through the Twin
// passed here.
TForm26::TForm26(QWidget *parent) : DirtyZoneForm(domesticTwin(), parent) {}

TForm28::TForm28(QWidget *parent) : DirtyZoneForm(foreignTwin(), parent) {}

// While this constructor runs the object is not yet a TForm26 or TForm28, so build() could not
// reach an override placed in those classes. The base is initialised from the parameter because
// m_twin is set only after it, yet before build(), whose connectHandlers() reads it.
DirtyZoneForm::DirtyZoneForm(const Twin &twin, QWidget *parent)
    : FormBase({.name = twin.name, .titlePanel = "Panel2", .size = {1180, 820}, .options = OnTop}, parent), m_twin(twin)
{
    build();
}

void DirtyZoneForm::FormCreate()
{
    // The zone is captured by value, so the background query needs neither the form nor its
    // members.
    DBGrid1->loadInBackground([zone = m_twin.zone](QSqlDatabase db) { return GateData::zoneDeliveries(zone, db); });
    loadLog();
}

void DirtyZoneForm::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Összes beérkezés: "), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Beérkezések"), GroupBox1);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Szűrés dátumra:  "), GroupBox1,
                                   LabeledEdit::Caption::Left);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Mehet"), GroupBox1);
    Label5 = hintLabel(QStringLiteral("Label5"), QStringLiteral("Pl: ÉÉÉÉ vagy ÉÉÉÉ-HH vagy ÉÉÉÉ-HH-NN"), GroupBox1);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Belföldi beérkezések:  "), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Belépések"), GroupBox2);
    // Each of the two lists reads on a lane of its own, so the log does not wait behind the deliveries.
    DBGrid2->setReaderLane(std::make_shared<ReaderLane>(QStringLiteral("DirtyZoneLog")));
    buildEntryControls();
}

// These controls have the form itself as parent, not a group box, since their grid stands between
// the two groups as a row of its own.
void DirtyZoneForm::buildEntryControls()
{
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Beérkezés dátuma: "), this);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Tenyésztő: "), this);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Helység: "), this);
    LabeledEdit5 = new LabeledEdit(QStringLiteral("LabeledEdit5"), QStringLiteral("Rendszám: "), this);
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Óra:"), this);
    // A starting hour for entries typed without choosing a delivery; a clicked delivery with a
    // readable hour replaces it.
    LabeledEdit6->setText(QStringLiteral("00"));
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Db:"), this);
    // Breeder and count are only displayed from the chosen delivery: recordZoneEntry takes
    // neither, so typing here would have no effect on the log.
    for (LabeledEdit *shownOnly : {LabeledEdit3, LabeledEdit7})
        shownOnly->setReadOnly(true);
    ComboBox1 = GateTimes::minuteList(QStringLiteral("ComboBox1"), this, true);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Perc:"), ComboBox1, this);
    RadioGroup1 = GateTimes::timeSpentGroup(this);
    Label2 = namedLabel(QStringLiteral("Label2"), QStringLiteral("Távozás:"), this);
    ComboBox2 = GateTimes::hourList(QStringLiteral("ComboBox2"), this, true);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Óra:"), ComboBox2, this);
    ComboBox2->setAccessibleName(QStringLiteral("Távozás óra"));
    ComboBox3 = GateTimes::minuteList(QStringLiteral("ComboBox3"), this, true);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("Perc:"), ComboBox3, this);
    ComboBox3->setAccessibleName(QStringLiteral("Távozás perc"));
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Rögzít"), this);
    Button2->setMinimumSize(140, 44);
}

// A LabeledEdit is placed through its block(), which is what the layouts take in place of the edit
// itself. The inner layouts are created without a parent and get their owner when they are added
// to an outer one.
void DirtyZoneForm::buildLayout()
{
    auto *filter = new QHBoxLayout;
    filter->addWidget(LabeledEdit1->block());
    filter->addWidget(Button1);
    filter->addWidget(Label5);
    filter->addStretch(1);
    auto *deliveries = new QVBoxLayout(GroupBox1);
    deliveries->addWidget(DBGrid1, 1);
    deliveries->addLayout(filter);

    auto *entry = new QGridLayout;
    entry->addWidget(LabeledEdit2->block(), 0, 0);
    entry->addWidget(LabeledEdit3->block(), 0, 1, 1, 2);
    entry->addWidget(LabeledEdit4->block(), 0, 3, 1, 2);
    entry->addWidget(LabeledEdit5->block(), 0, 5);
    entry->addWidget(LabeledEdit7->block(), 0, 6);
    entry->addWidget(LabeledEdit6->block(), 1, 0);
    auto *minute = new QVBoxLayout;
    minute->setSpacing(2);
    minute->addWidget(Label1);
    minute->addWidget(ComboBox1);
    entry->addLayout(minute, 1, 1);
    entry->addWidget(RadioGroup1, 1, 2, 2, 2);
    auto *departure = new QGridLayout;
    departure->addWidget(Label2, 0, 0, 1, 2);
    departure->addWidget(Label3, 1, 0);
    departure->addWidget(ComboBox2, 2, 0);
    departure->addWidget(Label4, 1, 1);
    departure->addWidget(ComboBox3, 2, 1);
    entry->addLayout(departure, 1, 4, 2, 2);
    entry->addWidget(Button2, 1, 6, 2, 1, Qt::AlignVCenter);
    entry->setColumnStretch(1, 1);
    entry->setColumnStretch(3, 1);
    entry->setColumnStretch(5, 1);

    auto *log = new QVBoxLayout(GroupBox2);
    log->addWidget(DBGrid2);

    stackRows({{GroupBox1, 3}, {entry}, {GroupBox2, 2}});
}

void DirtyZoneForm::connectHandlers()
{
    connectClicks(this, {{Button1, &DirtyZoneForm::Button1Click}, {Button2, &DirtyZoneForm::Button2Click}});
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &DirtyZoneForm::DBGrid1CellClick);
    guardedConnect(RadioGroup1, &RadioGroup::itemClicked, this, &DirtyZoneForm::RadioGroup1Click);
    // Without this connection the departure minute follows the arrival only at a click in
    // RadioGroup1, which copies it for both twins.
    if (m_twin.copyMinuteOnChange)
        guardedConnect(ComboBox1, &QComboBox::currentTextChanged, this, &DirtyZoneForm::ComboBox1Change);
}

void DirtyZoneForm::loadLog()
{
    DBGrid2->loadInBackground([zone = m_twin.zone](QSqlDatabase db) { return GateData::zoneLog(zone, db); });
}

void DirtyZoneForm::Button1Click()
{
    // The filter text is read now and carried by value, so later typing does not affect a running
    // query. "2024-05" lists the deliveries of that May, and an empty field lists the zone's
    // deliveries again.
    DBGrid1->loadInBackground([zone = m_twin.zone, day = LabeledEdit1->text()](QSqlDatabase db) {
        return GateData::zoneDeliveriesOfDay(zone, day, db);
    });
}

void DirtyZoneForm::DBGrid1CellClick()
{
    // With no current row the entry fields keep their contents.
    if (DBGrid1->currentRowIndex() < 0)
        return;
    LabeledEdit2->setText(shownDay(DBGrid1->current(QStringLiteral("datum"))));
    // Only the hour is taken from the delivery; the minute list is left for the user. An hour that
    // twoDigitHour cannot give leaves the field as it was.
    if (const auto hour = GateTimes::twoDigitHour(DBGrid1->current(QStringLiteral("ora"))))
        LabeledEdit6->setText(*hour);
    // The names are columns of the delivery statements in GateData, so a column renamed there must
    // be renamed here. The address shown in LabeledEdit4 is what is later stored as helyseg.
    DBGrid1->showCurrentIn(
        {{LabeledEdit3, "tenyeszet"}, {LabeledEdit4, "cim"}, {LabeledEdit5, "rendszam"}, {LabeledEdit7, "db"}});
}

void DirtyZoneForm::RadioGroup1Click(int item)
{
    // Cleared first where the twin clears at once: a failing hour leaves no choice shown either.
    if (m_twin.clearChoiceAtOnce)
        RadioGroup1->setItemIndex(-1);
    // The choice arrives as a parameter, so clearing the group above does not lose it. With no
    // hour returned the departure hour stays, but the minute is still copied.
    if (const auto hour = GateTimes::departureHour(LabeledEdit6->text(), item))
        GateTimes::showHour(ComboBox2, *hour);
    ComboBox3->setCurrentText(ComboBox1->currentText());
}

// Copies by text, which finds its match because both minute lists are built alike.
void DirtyZoneForm::ComboBox1Change() { ComboBox3->setCurrentText(ComboBox1->currentText()); }

void DirtyZoneForm::Button2Click()
{
    const bool clearChoice = !m_twin.clearChoiceAtOnce;
    // The guard runs on every way out, including both early returns and an exception, so the
    // choice never survives a click on "Rögzít". The other twin has already cleared it in
    // RadioGroup1Click.
    const auto done = qScopeGuard([&] {
        if (clearChoice)
            RadioGroup1->setItemIndex(-1);
    });
    if (LabeledEdit2->text().isEmpty()) {
        MessageBox::show(this, QStringLiteral("Válassz beszállítást a lenti listából!"));
        return;
    }
    // Parsing and writing the day back through dbDate gives the log one format, whichever of the
    // two accepted ones stands in the field.
    const QDate day = typedDay(LabeledEdit2->text());
    if (!FieldCheck::require(LabeledEdit2, day.isValid(),
                             QStringLiteral("A „Beérkezés dátuma:” mezőben nem érvényes dátum áll! Nem történt "
                                            "rögzítés.")))
        return;
    // Place and plate are taken from the fields, not from the grid, so corrections made after
    // choosing a delivery are what gets stored.
    GateData::recordZoneEntry(m_twin.zone, TextValues::dbDate(day), LabeledEdit4->text(), LabeledEdit5->text(),
                              LabeledEdit6->text() + QLatin1Char(':') + ComboBox1->currentText(),
                              ComboBox2->currentText() + QLatin1Char(':') + ComboBox3->currentText());
    loadLog();
}

void DirtyZoneForm::keyPressEvent(QKeyEvent *event)
{
    // Only an Enter the form receives itself: one that a child ignored and passed up is not the form's.
    if (m_twin.enterOnForm && isEnter(event) && (!focusWidget() || focusWidget() == this)) {
        // No signal connection leads here, so the call is wrapped in Guard::run by hand. The
        // return keeps this Enter from FormBase as well.
        Guard::run(this, [this] { Button1Click(); });
        return;
    }
    FormBase::keyPressEvent(event);
}

// Fields and grids are emptied before FormBase handles the event, so this happens whatever it
// decides about the closing. The time lists and the time-spent choice are not touched.
void DirtyZoneForm::closeEvent(QCloseEvent *event)
{
    for (LabeledEdit *edit :
         {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6, LabeledEdit7})
        edit->clear();
    DBGrid1->clear();
    DBGrid2->clear();
    FormBase::closeEvent(event);
}
