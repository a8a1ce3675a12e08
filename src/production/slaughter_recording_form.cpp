/*
 * Records how many animals of a waiting delivery are handed over for slaughter. Choosing a row of
 * DBGrid1 copies the delivery into the fields, reads how many animals were handed over before and
 * proposes the rest. "Rögzít" builds a batch from those fields and gives it to
 * Deliveries::recordBatch with the two counts on screen. Its outcome decides whether the fields
 * are cleared for the next delivery or kept for another try. The fields are the form's own record
 * of the chosen delivery, so they must stay filled until the batch is stored.
 */
#include "production/slaughter_recording_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "production/deliveries.h"
#include "production/handover_count.h"
#include "production/slaughter_recording_data.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm16::TForm16(QWidget *parent)
    : FormBase({.name = "Form16", .titlePanel = "Panel4", .size = {1180, 720}, .options = OnTop}, parent)
{
    build();
}

void TForm16::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    // No delivery is chosen yet, so there is nothing to record; showCounts enables the entry once
    // a chosen delivery has animals left.
    enableEntry(false);
    // The element type is written out because the list mixes QLineEdit and LabeledEdit pointers,
    // from which the compiler can't deduce a common type.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit2, Edit1, LabeledEdit1, LabeledEdit2, LabeledEdit5,
                                                           LabeledEdit6, LabeledEdit8, LabeledEdit9})
        e->clear();
    Label4->setText(QStringLiteral("nev"));
    Label4->setVisible(false);
    // Counts what is recorded in this form from now on; it is not read from the database and
    // doesn't depend on the day chosen.
    m_dailyCount = 0;
    Label3->setText(QStringLiteral("0"));
    loadPending();
}

void TForm16::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Vágási adatok: "), this);
    QWidget *g = GroupBox1;

    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), g);
    StaticText1 = captionLabel(QStringLiteral("StaticText1"), QStringLiteral("Vágás ideje: "), DateTimePicker1, g);
    FormStyle::setTextColor(StaticText1, FormStyle::red);
    FormStyle::scaleFont(StaticText1, 1.1, true);
    Panel5 = new QWidget(g);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Label4 = new QLabel(QStringLiteral("nev"), Panel5);
    Label4->setObjectName(QStringLiteral("Label4"));
    // The label shows text from the database, so it is set to plain text and markup in a name is
    // not interpreted.
    Label4->setTextFormat(Qt::PlainText);
    FormStyle::scaleFont(Label4, 1.8, true);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Napi darabszám "), g);
    Label3 = new QLabel(QStringLiteral("0"), GroupBox2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAccessibleName(GroupBox2->title());
    FormStyle::setTextColor(Label3, FormStyle::red);
    FormStyle::scaleFont(Label3, 2.2, true);

    LabeledEdit5 = new LabeledEdit(QStringLiteral("LabeledEdit5"), QStringLiteral("Dátum: "), g);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kód: "), g);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Sorszám / Intra:"), g);
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Szállás:"), g);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Bérvágás:"), g);
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Cím:"), g);
    // These fields end up in the batch, so they can't be typed in. All six must exist before this
    // loop, since deliveryFields returns the members as they are.
    for (LabeledEdit *e : deliveryFields())
        e->setReadOnly(true);
    buildEntryControls();

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágásra váró beszállítások"), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Eddigi kiadások"), this);
}

// The counts, "Szállás száma:", "Kiadható:" and "Rögzít".
void TForm16::buildEntryControls()
{
    QWidget *g = GroupBox1;
    Edit1 = plainEdit(QStringLiteral("Edit1"), g, true);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Összes beérkezés: "), Edit1, g);
    Edit2 = plainEdit(QStringLiteral("Edit2"), g, true);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Eddig kiadott: "), Edit2, g);
    FormStyle::setTextColor(Edit2, FormStyle::red);
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit1, Edit2}) {
        FormStyle::scaleFont(e, 1.3, true);
        e->setMaximumWidth(110);
    }
    LabeledEdit8 = new LabeledEdit(QStringLiteral("LabeledEdit8"), QStringLiteral("Szállás száma:"), g,
                                   LabeledEdit::Caption::Left);
    LabeledEdit4 =
        new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Kiadható:"), g, LabeledEdit::Caption::Left);
    FormStyle::scaleFont(LabeledEdit4, 1.3, true);
    LabeledEdit4->setMaximumWidth(110);
    LabeledEdit8->setMaximumWidth(140);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), g);
    BitBtn1->setMinimumSize(120, 36);
}

// The order is the order on screen from left to right. A field added here is also made read-only
// by buildControls, which has to create it before its loop.
QList<LabeledEdit *> TForm16::deliveryFields() const
{
    return {LabeledEdit5, LabeledEdit1, LabeledEdit2, LabeledEdit7, LabeledEdit9, LabeledEdit6};
}

