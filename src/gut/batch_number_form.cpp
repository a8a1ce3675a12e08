/*
 * Issues numbers for gut batches and lists those issued so far. FormCreate loads the lists and
 * offers the counter's value, which m_remembered keeps; BitBtn1Click builds a batch from the
 * fields and hands it to GutData::issue together with that value, and a refused issue brings back
 * a newer number to offer. A producer other than kOwnProducer opens four more fields, whose values
 * enter the batch only in that case. The global forms Form46 and Form54 are reused while they
 * exist, adopted when opened, and released on close and in the destructor.
 */
#include "gut/batch_number_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gut/batch_trace_form.h"
#include "gut/gut_data.h"
#include "gut/workers_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Compared with the text of ComboBox3 to tell own batches from those bought in, so the list has to
// contain this very text.
const QString kOwnProducer = QStringLiteral("Veltamar Kft.");
const QString kOwnProducerId = QStringLiteral("V-LT1");

const QStringList kContents = {
    QStringLiteral("bélháj"),          QStringLiteral("bőrke"),           QStringLiteral("csont"),
    QStringLiteral("fagyasztott máj"), QStringLiteral("forg. vékonybél"), QStringLiteral("gyomor"),
    QStringLiteral("húgyhólyag"),      QStringLiteral("kuláré"),          QStringLiteral("nachenden"),
    QStringLiteral("vékonybél"),       QStringLiteral("vakbél"),          QStringLiteral("vastagbél"),
    QStringLiteral("vastagbél eleje")};

// A date typed into a mask: what it displays is what is stored, "    -  -  " when left blank.
QLineEdit *dateMask(const char *name, QWidget *parent)
{
    QLineEdit *edit = plainEdit(QString::fromLatin1(name), parent);
    // Each 0 takes a digit without requiring one, which lets the field stay blank. The space after
    // the semicolon is the character shown in unfilled places.
    edit->setInputMask(QStringLiteral("0000-00-00; "));
    return edit;
}

QPushButton *glyphButton(const char *name, QStyle::StandardPixmap glyph, const QString &accessibleName, QWidget *parent)
{
    QPushButton *button = namedButton(QString::fromLatin1(name), QString(), parent);
    button->setIcon(parent->style()->standardIcon(glyph));
    // The button shows an icon and no text, so its meaning is given to screen readers here and to
    // mouse users in the tooltip.
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    return button;
}

} // namespace

TForm42::TForm42(QWidget *parent)
    : FormBase({.name = "Form42",
                .caption = "Bélfeldolgozás   => sorszám kiadás",
                .titlePanel = "Panel1",
                .title = "Bélfeldolgozás   -> sorszám kiadás",
                .size = {1280, 760},
                .options = CloseOnly},
               parent)
{
    build();
}

// Either pointer may be null, when its form was never opened or is already gone. After a close
// this is the second release, since closeEvent makes the same call.
TForm42::~TForm42() { releaseAdopted({Form46.data(), Form54.data()}); }

void TForm42::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kiadandó sorszám:"), this);
    QFont large = LabeledEdit1->font();
    large.setPixelSize(20);
    large.setBold(true);
    LabeledEdit1->setFont(large);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), this, kContents);
    ComboBox1->setCurrentText(QStringLiteral("gyomor"));
    ComboBox2 = namedComboBox(
        QStringLiteral("ComboBox2"), this,
        {QStringLiteral("láda"), QStringLiteral("rekesz"), QStringLiteral("hordó"), QStringLiteral("kád")});
    ComboBox3 = namedComboBox(QStringLiteral("ComboBox3"), this, {kOwnProducer, QStringLiteral("Dravola s.r.o.")});
    buildOutsideControls();
    buildWorkerControls();
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), this);
    BitBtn1->setMinimumHeight(40);
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Eddig kiadott sorszámok "), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Eddig kiadott sorszámok"), GroupBox1);
    DBNavigator1 =
        new DbNavigator(QStringLiteral("DBNavigator1"), DBGrid1, {QStringLiteral("belsorsz"), QStringLiteral("id"), {}},
                        {DbNavigator::Delete, DbNavigator::Post, DbNavigator::Refresh}, Qt::Horizontal, GroupBox1);
    DBNavigator1->setRefresh([this] { reloadBatches(); });
}

// Quantity, identifier and the two dates of a batch bought in, shown only for the outside producer.
void TForm42::buildOutsideControls()
{
    Edit2 = plainEdit(QStringLiteral("Edit2"), this);
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral("Mennyiség:"), Edit2, this);
    Edit3 = plainEdit(QStringLiteral("Edit3"), this);
    makeUpperCase(Edit3);
    Label8 = captionLabel(QStringLiteral("Label8"), QStringLiteral("Gyártói azonosító:"), Edit3, this);
    MaskEdit1 = dateMask("MaskEdit1", this);
    Label7 = captionLabel(QStringLiteral("Label7"), QStringLiteral("Eltarthatóság:"), MaskEdit1, this);
    MaskEdit2 = dateMask("MaskEdit2", this);
    Label9 = captionLabel(QStringLiteral("Label9"), QStringLiteral("Gyártás napja:"), MaskEdit2, this);
}

