/*
 * Collects what one receipt declaration needs, makes a PDF and a printed page of it, and prepares
 * the mail that carries the PDFs. The buyer comes from setBuyer and is held in Label4 to Label6,
 * the rest comes from the input widgets, and declaration() gathers both. makePdf passes the result
 * to Form12, gets the file name from DeclarationFiles and adds the path to Form7's attachments, so
 * several shipments can gather there before BitBtn4Click writes the message. Form4, Form7 and
 * Form12 must exist before the buttons are used.
 */
#include "byproducts/data_sheet_filler_form.h"

#include "byproducts/data_sheet_mail_form.h"
#include "byproducts/declaration_files.h"
#include "byproducts/item_lists.h"
#include "byproducts/list_editor_form.h"
#include "core/settings.h"
#include "core/text_values.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString datasheetSetting(const char *key) { return Settings::value(QStringLiteral("datasheet"), QLatin1String(key)); }

// addItems on an emptied combo box makes the first entry current, so the index is set to -1
// afterwards; otherwise a plate or address nobody chose would get into the declaration.
void fillCombo(QComboBox *combo, const QStringList &entries)
{
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(-1);
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : FormBase({.name = "Form3", .titlePanel = "Panel3", .size = {620, 560}, .options = OnTop | CloseOnly}, parent)
{
    // Runs in this constructor's body, where virtual calls already reach the overrides below.
    build();
}

void TForm3::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Számlaszám:"), this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Dátum:"), DateTimePicker1, this);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("EUR összege:"), this);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), this);
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), this);
    // Label2 is tied to ComboBox1, so the trailer's combo box needs a name of its own for screen
    // readers.
    ComboBox2->setAccessibleName(QStringLiteral("Pót rendszáma"));
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Rendszám:"), ComboBox1, this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), this);
    ComboBox3 = namedComboBox(QStringLiteral("ComboBox3"), this);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Szállítás címe:"), ComboBox3, this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Rögzít"), this);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("CMR száma:"), this);
    LabeledEdit3->setUpperCase();

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    BCLabel1 = namedLabel(QStringLiteral("BCLabel1"), QStringLiteral("Vevő:"), Panel2);
    BCLabel2 = namedLabel(QStringLiteral("BCLabel2"), QStringLiteral("Közösségi adószám:"), Panel2);
    BCLabel3 = namedLabel(QStringLiteral("BCLabel3"), QStringLiteral("Ország:"), Panel2);
    // The three buyer values start empty, and declaration() reads them straight from these labels,
    // so setBuyer has to come before the first PDF.
    Label4 = valueLabel(QStringLiteral("Label4"), QString(), Panel2);
    Label5 = valueLabel(QStringLiteral("Label5"), QString(), Panel2);
    Label6 = valueLabel(QStringLiteral("Label6"), QString(), Panel2);

    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Nyomtat és PDF"), this);
    BitBtn5 = namedButton(QStringLiteral("BitBtn5"), QStringLiteral(" Csak PDF mentése"), this);
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("Email"), this);
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Előnézet"), this);
    CheckBox1->hide();
}

void TForm3::buildLayout()
{
    auto *buyer = new QGridLayout(Panel2);
    buyer->addWidget(BCLabel1, 0, 0);
    buyer->addWidget(Label4, 0, 1);
    buyer->addWidget(BCLabel2, 1, 0);
    buyer->addWidget(Label5, 1, 1);
    buyer->addWidget(BCLabel3, 2, 0);
    buyer->addWidget(Label6, 2, 1);
    buyer->setColumnStretch(1, 1);

    auto *fields = new QGridLayout;
    fields->addWidget(LabeledEdit1->block(), 0, 0, 1, 2);
    fields->addWidget(Label1, 1, 0, 1, 2);
    fields->addWidget(DateTimePicker1, 2, 0);
    fields->addWidget(LabeledEdit2->block(), 3, 0, 1, 2);
    fields->addWidget(Label2, 4, 0, 1, 2);
    fields->addWidget(ComboBox1, 5, 0);
    fields->addWidget(ComboBox2, 5, 1);
    fields->addWidget(BitBtn1, 5, 2);
    fields->addWidget(Label3, 6, 0, 1, 2);
    fields->addWidget(ComboBox3, 7, 0, 1, 2);
    fields->addWidget(BitBtn2, 7, 2);
    fields->addWidget(LabeledEdit3->block(), 8, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addWidget(BitBtn5);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn4);
    stackRows({{Panel2}, {fields}, {CheckBox1}, {buttons}})->addStretch(1);
}

void TForm3::connectHandlers()
{
    // Both "Rögzít" buttons open the same list editor, so BitBtn2 shares BitBtn1's handler.
    connectClicks(this, {{BitBtn1, &TForm3::BitBtn1Click},
                         {BitBtn2, &TForm3::BitBtn1Click},
                         {BitBtn3, &TForm3::BitBtn3Click},
                         {BitBtn4, &TForm3::BitBtn4Click},
                         {BitBtn5, &TForm3::BitBtn5Click}});
    guardedConnect(this, &FormBase::userActivated, this, &TForm3::FormActivate);
}

// Made once at start-up: the date is that day's until the user picks another. Lists missing on this
// workstation are named when the user comes to the form.
void TForm3::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    ItemLists::loadQuietly(lists({ItemLists::kTrucks, ItemLists::kTrailers, ItemLists::kAddresses}));
}

