/*
 * Takes a gut container through closing, label printing and shipping, and previews a list of
 * closed batches by content. A click in DBGrid1 stores the open batch in m_open, from which
 * BitBtn2Click builds the label, closes the batch and hands it to printLabel. The closed batch
 * then appears in DBGrid2, where a click stores its number in m_closed for BitBtn1Click to ship.
 * Both steps work on the stored values and not on the grid's current row, so reloading a list does
 * not change which batch is meant.
 */
#include "gut/closing_form.h"

#include "core/app_paths.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gut/gut_data.h"
#include "gut/label_layout_form.h"
#include "printing/reports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *actionButton(const char *name, const QString &caption, QWidget *parent)
{
    QPushButton *button = namedButton(QString::fromLatin1(name), caption, parent);
    button->setMinimumHeight(34);
    return button;
}

} // namespace

TForm44::TForm44(QWidget *parent, QDate today)
    : FormBase({.name = "Form44",
                .caption = "Bélfeldolgozás   => lezárás és nyomtatás",
                .titlePanel = "Panel5",
                .title = "Bélfeldolgozás -> lezárás és nyomtatás",
                .size = {1280, 820},
                .options = CloseOnly},
               parent),
      m_today(today)
{
    // Called in this constructor's body, where virtual calls already reach the overrides of this
    // class. m_today is set by then, which FormCreate needs for its dates.
    build();
}

void TForm44::buildControls()
{
    buildClosingControls();
    buildShippingControls();
    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral("Lista nyomtatás"), this);
    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), GroupBox3);
    DBLookupComboBox1->setMinimumWidth(220);
    BitBtn3 = actionButton("BitBtn3", QStringLiteral("Nyomtatás"), GroupBox3);
}

void TForm44::buildClosingControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Tároló lezárása: "), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Nyitott tárolók"), GroupBox1);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), GroupBox1);
    Edit1 = plainEdit(QStringLiteral("Edit1"), GroupBox1);
    BitBtn2 = actionButton("BitBtn2", QStringLiteral("Lezár és nyomtat"), GroupBox1);
    // Holds the QR picture; it stays hidden from FormCreate until BitBtn2 is first pressed.
    Panel2 = new QWidget(GroupBox1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    BarcodeQR1 = namedLabel(QStringLiteral("BarcodeQR1"), QString(), Panel2);
    BarcodeQR1->setAccessibleName(QStringLiteral("QR kód"));
    BarcodeQR1->setFixedSize(150, 150);
    // The symbol is stretched to the fixed 150 by 150 square, whatever its own pixel size.
    BarcodeQR1->setScaledContents(true);
}

void TForm44::buildShippingControls()
{
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Kiszállítási adatok: "), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Kiszállításra váró tárolók"), GroupBox2);
    DateTimePicker3 = datePicker(QStringLiteral("DateTimePicker3"), GroupBox2);
    DBLookupComboBox2 = namedComboBox(QStringLiteral("DBLookupComboBox2"), GroupBox2);
    BitBtn1 = actionButton("BitBtn1", QStringLiteral("Rögzít"), GroupBox2);
}