void TForm42::buildWorkerControls()
{
    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), this);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("Felelősök:"), DBLookupComboBox1, this);
    BitBtn2 = glyphButton("BitBtn2", QStyle::SP_ArrowRight, QStringLiteral("Hozzáad"), this);
    Edit1 = plainEdit(QStringLiteral("Edit1"), this);
    Edit1->setAccessibleName(QStringLiteral("Felelősök listája"));
    BitBtn4 = glyphButton("BitBtn4", QStyle::SP_DialogResetButton, QStringLiteral("Lista törlése"), this);
    BitBtn3 = glyphButton("BitBtn3", QStyle::SP_FileDialogNewFolder, QStringLiteral("Új dolgozó"), this);
}

void TForm42::buildLayout()
{
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    int row = 0;
    fields->addWidget(LabeledEdit1->block(), row++, 0, 1, 2);
    // Puts a caption and its input on the same grid row. The row moves on only with the second
    // call, so the two calls must keep this order.
    const auto add = [&](QLabel *label, QWidget *input) {
        fields->addWidget(label, row, 0);
        fields->addWidget(input, row++, 1);
    };
    add(captionLabel(QString(), QStringLiteral("Kiadás dátuma:"), DateTimePicker1, this), DateTimePicker1);
    add(captionLabel(QString(), QStringLiteral("Tartalom:"), ComboBox1, this), ComboBox1);
    add(captionLabel(QString(), QStringLiteral("Tároló eszköz:"), ComboBox2, this), ComboBox2);
    add(captionLabel(QString(), QStringLiteral("Gyártó:"), ComboBox3, this), ComboBox3);
    add(Label6, Edit2);
    add(Label8, Edit3);
    add(Label7, MaskEdit1);
    add(Label9, MaskEdit2);
    auto *pick = new QHBoxLayout;
    pick->addWidget(DBLookupComboBox1, 1);
    pick->addWidget(BitBtn2);
    pick->addWidget(BitBtn3);
    auto *list = new QHBoxLayout;
    list->addWidget(Edit1, 1);
    list->addWidget(BitBtn4);
    // The row is not advanced here, so the caption shares it with the worker picker; the collected
    // names go on the row below, without a caption.
    fields->addWidget(Label4, row, 0);
    fields->addLayout(pick, row++, 1);
    fields->addLayout(list, row++, 1);
    fields->addWidget(BitBtn1, row++, 0, 1, 2);
    // By now row is one past the last one used. That empty row takes the spare height and keeps
    // the fields together at the top.
    fields->setRowStretch(row, 1);
    fields->setColumnMinimumWidth(1, 260);

    auto *listLayout = new QVBoxLayout(GroupBox1);
    listLayout->addWidget(DBGrid1, 1);
    listLayout->addWidget(DBNavigator1);
    auto *body = new QHBoxLayout;
    body->addLayout(fields);
    body->addWidget(GroupBox1, 1);
    stackRows({{body, 1}});
}

void TForm42::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm42::BitBtn1Click},
                         {BitBtn2, &TForm42::BitBtn2Click},
                         {BitBtn3, &TForm42::BitBtn3Click},
                         {BitBtn4, &TForm42::BitBtn4Click}});
    // This signal also fires when code changes the choice, as the reset after an issue does, but
    // not when the index stays the same.
    guardedConnect(ComboBox3, &QComboBox::currentIndexChanged, this, &TForm42::ComboBox3Change);
    guardedConnect(DBGrid1, &DataGrid::doubleClicked, this, &TForm42::DBGrid1DblClick);
    guardedConnect(this, &FormBase::userActivated, this, &TForm42::FormActivate);
}

void TForm42::FormCreate()
{
    Edit1->clear();
    // Set directly, because ComboBox3Change runs only when the choice changes.
    showOutsideControls(false);
    DateTimePicker1->setDate(QDate::currentDate());
    reloadBatches();
    reloadWorkers();
    // The remembered and the displayed number start out equal. BitBtn1Click compares them later to
    // tell an accepted offer from a number typed over.
    m_remembered = GutData::counter();
    LabeledEdit1->setText(m_remembered);
}

void TForm42::FormActivate()
{
    // A form left open past midnight moves to the new day when it is next activated; a date picked
    // by hand is replaced at the same time.
    DateTimePicker1->setDate(QDate::currentDate());
    // FormCreate already reads the batches, so the first activation does not repeat it; later ones
    // bring in changes made in the meantime.
    if (m_activated)
        reloadBatches();
    m_activated = true;
}

void TForm42::closeEvent(QCloseEvent *event)
{
    Edit1->clear();
    releaseAdopted({Form46.data(), Form54.data()});
    FormBase::closeEvent(event);
}

void TForm42::reloadBatches()
{
    DBGrid1->loadInBackground([](QSqlDatabase db) { return GutData::batches(db); });
}

