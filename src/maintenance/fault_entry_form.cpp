/*
 * Records a new fault for one station, mails a notice first where asked, and lists the station's
 * earlier faults. setStation() puts the form on a station and starts reading its history;
 * Button1Click() sends the notice, stores the fault and reads the history again. A click on a
 * history row hands the grid to the completion form in its read-only mode. The report day is held
 * twice, as a date in the hidden DateTimePicker1 and as text in Edit1, and showToday() sets both.
 */
#include "maintenance/fault_entry_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "mail/mail_send.h"
#include "maintenance/fault_completion_form.h"
#include "maintenance/fault_notice.h"
#include "maintenance/maintenance_data.h"
#include "maintenance/maintenance_settings.h"
#include "maintenance/stations.h"
#include "printing/reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order matters at the top: setStation() puts the first entry into the box as the default
// description.
const QStringList kDescriptions{"Nem melegít",
                                "Hiányzó rész",
                                "Nem működő villásdugó",
                                "Lefolyó törött",
                                "Lefolyórács hiányzik",
                                "Lefolyócső lyukas",
                                "Lefolyócső nincs a helyén",
                                "Szennyezett eszközfertőtlenítő belső",
                                "Rozsdás",
                                "Törött kijelző",
                                "Törött csapágy",
                                "Törött lapát",
                                "Szakadt függöny",
                                "Konnektor zárlatos",
                                "Konnektor törött",
                                "Kapcsoló törött",
                                "Kapcsoló nem működik",
                                "Világítás nem megfelelő",
                                "Törött lámpa búra",
                                "Vibráló neoncső",
                                "Törött villásdugó",
                                "Törött villanykapcsoló",
                                "Rozsdás plafon vagy oldalfal"};

// Offered in ComboBox3; Button1Click() appends the text chosen there to the station's name.
const QStringList kPlaces{"Mázsa",
                          "Öltözők",
                          "Konyha",
                          "Folyosó",
                          "Raktárak",
                          "Élőállat lehajtó",
                          "Kutricák",
                          "Szennyvíz aknák",
                          "Esővíz csatorna",
                          "Napelem",
                          "Inverter",
                          "Napkollektor",
                          "Szivattyú",
                          "Kazán",
                          "Kompresszor",
                          "Elektromos elosztószekrény",
                          "Vízlágyító berendezés"};

} // namespace

TForm50::TForm50(QWidget *parent)
    : FormBase({.name = "Form50", .caption = "Hibabejelentő", .size = {900, 620}, .options = OnTop | CloseOnly}, parent)
{
    build();
}

void TForm50::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Eszközkód:"), this);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Eszköz megnevezése:"), this);
    LabeledEdit1->setReadOnly(true);
    LabeledEdit2->setReadOnly(true);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), this, kDescriptions, true);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Hiba leírása:"), ComboBox1, this);
    ComboBox3 = namedComboBox(QStringLiteral("ComboBox3"), this, kPlaces, true);
    ComboBox3->setAccessibleName(QStringLiteral("Hely"));
    // This starting text is none of the kPlaces entries, so it is set as free text and not by
    // index.
    ComboBox3->setEditText(QStringLiteral("Hűtőautók"));
    ComboBox3->hide();
    Edit1 = plainEdit(QStringLiteral("Edit1"), this, true);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Bejelentés dátuma:"), Edit1, this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker1->hide();
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Email küldés"), this);
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), this, MaintenanceSettings::noticeRecipients(), true);
    ComboBox2->setAccessibleName(QStringLiteral("Címzett"));
    // toggled fires only on a change, so the state that goes with an unticked box has to be set
    // here.
    ComboBox2->setEnabled(false);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Rögzít"), this);
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Eszköz előzmények"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), GroupBox1->title(), GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Lista nyomtatása"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();
}

void TForm50::buildLayout()
{
    auto *fields = new QGridLayout;
    fields->addWidget(LabeledEdit1->block(), 0, 0);
    fields->addWidget(LabeledEdit2->block(), 0, 1, 1, 2);
    fields->addWidget(Label1, 1, 0);
    fields->addWidget(ComboBox1, 2, 0, 1, 2);
    fields->addWidget(ComboBox3, 2, 2);
    fields->addWidget(Label2, 3, 0);
    fields->addWidget(Edit1, 4, 0);
    auto *mail = new QHBoxLayout;
    mail->addWidget(CheckBox1);
    mail->addWidget(ComboBox2, 1);
    fields->addLayout(mail, 5, 0, 1, 2);
    fields->addWidget(Button1, 5, 2);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(2, 1);
    auto *history = new QVBoxLayout(GroupBox1);
    history->addWidget(DBGrid1);
    history->addWidget(BitBtn1, 0, Qt::AlignRight);
    stackRows({{fields}, {GroupBox1, 1}});
}