void TForm44::buildLayout()
{
    auto *qr = new QVBoxLayout(Panel2);
    qr->setContentsMargins(0, 0, 0, 0);
    qr->addWidget(BarcodeQR1);
    auto *closing = new QGridLayout;
    closing->addWidget(
        captionLabel(QStringLiteral("Label5"), QStringLiteral("Lezárás napja:"), DateTimePicker1, GroupBox1), 0, 0);
    closing->addWidget(DateTimePicker1, 0, 1);
    closing->addWidget(
        captionLabel(QStringLiteral("Label9"), QStringLiteral("Fogyasztható:"), DateTimePicker2, GroupBox1), 1, 0);
    closing->addWidget(DateTimePicker2, 1, 1);
    closing->addWidget(captionLabel(QStringLiteral("Label6"), QStringLiteral("Mennyiség:"), Edit1, GroupBox1), 2, 0);
    closing->addWidget(Edit1, 2, 1);
    closing->addWidget(BitBtn2, 3, 0, 1, 2);
    closing->addWidget(Panel2, 4, 0, 1, 2, Qt::AlignHCenter);
    // Rows 0 to 4 are in use; the empty row 5 takes the spare height and keeps the fields together
    // at the top. Row 3 does the same in the shipping group.
    closing->setRowStretch(5, 1);
    auto *g1 = new QHBoxLayout(GroupBox1);
    g1->addWidget(DBGrid1, 1);
    g1->addLayout(closing);

    auto *shipping = new QGridLayout;
    shipping->addWidget(
        captionLabel(QStringLiteral("Label1"), QStringLiteral("Kiadás dátuma:"), DateTimePicker3, GroupBox2), 0, 0);
    shipping->addWidget(DateTimePicker3, 0, 1);
    shipping->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Vevő:"), DBLookupComboBox2, GroupBox2),
                        1, 0);
    shipping->addWidget(DBLookupComboBox2, 1, 1);
    shipping->addWidget(BitBtn1, 2, 0, 1, 2);
    shipping->setRowStretch(3, 1);
    shipping->setColumnMinimumWidth(1, 200);
    auto *g2 = new QHBoxLayout(GroupBox2);
    g2->addWidget(DBGrid2, 1);
    g2->addLayout(shipping);

    auto *g3 = new QHBoxLayout(GroupBox3);
    g3->addWidget(captionLabel(QStringLiteral("Label3"), QStringLiteral("Tartalom:"), DBLookupComboBox1, GroupBox3));
    g3->addWidget(DBLookupComboBox1);
    g3->addWidget(BitBtn3);
    g3->addStretch(1);
    stackRows({{GroupBox1, 1}, {GroupBox2, 1}, {GroupBox3}});
}

void TForm44::connectHandlers()
{
    connectClicks(
        this,
        {{BitBtn1, &TForm44::BitBtn1Click}, {BitBtn2, &TForm44::BitBtn2Click}, {BitBtn3, &TForm44::BitBtn3Click}});
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm44::DBGrid1CellClick);
    guardedConnect(DBGrid2, &DataGrid::cellClicked, this, &TForm44::DBGrid2CellClick);
}

void TForm44::FormCreate()
{
    // Neither button may work before a row is clicked, since m_open and m_closed are still empty;
    // the click handlers enable them.
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    Panel2->hide();
    DateTimePicker1->setDate(m_today);
    // A year ahead by the calendar, not by a count of days: opened on 29 February, the form offers
    // 28 February of the next year.
    DateTimePicker2->setDate(m_today.addYears(1));
    DateTimePicker3->setDate(m_today);
    reloadOpenBatches();
    reloadClosedBatches();
    loadLookups();
}

void TForm44::reloadOpenBatches() { DBGrid1->loadAndFit(GutData::openBatches()); }

void TForm44::reloadClosedBatches() { DBGrid2->loadAndFit(GutData::closedUnshippedBatches()); }

// Neither list starts with a chosen entry, so the buyer and the content have to be picked by the
// user.
void TForm44::loadLookups()
{
    fillComboBox(DBLookupComboBox1, GutData::closedContents(), ComboChoice::Nothing);
    fillComboBox(DBLookupComboBox2, GutData::buyers(), ComboChoice::Nothing);
}

// Copies the values out of the row because BitBtn2Click needs them after the batch has left the
// open list, when the same label is printed again. The closing dates, the quantity and the days
// are added there. A row without a number leaves the button disabled.
void TForm44::DBGrid1CellClick()
{
    m_open.sorszam = DBGrid1->current(QStringLiteral("sorszam"));
    m_open.kdatum = DBGrid1->current(QStringLiteral("kdatum"));
    m_open.tartalom = DBGrid1->current(QStringLiteral("tartalom"));
    m_open.tarolo = DBGrid1->current(QStringLiteral("tarolo"));
    BitBtn2->setEnabled(!m_open.sorszam.isEmpty());
}

void TForm44::DBGrid2CellClick()
{
    m_closed = DBGrid2->current(QStringLiteral("sorszam"));
    BitBtn1->setEnabled(!m_closed.isEmpty());
}

