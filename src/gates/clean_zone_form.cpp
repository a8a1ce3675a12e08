/*
 * Entry form and log of the passages at one gate. FormCreate sets today's date and loads the
 * company list, the plate list and the log; "Rögzít" joins the chosen texts into one
 * GateData::recordPassage call and reads the log again. The time-spent group only prefills the
 * departure lists, which stay open to correction until the passage is stored. New companies and
 * plates come from TForm33, whose signals refill the matching list here.
 */
#include "gates/clean_zone_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/radio_group.h"
#include "gates/gate_data.h"
#include "gates/gate_log_panel.h"
#include "gates/gate_lookup.h"
#include "gates/gate_times.h"
#include "gates/new_company_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// build() runs in this constructor's body because only now do virtual calls reach the overrides of
// TForm31; from the constructor of FormBase they would not.
TForm31::TForm31(QWidget *parent)
    : FormBase({.name = "Form31", .titlePanel = "Panel4", .size = {820, 720}, .options = OnTop}, parent)
{
    build();
}

void TForm31::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    loadCompanies();
    loadPlates();
    loadLog();
}

// The control pointers have no initial value in the class, so this must run before buildLayout()
// and connectHandlers(), which use them. Within it the group boxes come first, as they are the
// parents of what follows.
void TForm31::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Tiszta övezeti árukiadó-kapu forgalma:"), this);
    DBLookupComboBox1 = GateLookup::lookupList(QStringLiteral("DBLookupComboBox1"), GroupBox1);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Cégnév: "), DBLookupComboBox1, GroupBox1);
    DBLookupComboBox2 = GateLookup::lookupList(QStringLiteral("DBLookupComboBox2"), GroupBox1);
    Label7 = captionLabel(QStringLiteral("Label7"), QStringLiteral("Rendszám: "), DBLookupComboBox2, GroupBox1);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1, QStringLiteral("yyyy-MM-dd"));
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Érkezés napja:"), DateTimePicker1, GroupBox1);
    buildTimeControls();
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Rögzít"), GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Új felvitel"), GroupBox1);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral("Rögzített adatok: "), this);
    // The panel gets loadLog() as its callback, so a reload it asks for takes the same path as the
    // one after "Rögzít".
    const GateLogPanel log = gateLogPanel(GroupBox2, QStringLiteral("tisztaovezeti"), [this] { loadLog(); });
    DBGrid1 = log.grid;
    DBNavigator1 = log.navigator;
}

// ComboBox1 and ComboBox2 hold the arrival, ComboBox3 and ComboBox4 the departure. Both minute
// lists are built by the same call with the same switch; RadioGroup1Click relies on this when it
// copies an index from one to the other.
void TForm31::buildTimeControls()
{
    ComboBox1 = GateTimes::hourList(QStringLiteral("ComboBox1"), GroupBox1, false);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Óra : perc"), ComboBox1, GroupBox1);
    ComboBox2 = GateTimes::minuteList(QStringLiteral("ComboBox2"), GroupBox1, false);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral(":"), ComboBox2, GroupBox1);
    // The visible caption is a bare colon, which says nothing when read aloud, so the list gets a
    // spoken name of its own.
    ComboBox2->setAccessibleName(QStringLiteral("Érkezés perc"));
    Label5 = namedLabel(QStringLiteral("Label5"), QStringLiteral("Távozás:"), GroupBox1);
    ComboBox3 = GateTimes::hourList(QStringLiteral("ComboBox3"), GroupBox1, false);
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral("Óra:"), ComboBox3, GroupBox1);
    ComboBox3->setAccessibleName(QStringLiteral("Távozás óra"));
    ComboBox4 = GateTimes::minuteList(QStringLiteral("ComboBox4"), GroupBox1, false);
    Label8 = captionLabel(QStringLiteral("Label8"), QStringLiteral("Perc:"), ComboBox4, GroupBox1);
    ComboBox4->setAccessibleName(QStringLiteral("Távozás perc"));
    RadioGroup1 = GateTimes::timeSpentGroup(GroupBox1);
}