void TForm16::buildLayout()
{
    auto *panel5Layout = new QHBoxLayout(Panel5);
    panel5Layout->setContentsMargins(0, 0, 0, 0);
    panel5Layout->addWidget(Label4);
    (new QVBoxLayout(GroupBox2))->addWidget(Label3);

    auto *top = new QGridLayout(GroupBox1);
    top->addWidget(StaticText1, 0, 0);
    top->addWidget(DateTimePicker1, 0, 1);
    top->addWidget(Panel5, 0, 2, 1, 3);
    // Spans the first two rows, so that the large daily count stands beside the date and the
    // delivery's fields.
    top->addWidget(GroupBox2, 0, 5, 2, 1);
    auto *fields = new QHBoxLayout;
    for (LabeledEdit *e : deliveryFields())
        fields->addWidget(e->block());
    top->addLayout(fields, 1, 0, 1, 5);
    auto *entry = new QHBoxLayout;
    entry->addWidget(Label2);
    entry->addWidget(Edit1);
    entry->addSpacing(12);
    entry->addWidget(Label1);
    entry->addWidget(Edit2);
    entry->addSpacing(24);
    entry->addWidget(LabeledEdit8->block());
    entry->addSpacing(12);
    entry->addWidget(LabeledEdit4->block());
    entry->addSpacing(12);
    entry->addWidget(BitBtn1);
    entry->addStretch(1);
    top->addLayout(entry, 2, 0, 1, 6);
    top->setColumnStretch(4, 1);

    auto *grids = new QHBoxLayout;
    // The waiting deliveries get three quarters of the width, the earlier batches one quarter.
    grids->addWidget(DBGrid1, 3);
    grids->addWidget(DBGrid2, 1);
    stackRows({{GroupBox1}, {grids, 1}});
}

void TForm16::connectHandlers()
{
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm16::DBGrid1CellClick);
    guardedConnect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    // Lets the user choose a delivery with the keyboard too: when a key is released, the fields
    // follow the current row.
    guardedConnect(DBGrid1, &DataGrid::keyReleased, this, &TForm16::DBGrid1KeyUp);
}

void TForm16::enableEntry(bool on)
{
    BitBtn1->setEnabled(on);
    LabeledEdit4->setEnabled(on);
    LabeledEdit8->setEnabled(on);
}

// Run at start-up, after a batch whose outcome is marked, and when the chosen delivery turns out
// to be gone.
void TForm16::loadPending() { DBGrid1->loadAndFit(Deliveries::pending()); }

void TForm16::showChosenDelivery()
{
    DBGrid1->showCurrentIn({{LabeledEdit5, "datum"},
                            {LabeledEdit1, "kod"},
                            {LabeledEdit2, "sorsz_intra"},
                            {LabeledEdit6, "cim"},
                            {LabeledEdit7, "szallas"},
                            {LabeledEdit9, "bervagas"},
                            {Edit1, "db"}});
    // The name goes to a label and not to an edit, so it is copied apart from the others.
    // BitBtn1Click reads it back from there for the batch.
    Label4->setText(DBGrid1->current(QStringLiteral("tenyeszet")));
}

// "Eddig kiadott:" from the database, then the proposal: the remaining count, or nothing to hand over.
void TForm16::showCounts()
{
    const QString handedOver = Deliveries::handedOverCount(LabeledEdit2->text());
    // A delivery without earlier batches may give empty text; it is shown as 0, so that the
    // conversion below succeeds.
    Edit2->setText(handedOver.isEmpty() ? QStringLiteral("0") : handedOver);
    bool ok1 = false, ok2 = false;
    const qint64 delivered = TextValues::toWholeNumber(Edit1->text(), &ok1);
    const qint64 given = TextValues::toWholeNumber(Edit2->text(), &ok2);
    // If either count is not a whole number there is nothing to compare, so no proposal is made
    // and the entry stays as it was.
    if (!ok1 || !ok2)
        return;
    // With 120 delivered and 120 given nothing is left and the entry is switched off. With 120 and
    // 45 it is switched on and 75 is proposed.
    if (delivered == given) {
        enableEntry(false);
    } else if (delivered > given) {
        // Comes before setFocus, because a disabled widget can't take the focus.
        enableEntry(true);
        LabeledEdit4->setText(QString::number(delivered - given));
        LabeledEdit4->setFocus();
    }
}