// The user came back (from the list editor, the mail form or elsewhere): the lists as the files hold them,
// nothing chosen, the three edits empty.
void TForm3::FormActivate()
{
    // The refill runs through fillCombo, which drops the earlier choices; the date and the buyer
    // are not touched.
    ItemLists::load(this, lists({ItemLists::kTrucks, ItemLists::kTrailers, ItemLists::kAddresses}));
    LabeledEdit1->clear();
    LabeledEdit2->clear();
    LabeledEdit3->clear();
}

// Pairs each file name with a function that fills its combo box. A name that is neither the
// trucks' nor the trailers' goes to ComboBox3, so a new list needs its own case here.
ItemLists::Fills TForm3::lists(const QStringList &fileNames)
{
    ItemLists::Fills fills;
    for (const QString &fileName : fileNames) {
        QComboBox *combo = fileName == ItemLists::kTrucks     ? ComboBox1
                           : fileName == ItemLists::kTrailers ? ComboBox2
                                                              : ComboBox3;
        // combo is captured by value because the variable ends with this turn of the loop, while
        // the function is called later by ItemLists.
        fills.append({fileName, [combo](const QStringList &entries) { fillCombo(combo, entries); }});
    }
    return fills;
}

// Refilling clears the chosen truck and trailer; the address and the edits stay as they are.
void TForm3::reloadPlates() { ItemLists::load(this, lists({ItemLists::kTrucks, ItemLists::kTrailers})); }

// Refills ComboBox3 alone, so the chosen plates survive a change to the addresses.
void TForm3::reloadAddresses() { ItemLists::load(this, lists({ItemLists::kAddresses})); }

void TForm3::setBuyer(const QString &name, const QString &vatNumber, const QString &country)
{
    Label4->setText(name);
    Label5->setText(vatNumber);
    Label6->setText(country);
}

// A snapshot of the widgets as they stand. Texts are taken as typed, the amount included, and a
// combo box with nothing chosen gives an empty text.
Declaration TForm3::declaration() const
{
    Declaration d;
    d.buyer = Label4->text();
    d.buyerVat = Label5->text();
    d.country = Label6->text();
    d.invoice = LabeledEdit1->text();
    d.date = DateTimePicker1->date();
    d.amount = LabeledEdit2->text();
    d.truckPlate = ComboBox1->currentText();
    d.trailerPlate = ComboBox2->currentText();
    d.address = ComboBox3->currentText();
    d.cmr = LabeledEdit3->text();
    return d;
}

// The steps depend on their order. The layout is filled before it is exported, and pathFor can
// throw before any file is written. The path is remembered and attached after exportPdf has
// returned, so an exception on the way leaves m_lastPdf and the attachment list as they were. The
// same address, date and CMR number give the same path again, which Form7 lists once.
void TForm3::makePdf()
{
    const Declaration d = declaration();
    Form12->fill(d);
    const QString path = DeclarationFiles::pathFor(d.address, d.date, d.cmr);
    Form12->exportPdf(path);
    m_lastPdf = path;
    Form7->addAttachment(path);
}

// Has to follow makePdf, which reads these widgets. The invoice number, the date and both plates
// stay for the next declaration.
void TForm3::clearForNext()
{
    LabeledEdit2->clear();
    LabeledEdit3->clear();
    ComboBox3->setCurrentIndex(-1);
}

void TForm3::BitBtn1Click() { Form4->showModeless(); }

// The PDF comes first, and with it the filling of Form12, so the page shown or printed afterwards
// carries the same data as the file.
void TForm3::BitBtn3Click()
{
    makePdf();
    if (CheckBox1->isChecked())
        Form12->preview(this);
    else
        Form12->print(1);
    clearForNext();
}

void TForm3::BitBtn5Click()
{
    makePdf();
    // The message names the path makePdf has just stored, not one worked out again from the
    // fields.
    MessageBox::show(this, QStringLiteral("A PDF állomány \"") + m_lastPdf + QStringLiteral("\" néven elkészült!"));
    clearForNext();
}

// Makes no PDF itself: the message goes with whatever makePdf or the user has already put on
// Form7's list. The date in the subject and the body is the picker's at this click, which need not
// be the date of every attached declaration.
void TForm3::BitBtn4Click()
{
    const QString date = TextValues::shortDate(DateTimePicker1->date());
    // Each element becomes one line of the body, and those holding a single space serve as blank
    // lines. The greeting and the signature take their names from the "datasheet" settings.
    Form7->compose(QStringLiteral("Veltamar Kft. átvételi nyilatkozatok ") + date,
                   {QStringLiteral("Kedves ") + datasheetSetting("greeting_name") + QLatin1Char('!'),
                    QStringLiteral(" "), QStringLiteral(" "),
                    QStringLiteral("Mellékelten küldöm a ") + date + QStringLiteral("-i átvételi nyilatkozatot!"),
                    QStringLiteral(" "), QStringLiteral("Üdvözlettel, "), QStringLiteral(" "),
                    QStringLiteral("   ") + datasheetSetting("sender_short_name") + QLatin1Char(' '),
                    QStringLiteral("Veltamar Kft.")});
    Form7->setCaptions(QStringLiteral("Email"), QStringLiteral(" -= Email küldés =- "));
    // Shown last, so the form comes up with its new text; its activation handler reloads the
    // recipients and leaves subject and body alone.
    Form7->showModeless();
}