// Only the entry controls are placed here; the log's grid and navigator were given to GroupBox2 by
// gateLogPanel().
void TForm31::buildLayout()
{
    auto *entry = new QGridLayout(GroupBox1);
    entry->addWidget(Label1, 0, 0);
    entry->addWidget(DBLookupComboBox1, 0, 1, 1, 4);
    entry->addWidget(Label7, 1, 0);
    entry->addWidget(DBLookupComboBox2, 1, 1, 1, 4);
    entry->addWidget(Label2, 2, 0);
    entry->addWidget(DateTimePicker1, 2, 1, 1, 4);
    entry->addWidget(Label3, 3, 0);
    entry->addWidget(ComboBox1, 3, 1);
    entry->addWidget(Label4, 3, 2);
    entry->addWidget(ComboBox2, 3, 3);
    entry->addWidget(Label5, 4, 0);
    entry->addWidget(Label6, 4, 1);
    entry->addWidget(Label8, 4, 3);
    entry->addWidget(ComboBox3, 5, 1);
    entry->addWidget(ComboBox4, 5, 3);
    entry->addWidget(RadioGroup1, 3, 5, 3, 1);
    entry->addWidget(Button1, 0, 6, 2, 1);
    entry->addWidget(BitBtn1, 2, 6, 2, 1);
    entry->setColumnStretch(4, 1);
    for (QPushButton *b : {Button1, BitBtn1})
        b->setMinimumWidth(120);

    stackRows({{GroupBox1}, {GroupBox2, 1}});
}

void TForm31::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm31::Button1Click}, {BitBtn1, &TForm31::BitBtn1Click}});
    guardedConnect(RadioGroup1, &RadioGroup::itemClicked, this, &TForm31::RadioGroup1Click);
}

// Runs at opening and again after each companyStored of TForm33, possibly with an entry half
// filled in; hence the request to keep the present choice.
void TForm31::loadCompanies() { fillComboBox(DBLookupComboBox1, GateData::companies(), ComboChoice::Kept); }

void TForm31::loadPlates() { fillComboBox(DBLookupComboBox2, GateData::plates(), ComboChoice::Kept); }

void TForm31::loadLog()
{
    // The lambda captures nothing of the form and queries through the connection it is handed, as
    // a Qt connection may only be used in the thread that opened it.
    DBGrid1->loadInBackground([](QSqlDatabase db) { return GateData::cleanLog(db); });
}

void TForm31::RadioGroup1Click(int item)
{
    // Without a result from departureHour the departure hour keeps what it showed, while the
    // minute below is copied in either case.
    if (const auto hour = GateTimes::departureHour(ComboBox1->currentText(), item))
        GateTimes::showHour(ComboBox3, *hour);
    // Copied by position: with the arrival minute at index 15, the departure goes to index 15 too,
    // and an arrival without a choice (-1) clears the departure minute.
    ComboBox4->setCurrentIndex(ComboBox2->currentIndex());
}

void TForm31::Button1Click()
{
    // A list with no item selected counts as empty text, whatever its edit field may show.
    const auto chosen = [](const QComboBox *list) {
        return list->currentIndex() < 0 ? QString() : list->currentText().trimmed();
    };
    // Hour and minute are joined as the lists show them: "08" and "15" become "08:15". The log is
    // read only after the insert, so the new passage can appear in it; if storing throws, the
    // reload is not reached.
    GateData::recordPassage(TextValues::dbDate(DateTimePicker1->date()), chosen(DBLookupComboBox1),
                            chosen(DBLookupComboBox2),
                            ComboBox1->currentText() + QLatin1Char(':') + ComboBox2->currentText(),
                            ComboBox3->currentText() + QLatin1Char(':') + ComboBox4->currentText());
    loadLog();
}

void TForm31::BitBtn1Click()
{
    // The form owns the dialog as its parent, and WA_DeleteOnClose frees it at closing already, so
    // dialogs do not pile up over repeated clicks.
    Form33 = new TForm33(this);
    Form33->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before the dialog is shown, so nothing stored in it can be missed. Each signal
    // refills just the list it concerns.
    guardedConnect(Form33.data(), &TForm33::companyStored, this, &TForm31::loadCompanies);
    guardedConnect(Form33.data(), &TForm33::plateStored, this, &TForm31::loadPlates);
    Form33->showModal();
}
