/*
 * Fills in the data sheet and the weighbridge ticket for one shipment. Choosing a product presets
 * the category and the parties, and the departure weight presets the quantity; the visible fields
 * stay open to correction, and the documents take what they hold at the click. Both buttons pass
 * the same shipment() snapshot to a layout form, but only the data sheet writes to omnir.
 * m_recordedNotPrinted ties its two steps together: it holds the fields of a shipment that was
 * stored but not yet put on paper, so that a repeated click does not store it twice.
 */
#include "byproducts/rendering_data_sheet_form.h"

#include "byproducts/omnir_data.h"
#include "byproducts/rendering_presets.h"
#include "byproducts/weighbridge_ticket_layout_form.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "core/text_values.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace {

// A copies field starting at the given number; at least one copy is asked for, at most 99.
QSpinBox *copiesSpin(const QString &objectName, int copies, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(objectName);
    spin->setRange(1, 99);
    spin->setValue(copies);
    return spin;
}

// A weight of the weighbridge, a whole number; nothing after the field was refused.
std::optional<qint64> wholeWeight(LabeledEdit *edit)
{
    // An empty result rather than 0 marks a refused field, because 0 is a weight the user may well
    // enter.
    bool ok = false;
    const qint64 value = TextValues::toWholeNumber(edit->text(), &ok);
    if (!FieldCheck::require(
            edit, ok,
            QStringLiteral("A(z) „%1” mezőben nem egész szám áll: „%2”.").arg(edit->caption().trimmed(), edit->text())))
        return std::nullopt;
    return value;
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : FormBase({.name = "Form5",
                .caption = "OMNIR adatlap kitöltő",
                .titlePanel = "Panel5",
                .size = {900, 640},
                .options = OnTop | CloseOnly},
               parent)
{
    build();
}

// The fields come from the two helpers; what follows are the swine fever panel and the print row.
void TForm5::buildControls()
{
    buildShipmentControls();
    buildPartyControls();
    Panel6 = new QFrame(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setAutoFillBackground(true);
    // The style is bound to the object name set above, so the red background stays on this panel
    // and the white bold text on the check box and label in it.
    Panel6->setStyleSheet(QStringLiteral("#Panel6 { background: #d40000; } #Panel6 QCheckBox, #Panel6 QLabel { "
                                         "color: white; font-weight: bold; }"));
    CheckBox2 =
        namedCheckBox(QStringLiteral("CheckBox2"),
                      QStringLiteral("Az afrikai sertéspestit szempontjából II. típusú korlátozás alatt álló"), Panel6);
    Label8 =
        namedLabel(QStringLiteral("Label8"), QStringLiteral("területről származó mellékterméket tartalmaz."), Panel6);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Adatlap"), this);
    SpinEdit1 = copiesSpin(QStringLiteral("SpinEdit1"), 3, this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Mérlegjegy"), this);
    SpinEdit3 = copiesSpin(QStringLiteral("SpinEdit3"), 2, this);
    CheckBox1 = namedCheckBox(QStringLiteral("CheckBox1"), QStringLiteral("Előnézet"), this);
    // Hidden, but its state still chooses between preview and printing in both button handlers; as
    // made here, it does not ask for the preview.
    CheckBox1->hide();
}

void TForm5::buildShipmentControls()
{
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), this);
    Edit1 = plainEdit(QStringLiteral("Edit1"), this);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("4. Állatfaj: "), this);
    LabeledEdit11 = new LabeledEdit(QStringLiteral("LabeledEdit11"), QStringLiteral("5. x Érkezési súly:"), this);
    LabeledEdit12 = new LabeledEdit(QStringLiteral("LabeledEdit12"), QStringLiteral("Távozási:"), this);
    LabeledEdit5 =
        new LabeledEdit(QStringLiteral("LabeledEdit5"), QStringLiteral("5. Melléktermék mennyisége: "), this);
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), this,
                              {QStringLiteral("Kg"), QStringLiteral("Db"), QStringLiteral("Csomag"),
                               QStringLiteral("Konténer"), QStringLiteral("Kuka")});
    ComboBox2->setAccessibleName(QStringLiteral("Mértékegység"));
    LabeledEdit6 =
        new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("7.2 Szállító jármű rendszáma:"), this);
    LabeledEdit6->setUpperCase();
}