void TForm42::reloadWorkers() { fillComboBox(DBLookupComboBox1, GutData::workerNames(), ComboChoice::Nothing); }

// Hides without clearing: what was typed for an outside producer stays in the fields, and
// BitBtn1Click leaves it out of the batch while the own producer is chosen.
void TForm42::showOutsideControls(bool shown)
{
    // The element type is spelled out because the list mixes labels and edits, whose pointer types
    // differ and could not be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{Label6, Label7, Label8, Label9, Edit2, Edit3, MaskEdit1, MaskEdit2})
        w->setVisible(shown);
}

void TForm42::ComboBox3Change() { showOutsideControls(ComboBox3->currentText() != kOwnProducer); }

QString TForm42::dateText() const { return TextValues::dbDate(DateTimePicker1->date()); }

void TForm42::BitBtn2Click()
{
    // The separator follows the last name too, so two picks give "A, B, "; BitBtn1Click removes
    // the trailing one.
    Edit1->setText(Edit1->text() + DBLookupComboBox1->currentText() + QStringLiteral(", "));
}

void TForm42::BitBtn4Click() { Edit1->clear(); }

void TForm42::BitBtn3Click()
{
    if (!Form54)
        Form54 = new TForm54;
    // Form54 may be the same object as at the last press. Without dropping the earlier connection,
    // each press would add another, and one change would reload the workers several times.
    disconnect(m_workersChanged);
    m_workersChanged = guardedConnect(Form54.data(), &TForm54::workersChanged, this, &TForm42::reloadWorkers);
    adopt(Form54);
    Form54->showModeless();
}

void TForm42::DBGrid1DblClick()
{
    // With no current row, as in an empty grid, there is no batch to show.
    if (DBGrid1->currentRowIndex() < 0)
        return;
    if (!Form46)
        Form46 = new TForm46;
    adopt(Form46);
    // The form is reused, so it gets the new batch before it is shown and does not come up with
    // the one from an earlier double click.
    Form46->showBatch(*DBGrid1);
    Form46->showModeless();
}

// The number is issued as typed; a number typed over is not checked. The next offer comes from the counter,
// which the issue moves on from the remembered value, never down.
void TForm42::BitBtn1Click()
{
    const QString number = LabeledEdit1->text();
    if (number.isEmpty()) {
        MessageBox::show(this, QStringLiteral("Meg kell adni a sorszámot!!!"));
        return;
    }
    // Trimming first exposes the comma: "A, B, " becomes "A, B," and then "A, B". A text typed by
    // hand without a comma at the end stays as it is.
    QString keszito = Edit1->text().trimmed();
    if (keszito.endsWith(QLatin1Char(',')))
        keszito.chop(1);
    const QString day = dateText();
    // The same test as in ComboBox3Change, so the extra fields are stored exactly when the chosen
    // producer makes them visible.
    const bool outside = ComboBox3->currentText() != kOwnProducer;
    GutData::NewBatch batch;
    // Takes the last two digits of the year from a date text that begins with a four-digit year:
    // number 125 with "2024-05-17" becomes "125/24".
    batch.sorszam = number + QLatin1Char('/') + day.mid(2, 2);
    batch.kdatum = day;
    batch.tartalom = ComboBox1->currentText();
    batch.tarolo = ComboBox2->currentText();
    batch.keszito = keszito;
    // The own producer is the starting value. The branch below overwrites it and also fills
    // lezarva, fogyaszthato and db, which otherwise keep what NewBatch starts with.
    batch.gyarto = kOwnProducer;
    batch.gyartazon = kOwnProducerId;
    if (outside) {
        // The two masks cross over: MaskEdit2, the production day, goes to lezarva, and MaskEdit1,
        // the shelf life, to fogyaszthato. displayText keeps the mask's blanks, which text() would
        // strip.
        batch.lezarva = MaskEdit2->displayText();
        batch.fogyaszthato = MaskEdit1->displayText();
        batch.db = Edit2->text();
        batch.gyarto = ComboBox3->currentText();
        batch.gyartazon = Edit3->text();
    }
    // The second argument says whether the offered number was left unchanged, and the third is the
    // counter value this form last saw.
    const GutData::IssueOutcome outcome = GutData::issue(batch, number == m_remembered, m_remembered);
    if (!outcome.issued) {
        // The other fields keep their contents, so pressing again issues the same batch under the
        // new number. Field and remembered value are updated together, so that press counts as
        // accepting the offer.
        m_remembered = outcome.counter;
        LabeledEdit1->setText(m_remembered);
        MessageBox::show(this,
                         QStringLiteral("A felajánlott sorszámot közben egy másik gépen kiadták. Az új sorszám: ") +
                             m_remembered + QStringLiteral(". Nem történt rögzítés."));
        return;
    }
    reloadBatches();
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    MaskEdit1->clear();
    MaskEdit2->clear();
    ComboBox3->setCurrentText(kOwnProducer);
    showOutsideControls(false);
    // Read again instead of counted up here, because other machines issue numbers too.
    m_remembered = GutData::counter();
    LabeledEdit1->setText(m_remembered);
}