// A batch is closed while it is open, or again while this form closed it and it is not shipped (a sheet
// that did not print is printed by pressing again).
void TForm44::BitBtn2Click()
{
    Panel2->show();
    // Works on a copy, so m_open keeps just the clicked values and a repeated press starts from
    // them again with the dates and quantity then on the form.
    BatchLabel label = m_open;
    label.lezarva = TextValues::dbDate(DateTimePicker1->date());
    label.fogyaszthato = TextValues::dbDate(DateTimePicker2->date());
    label.quantity = Edit1->text();
    // Checked before the database is touched, so a missing quantity leaves the batch as it was.
    // Text other than an empty one goes on as typed.
    if (label.quantity.isEmpty()) {
        MessageBox::show(this, QStringLiteral("Nincs megadva mennyiség a hordóhoz"));
        return;
    }
    // The last argument tells whether this is a repeat. After this form has closed batch 12,
    // another press for 12 passes true, while a press for 13 passes false.
    if (!GutData::close(label.sorszam, label.lezarva, label.fogyaszthato, label.quantity,
                        label.sorszam == m_closedByMe)) {
        reloadOpenBatches();
        MessageBox::show(this, QStringLiteral("A ") + label.sorszam +
                                   QStringLiteral(" sorszámú tároló már nem nyitott, nem történt lezárás."));
        return;
    }
    // Set after the closing succeeded but before anything is printed, so that a failure in
    // printing still leaves the batch known as closed here and the next press counts as a repeat.
    m_closedByMe = label.sorszam;
    // The joined days must be in the label before printLabel, which makes both the QR text and the
    // sheet from it.
    label.days = GutData::joinedDays(label.sorszam);
    reloadOpenBatches();
    printLabel(label);
}

// The QR code shown and saved beside the program, the sheet filled from the saved picture and printed; the
// shipping list then shows the closed batch.
void TForm44::printLabel(const BatchLabel &label)
{
    const QImage symbol = BatchLabels::qrSymbol(BatchLabels::qrText(label));
    BarcodeQR1->setPixmap(QPixmap::fromImage(symbol));
    BarcodeQR1->show();
    // The file name is fixed, so each label overwrites the picture of the one before. It has to be
    // written before fill, which is given its path.
    const QString bitmap = AppPaths::baseDir() + QStringLiteral("QRcode.bmp");
    BatchLabels::writeBitmap(symbol, bitmap);
    // The sheet form is made at the first print and used again for later ones.
    if (!Form45)
        Form45 = new TForm45;
    Form45->fill(label, bitmap);
    Form45->print(this);
    reloadClosedBatches();
    // Comes last, so a print that ends in an exception leaves the quantity in place for another
    // try. After a normal return the next closing needs its quantity typed in.
    Edit1->clear();
}

// Only a batch closed and not yet shipped is shipped; one shipped or released at another workstation
// meanwhile is refused.
void TForm44::BitBtn1Click()
{
    const QString sorszam = m_closed;
    if (!GutData::ship(sorszam, DBLookupComboBox2->currentText(), TextValues::dbDate(DateTimePicker3->date()))) {
        // The refused batch is out of date in the list, so the list is read again before the
        // message appears.
        reloadClosedBatches();
        BitBtn1->setEnabled(false);
        MessageBox::show(this, QStringLiteral("A ") + sorszam +
                                   QStringLiteral(" sorszámú tároló már nem vár kiszállításra, nem történt rögzítés."));
        return;
    }
    reloadClosedBatches();
    // m_closed still holds the number just shipped; the disabled button keeps it from being sent
    // again until a row is clicked.
    BitBtn1->setEnabled(false);
}

void TForm44::BitBtn3Click()
{
    // The list is chosen by the content's text, independently of the batches clicked in the two
    // grids. It opens as a preview, unlike the label, and changes nothing on the form.
    Sql rows = GutData::closedOfContent(DBLookupComboBox1->currentText());
    Reports::preview(this, QStringLiteral("beleslista.lrf"), ReportRows(rows));
}