void TForm5::buildPartyControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Cégadatok "), this);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Származási hely: "), GroupBox1);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Cím:"), GroupBox1);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Tenyészetkód:"), GroupBox1);
    // The company group is not shown, yet its fields are filled in FormCreate and go into every
    // shipment, so they must not be dropped as unused.
    GroupBox1->hide();
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" OMNIR "), this);
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Szállító: "), GroupBox2);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Átvevő címe:"), GroupBox2);
    LabeledEdit10 =
        new LabeledEdit(QStringLiteral("LabeledEdit10"), QStringLiteral("Átvevő nyilvántartási száma:"), GroupBox2);
    // A child of the form, not of GroupBox2: the layout sets it below that group.
    LabeledEdit8 =
        new LabeledEdit(QStringLiteral("LabeledEdit8"), QStringLiteral("Szállító nyilvántartási száma:"), this);
}

void TForm5::buildLayout()
{
    auto *category = new QHBoxLayout;
    category->addWidget(Edit1);
    category->addWidget(new QLabel(QStringLiteral("kategória"), this));
    category->addStretch(1);
    auto *weights = new QHBoxLayout;
    weights->addWidget(LabeledEdit11->block());
    weights->addWidget(LabeledEdit12->block());
    auto *quantity = new QHBoxLayout;
    quantity->addWidget(LabeledEdit5->block(), 1);
    quantity->addWidget(ComboBox2, 0, Qt::AlignBottom);

    auto *fields = new QGridLayout;
    fields->addWidget(
        captionLabel(QStringLiteral("Label3"), QStringLiteral("1. Elszállítás időpontja:"), DateTimePicker1, this), 0,
        0);
    fields->addWidget(DateTimePicker1, 0, 1);
    fields->addWidget(
        captionLabel(QStringLiteral("Label4"), QStringLiteral("2. Melléktermék megnevezése:"), ComboBox1, this), 1, 0);
    fields->addWidget(ComboBox1, 1, 1);
    fields->addWidget(
        captionLabel(QStringLiteral("Label5"), QStringLiteral("3. Melléktermék besorolása:"), Edit1, this), 2, 0);
    fields->addLayout(category, 2, 1);
    fields->addWidget(LabeledEdit4->block(), 3, 0, 1, 2);
    fields->addLayout(weights, 4, 0, 1, 2);
    fields->addLayout(quantity, 5, 0, 1, 2);
    fields->addWidget(LabeledEdit6->block(), 6, 0, 1, 2);
    fields->setColumnStretch(1, 1);

    auto *company = new QVBoxLayout(GroupBox1);
    // These blocks are laid out although GroupBox1 is hidden; a hidden widget takes no room in the
    // layout, so the OMNIR group moves to the top.
    for (LabeledEdit *e : {LabeledEdit1, LabeledEdit2, LabeledEdit3})
        company->addWidget(e->block());
    auto *omnir = new QVBoxLayout(GroupBox2);
    for (LabeledEdit *e : {LabeledEdit7, LabeledEdit9, LabeledEdit10})
        omnir->addWidget(e->block());
    auto *parties = new QVBoxLayout;
    parties->addWidget(GroupBox1);
    parties->addWidget(GroupBox2);
    parties->addWidget(LabeledEdit8->block());
    parties->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(parties, 1);

    auto *fever = new QVBoxLayout(Panel6);
    fever->addWidget(CheckBox2);
    fever->addWidget(Label8);

    auto *print = new QHBoxLayout;
    print->addWidget(BitBtn1);
    print->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Példányszám:"), SpinEdit1, this));
    print->addWidget(SpinEdit1);
    print->addSpacing(30);
    print->addWidget(BitBtn2);
    print->addWidget(captionLabel(QStringLiteral("Label7"), QStringLiteral("Példányszám:"), SpinEdit3, this));
    print->addWidget(SpinEdit3);
    print->addStretch(1);
    print->addWidget(CheckBox1);
    stackRows({{top, 1}, {Panel6}, {print}});
}

// Only the product and the departure weight have change handlers. The arrival weight has none, so
// correcting it alone leaves the quantity as it is until the departure weight changes.
void TForm5::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm5::BitBtn1Click}, {BitBtn2, &TForm5::BitBtn2Click}});
    guardedConnect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm5::ComboBox1Change);
    guardedConnect(LabeledEdit12, &QLineEdit::textChanged, this, &TForm5::LabeledEdit12Change);
    guardedConnect(this, &FormBase::userActivated, this, &TForm5::FormActivate);
}