void TForm50::connectHandlers()
{
    guardedConnect(CheckBox1, &QCheckBox::toggled, this, &TForm50::CheckBox1Change);
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm50::DBGrid1CellClick);
    connectClicks(this, {{Button1, &TForm50::Button1Click}, {BitBtn1, &TForm50::BitBtn1Click}});
    guardedConnect(this, &FormBase::userActivated, this, &TForm50::FormActivate);
}

void TForm50::FormCreate() { showToday(); }

void TForm50::showToday()
{
    DateTimePicker1->setDate(QDate::currentDate());
    // The text is made from the picker's date, so the day shown and mailed is the same as the day
    // stored.
    Edit1->setText(TextValues::shortDate(DateTimePicker1->date()));
}

void TForm50::setStation(const QString &code, const QString &name)
{
    LabeledEdit1->setText(code);
    LabeledEdit2->setText(name);
    // The box's hidden state is also what Button1Click() goes by when it decides whether a place
    // is added to the name.
    ComboBox3->setVisible(name == QString::fromUtf8(Stations::kOtherPlace));
    showToday();
    ComboBox1->setCurrentIndex(0);
    // A description typed for the previous station is replaced, so each station starts with the
    // first entry, "Nem melegít".
    ComboBox1->setEditText(ComboBox1->itemText(0));
    // The history is looked up by the code in LabeledEdit1, so this has to follow the setText()
    // above.
    loadHistory();
}

// A busy station's history runs to thousands of reports: it is read in the background.
void TForm50::loadHistory()
{
    DBGrid1->loadInBackground(
        [code = LabeledEdit1->text()](QSqlDatabase db) { return MaintenanceData::history(code, db); });
}

// Back from another window: the history may have grown there; what the user typed stays.
void TForm50::FormActivate()
{
    // The form is kept for the whole run, so the day may have changed since it was last set.
    showToday();
    loadHistory();
}

void TForm50::CheckBox1Change() { ComboBox2->setEnabled(CheckBox1->isChecked()); }

// The notice goes first; the fault is stored only once the notice is sent.
void TForm50::Button1Click()
{
    if (CheckBox1->isChecked()) {
        const FaultNotice::Fault fault{LabeledEdit2->text(), Edit1->text(), ComboBox1->currentText()};
        Memo1->setPlainText(FaultNotice::bodyLines(fault).join(QLatin1Char('\n')));
        const MailAccount account = MailAccount::fromSettings();
        const Mail::AddressFields fields{QStringLiteral("config.ini [mail] sender"), ComboBox2->accessibleName()};
        // When this returns false the click ends before record(): no fault is stored, and the
        // fields keep what was typed for another try.
        if (!Mail::sendAndConfirm(this, account, FaultNotice::message(fault, account.sender, ComboBox2->currentText()),
                                  fields))
            return;
    }
    QString station = LabeledEdit2->text();
    // isHidden() tells whether the box itself was hidden, whatever the state of the window, while
    // isVisible() would also depend on the window being on screen. The place follows the name with
    // no separator: "Egyéb->" and "Kazán" give "Egyéb->Kazán".
    if (!ComboBox3->isHidden())
        station += ComboBox3->currentText();
    // The stored day comes from the picker through dbDate(), not from Edit1, which holds the short
    // form meant for reading.
    MaintenanceData::record(
        {LabeledEdit1->text(), station, ComboBox1->currentText(), TextValues::dbDate(DateTimePicker1->date())});
    loadHistory();
}

void TForm50::DBGrid1CellClick()
{
    // Form51 is a QPointer, so it is null before the completion form is made and again once it is
    // deleted. A negative index means that no row is current.
    if (!Form51 || DBGrid1->currentRowIndex() < 0)
        return;
    // The signal goes out before the form is filled, so a directly connected receiver has run by
    // the time showFault() emits stationShown().
    emit faultViewOpening();
    Form51->showFault(*DBGrid1, TForm51::Mode::ReadOnly);
    Form51->showModeless();
}

void TForm50::BitBtn1Click()
{
    // The rows arrive in the background, so the preview opens only after the wait reports them
    // loaded.
    if (DBGrid1->waitUntilLoaded())
        Reports::preview(this, QStringLiteral("eszkozhibalista.lrf"), DBGrid1->rows());
}

void TForm50::closeEvent(QCloseEvent *event)
{
    // Closing does not discard the form, so the last notice text and the place list are put away
    // here; setStation() decides on the list again.
    Memo1->clear();
    ComboBox3->hide();
    FormBase::closeEvent(event);
}
