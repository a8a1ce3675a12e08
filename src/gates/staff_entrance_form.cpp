/*
 * Records staff visits and shows the log of them. FormCreate sets today's date, fills the name
 * list and starts reading the log; storing a visit reads the log again, and so does the navigator
 * through the callback given to gateLogPanel. New names come from TForm32, whose nameStored signal
 * refills the list. Arrival and departure are picked separately, and neither is worked out from
 * the other.
 */
#include "gates/staff_entrance_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "gates/gate_data.h"
#include "gates/gate_log_panel.h"
#include "gates/gate_lookup.h"
#include "gates/gate_times.h"
#include "gates/new_name_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TForm25::TForm25(QWidget *parent)
    : FormBase({.name = "Form25", .titlePanel = "Panel4", .size = {760, 680}, .options = OnTop}, parent)
{
    build();
}

void TForm25::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    // The names are read on the calling thread, while the log is read in the background and may
    // arrive after the form is already visible.
    loadNames();
    loadLog();
}

void TForm25::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Személyek érkezési adatai "), this);
    DBLookupComboBox1 = GateLookup::lookupList(QStringLiteral("DBLookupComboBox1"), GroupBox1);
    // captionLabel takes the control it captions, so each control here is created before its
    // label.
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Név: "), DBLookupComboBox1, GroupBox1);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1, QStringLiteral("yyyy-MM-dd"));
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Érkezés napja:"), DateTimePicker1, GroupBox1);
    ComboBox1 = GateTimes::hourList(QStringLiteral("ComboBox1"), GroupBox1, false);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Óra : perc"), ComboBox1, GroupBox1);
    ComboBox2 = GateTimes::minuteList(QStringLiteral("ComboBox2"), GroupBox1, false);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral(":"), ComboBox2, GroupBox1);
    // The caption is just ":", which tells a screen reader nothing, so the list gets a spoken name
    // of its own.
    ComboBox2->setAccessibleName(QStringLiteral("Érkezés perc"));
    ComboBox3 = GateTimes::hourList(QStringLiteral("ComboBox3"), GroupBox1, false);
    Label5 = captionLabel(QStringLiteral("Label5"), QStringLiteral("Távozás:  Óra : perc"), ComboBox3, GroupBox1);
    ComboBox4 = GateTimes::minuteList(QStringLiteral("ComboBox4"), GroupBox1, false);
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral(":"), ComboBox4, GroupBox1);
    ComboBox4->setAccessibleName(QStringLiteral("Távozás perc"));
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Rögzít"), GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Új név"), GroupBox1);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Eddigi adatok "), this);
    // The callback reaches DBGrid1 through this when it runs, so it can be handed over before
    // DBGrid1 is assigned on the next line.
    const GateLogPanel log = gateLogPanel(GroupBox2, QStringLiteral("tszemelyek"), [this] { loadLog(); });
    DBGrid1 = log.grid;
    DBNavigator1 = log.navigator;
}

void TForm25::buildLayout()
{
    auto *entry = new QGridLayout(GroupBox1);
    entry->addWidget(Label1, 0, 0);
    entry->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    entry->addWidget(Label2, 1, 0);
    entry->addWidget(DateTimePicker1, 1, 1, 1, 3);
    entry->addWidget(Label3, 2, 0);
    entry->addWidget(ComboBox1, 2, 1);
    entry->addWidget(Label4, 2, 2);
    entry->addWidget(ComboBox2, 2, 3);
    entry->addWidget(Label5, 3, 0);
    entry->addWidget(ComboBox3, 3, 1);
    entry->addWidget(Label6, 3, 2);
    entry->addWidget(ComboBox4, 3, 3);
    entry->addWidget(Button1, 0, 5, 2, 1);
    entry->addWidget(BitBtn1, 2, 5, 2, 1);
    // Column 4 holds no control; it takes the spare width and pushes the two buttons in column 5
    // to the right edge.
    entry->setColumnStretch(4, 1);
    for (QPushButton *b : {Button1, BitBtn1})
        b->setMinimumWidth(120);

    stackRows({{GroupBox1}, {GroupBox2, 1}});
}

void TForm25::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm25::Button1Click}, {BitBtn1, &TForm25::BitBtn1Click}});
}

// Keeping the choice matters when nameStored arrives in the middle of an entry: the person already
// picked stays picked.
void TForm25::loadNames() { fillComboBox(DBLookupComboBox1, GateData::personNames(), ComboChoice::Kept); }

void TForm25::loadLog()
{
    // The lambda captures nothing and works on the connection it is given, so the background read
    // touches no widget.
    DBGrid1->loadInBackground([](QSqlDatabase db) { return GateData::staffLog(db); });
}

// A visit is someone's: with nobody chosen in "Név: " nothing is stored.
void TForm25::Button1Click()
{
    if (!FieldCheck::require(DBLookupComboBox1, DBLookupComboBox1->currentIndex() >= 0,
                             QStringLiteral("A „Név:” mezőben nincs kiválasztva senki. Válassza ki a személyt a "
                                            "listából! Nem történt rögzítés.")))
        return;
    // The times are joined as texts, so "07" and "30" become "07:30". One date is passed for both
    // arrival and departure.
    GateData::recordVisit(TextValues::dbDate(DateTimePicker1->date()), DBLookupComboBox1->currentText(),
                          ComboBox1->currentText() + QLatin1Char(':') + ComboBox2->currentText(),
                          ComboBox3->currentText() + QLatin1Char(':') + ComboBox4->currentText());
    // The entry fields are not reset, so person, day and times stay set for the next visit.
    loadLog();
}

void TForm25::BitBtn1Click()
{
    // A new form for each press. It frees itself on close, and the QPointer then becomes null
    // instead of dangling.
    Form32 = new TForm32(this);
    Form32->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before showModal, because the signal is emitted while the form is on screen.
    guardedConnect(Form32.data(), &TForm32::nameStored, this, &TForm25::loadNames);
    Form32->showModal();
}