// Starting values for a new form. The arrival weight must be a whole number before the first
// departure weight is typed, or the subtraction would refuse it, hence the "0".
void TForm5::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    LabeledEdit4->setText(QStringLiteral("SERTÉS"));
    LabeledEdit11->setText(QStringLiteral("0"));
    LabeledEdit5->setText(QStringLiteral("0"));
    LabeledEdit1->setText(QStringLiteral("Veltamar Kft."));
    LabeledEdit2->setText(Settings::value(QStringLiteral("plant"), QStringLiteral("postal_address")));
    LabeledEdit3->setText(Settings::value(QStringLiteral("plant"), QStringLiteral("holding_code")));
    LabeledEdit7->setText(RenderingPresets::defaultCarrier());
}

// The product list as mellektermek.txt holds it now; the product already chosen stays chosen (it is what
// the documents print), and nothing it preset is touched.
void TForm5::FormActivate()
{
    // Remembered by text, not by index, because the product may stand at another place in the new
    // list.
    const QString chosen = ComboBox1->currentText();
    // Clearing and refilling the box would emit currentTextChanged and run ComboBox1Change, which
    // would overwrite category and parties corrected by hand.
    const QSignalBlocker blocker(ComboBox1);
    // Read before the box is cleared, so a read that throws leaves the old entries and the choice
    // in place.
    const QStringList products = TextFile::readLines(TextFile::itemListPath(QStringLiteral("mellektermek.txt")));
    ComboBox1->clear();
    ComboBox1->addItems(products);
    int index = ComboBox1->findText(chosen);
    // A chosen product that has gone from the file is put at the end: with 10 products read, it
    // becomes the eleventh entry, index 10.
    if (index < 0 && !chosen.isEmpty()) {
        ComboBox1->addItem(chosen);
        index = ComboBox1->count() - 1;
    }
    // Filling an empty box selects its first entry by itself. Index -1 undoes that when nothing
    // had been chosen, so no product gets picked unnoticed.
    ComboBox1->setCurrentIndex(index);
}

// Presets the fields that go with the product. One without a preset changes nothing, so category,
// parties and legal point stay as the product before it left them.
void TForm5::ComboBox1Change()
{
    const std::optional<RenderingPreset> preset = RenderingPresets::forProduct(ComboBox1->currentText());
    if (!preset)
        return;
    Edit1->setText(preset->category);
    // The legal point has no field on the form; it is kept here until shipment() puts it on the
    // documents.
    m_legalPoint = preset->legalPoint;
    // Carrier and registration are optional in a preset: where one is absent, the text already in
    // the field stays, whereas the receiver's fields are always overwritten.
    if (preset->carrierRegistration)
        LabeledEdit8->setText(*preset->carrierRegistration);
    LabeledEdit9->setText(preset->receiver);
    LabeledEdit10->setText(preset->receiverRegistration);
    if (preset->carrier)
        LabeledEdit7->setText(*preset->carrier);
}

// Only the departure weight recomputes the quantity, so a count typed for "Db" or "Csomag" stays.
void TForm5::LabeledEdit12Change()
{
    if (LabeledEdit12->text().isEmpty()) {
        // Setting "0" emits textChanged once more, so the subtraction is left to that signal and
        // this run stops.
        LabeledEdit12->setText(QStringLiteral("0"));
        return;
    }
    // Runs at each keystroke, so the quantity passes through values that mean nothing yet: with
    // arrival 12000, typing 12400 gives -11999 after the "1" and 400 at the end.
    const std::optional<qint64> departure = wholeWeight(LabeledEdit12);
    // The arrival weight is checked only when the departure weight passed, so one change brings
    // one complaint at most. If either is refused, the quantity stays as it was.
    const std::optional<qint64> arrival = departure ? wholeWeight(LabeledEdit11) : std::nullopt;
    if (arrival)
        LabeledEdit5->setText(QString::number(*departure - *arrival));
}