void TForm16::DBGrid1CellClick()
{
    // Both entries are emptied first, so that nothing typed for the previous delivery is left;
    // showCounts may then write a new proposal.
    LabeledEdit8->clear();
    LabeledEdit4->clear();
    showChosenDelivery();
    Label4->setVisible(true);
    showCounts();
    // A szallas of one character, such as "3", leaves no choice and is proposed as it is; for an
    // empty or longer one, such as "3,4", the user fills in the field. This has to follow
    // showCounts, which decides whether the field is enabled.
    const QString pens = LabeledEdit7->text().trimmed();
    if (LabeledEdit8->isEnabled() && pens.size() == 1)
        LabeledEdit8->setText(pens);
    DBGrid2->loadAndFit(SlaughterRecordingData::batches(LabeledEdit2->text()));
}

void TForm16::DBGrid1KeyUp()
{
    // Cleared before showCounts, which writes a proposal only when animals are left; otherwise the
    // previous delivery's number would remain.
    LabeledEdit4->clear();
    showChosenDelivery();
    showCounts();
}

void TForm16::BitBtn1Click()
{
    const QString day = TextValues::dbDate(DateTimePicker1->date());
    // Checked before anything is sent to the database. Without a valid count the user gets the
    // message and the fields stay as typed.
    const std::optional<qint64> count = HandoverCount::read(LabeledEdit4->text());
    if (!count) {
        MessageBox::show(this, HandoverCount::invalidMessage());
        return;
    }
    Deliveries::Batch batch;
    // Two dates go into the batch: datum is the slaughter day from the date picker, bdatum the
    // date shown for the delivery.
    batch.datum = day;
    batch.kod = LabeledEdit1->text();
    batch.sorszIntra = LabeledEdit2->text();
    batch.tenyeszet = Label4->text();
    batch.cim = LabeledEdit6->text();
    batch.animals = LabeledEdit4->text();
    batch.bdatum = LabeledEdit5->text();
    batch.szallas = LabeledEdit8->text();
    batch.bervagas = LabeledEdit9->text();
    // The counts on screen go along with the batch, so that a handover made elsewhere since the
    // delivery was chosen can be noticed.
    const Deliveries::Handover handover = Deliveries::recordBatch(batch, Edit1->text(), Edit2->text());
    switch (handover.outcome) {
    // Nothing was stored. The fields stay filled, so the user can correct the count and press the
    // button again.
    case Deliveries::Handover::Outcome::Changed:
        showChangedCount(handover.handedOver);
        return;
    case Deliveries::Handover::Outcome::Gone:
        MessageBox::show(this, QStringLiteral("Ez a beszállítás közben törlődött az adatbázisból, ezért nem történt "
                                              "rögzítés."));
        // The list still shows the deleted delivery, so it is read again, and the fields that
        // describe it are cleared.
        loadPending();
        clearChosen();
        return;
    case Deliveries::Handover::Outcome::Recorded:
        break;
    }
    // Reached only for a recorded batch, so a refused one doesn't raise the daily count.
    m_dailyCount += *count;
    Label3->setText(QString::number(m_dailyCount));
    // The waiting list is read again only when the outcome says marked; after other batches the
    // rows on screen are kept.
    if (handover.marked)
        loadPending();
    clearChosen();
    DBGrid1->fitColumns();
}

// Another workstation handed over from the delivery since it was chosen: the user is told what is left and
// sees the fresh figures; "Rögzít" again stores the batch as it then stands.
void TForm16::showChangedCount(const QString &handedOver)
{
    // With 120 delivered and 80 handed over by now, the message names 80 and 40.
    const qint64 given = handedOver.toLongLong();
    MessageBox::show(this, QStringLiteral("Közben egy másik munkaállomás is adott ki ebből a beszállításból: eddig "
                                          "%1 állat került kiadásra, %2 maradt. Nem történt rögzítés; ellenőrizze "
                                          "a „Kiadható:” számot, és nyomja meg újra a „Rögzít” gombot.")
                               .arg(given)
                               .arg(Edit1->text().toLongLong() - given));
    // Reads the count again into "Eddig kiadott:" and proposes the new remainder. Without this,
    // the next press would send the old count and be refused again.
    showCounts();
    DBGrid2->loadAndFit(SlaughterRecordingData::batches(LabeledEdit2->text()));
}

// Ends work on a delivery, whether it was recorded or is gone. Callers use the fields before this
// call, as it empties the key in LabeledEdit2 as well.
void TForm16::clearChosen()
{
    for (QLineEdit *e :
         std::initializer_list<QLineEdit *>{LabeledEdit4, Edit2, Edit1, LabeledEdit1, LabeledEdit2, LabeledEdit5,
                                            LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit9})
        e->clear();
    // Hidden until the next click on a row; its text goes back to the one it has at start-up, so
    // the old name is not kept.
    Label4->setVisible(false);
    Label4->setText(QStringLiteral("nev"));
}