// Gathers the fields as they stand, unchecked, for both documents; checking is up to the caller.
RenderingShipment TForm5::shipment() const
{
    RenderingShipment s;
    s.day = DateTimePicker1->date();
    s.product = ComboBox1->currentText();
    s.category = Edit1->text();
    s.legalPoint = m_legalPoint;
    s.species = LabeledEdit4->text();
    s.arrival = LabeledEdit11->text();
    s.departure = LabeledEdit12->text();
    s.quantity = LabeledEdit5->text();
    s.unit = ComboBox2->currentText();
    s.originName = LabeledEdit1->text();
    s.originAddress = LabeledEdit2->text();
    s.holdingCode = LabeledEdit3->text();
    s.plate = LabeledEdit6->text();
    s.carrier = LabeledEdit7->text();
    s.carrierRegistration = LabeledEdit8->text();
    s.receiver = LabeledEdit9->text();
    s.receiverRegistration = LabeledEdit10->text();
    return s;
}

// The fingerprint BitBtn1Click compares to tell a repeated click from a new shipment. It leaves
// out the two weighbridge weights and the number of copies, so changing only those does not count
// as a new shipment; the swine fever tick does count.
QStringList TForm5::printedFields() const
{
    const RenderingShipment s = shipment();
    return {TextValues::dbDate(s.day),
            s.product,
            s.category,
            s.legalPoint,
            s.species,
            s.quantity,
            s.unit,
            s.originName,
            s.originAddress,
            s.holdingCode,
            s.plate,
            s.carrier,
            s.carrierRegistration,
            s.receiver,
            s.receiverRegistration,
            CheckBox2->isChecked() ? QStringLiteral("I") : QStringLiteral("N")};
}

// The shipment is recorded before the document prints. A quantity that is not a number records and prints
// nothing. When the printer fails, the preview is offered; a document that reached neither a printer nor a
// file leaves the shipment recorded, and the next "Adatlap" with nothing changed prints without recording it
// again.
void TForm5::BitBtn1Click()
{
    // Trimmed for the check and for the table, so a stray space around "250.5" does not refuse it.
    const QString quantity = LabeledEdit5->text().trimmed();
    const QString problem = OmnirData::quantityProblem(LabeledEdit5->caption().trimmed(), quantity);
    if (!FieldCheck::require(LabeledEdit5, problem.isEmpty(), problem))
        return;
    const QStringList fields = printedFields();
    // After a failed print, the same fields skip the insert. If the quantity was changed from 400
    // to 410 in between, the lists differ and a second row is recorded.
    if (fields != m_recordedNotPrinted)
        OmnirData::record(TextValues::dbDate(DateTimePicker1->date()), Edit1->text(), quantity);
    // Set only after record has returned: if the insert throws, the shipment is not taken for
    // recorded, and the next click tries again.
    m_recordedNotPrinted = fields;

    QString notice1, notice2;
    if (CheckBox2->isChecked()) {
        notice1 = QStringLiteral("\" az afrikai sertéspestis szempontjából II. típusú korlátozás alatt álló "
                                 "területről származó ");
        notice2 = QStringLiteral(" mellékterméket tartalmaz! \"");
    }
    // Filled on both paths, since preview and printing show the same page. Without the tick both
    // notice parts are empty.
    Form6->fill(shipment(), notice1, notice2);
    // A preview counts as done: it goes on to the lines that forget the shipment, so the next
    // click records anew.
    if (CheckBox1->isChecked()) {
        Form6->preview(this);
    } else if (!Form6->printOrPreview(this, SpinEdit1->value(),
                                      QStringLiteral("A szállítmány rögzítve lett, de az adatlap nem készült el. Az "
                                                     "„Adatlap” gomb újra megnyomva kinyomtatja, a szállítmányt nem "
                                                     "rögzíti még egyszer."))) {
        // Only the page's notice is cleared on this way out. m_recordedNotPrinted must stay, and
        // so must the tick: it is one of the compared fields, and unticking it would turn "I" into
        // "N" and have the shipment recorded again.
        Form6->clearNotice();
        return;
    }
    // With the paper done, the mark goes, so that a second load with exactly the same data is
    // recorded as a shipment of its own.
    m_recordedNotPrinted.clear();
    // The declaration holds for one shipment; it has to be ticked again for the next.
    CheckBox2->setChecked(false);
    Form6->clearNotice();
}

// Prints the ticket from the same fields but with its own number of copies. It records nothing,
// does not check the quantity and leaves m_recordedNotPrinted alone, so it can be used before or
// after the data sheet.
void TForm5::BitBtn2Click()
{
    Form38->fill(shipment());
    if (CheckBox1->isChecked())
        Form38->preview(this);
    else
        Form38->printOrPreview(this, SpinEdit3->value(), QStringLiteral("A mérlegjegy nem készült el."));
}
