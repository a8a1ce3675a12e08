/*
 * Records slaughter days on an open gut batch. The batch chosen in DBLookupComboBox1 drives the
 * form: its details go to the labels and its days to DBGrid2, where a click on a day loads that
 * day's slaughter into DBGrid1. The list's current text is the one record of which batch is
 * chosen, so after each reload of the list chooseShownBatch must run to bring the labels, the days
 * and the button in line with it.
 */
#include "gut/daily_recording_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gut/gut_data.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm43::TForm43(QWidget *parent)
    : FormBase({.name = "Form43",
                .caption = "Bélfeldolgozás   => napi adatfeltöltés",
                .titlePanel = "Panel4",
                .title = "Bélfeldolgozás   -> napi adatfeltöltés",
                .size = {1240, 700},
                .options = OnTop | CloseOnly},
               parent)
{
    build();
}

void TForm43::buildControls()
{
    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), this);
    Label6 = namedLabel(QStringLiteral("Label6"), QString(), this);
    Label7 = namedLabel(QStringLiteral("Label7"), QString(), this);
    Label8 = namedLabel(QStringLiteral("Label8"), QString(), this);
    for (QLabel *label : {Label6, Label7, Label8}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    Label9 = valueLabel(QStringLiteral("Label9"), QString(), this);
    QFont large = Label9->font();
    large.setPixelSize(34);
    Label9->setFont(large);
    Label9->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), this);
    BitBtn1->setMinimumHeight(36);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Rögzített napok"), this);
    // The key is kept out of sight but still named to the navigator below as the key column of
    // beltetel.
    DBGrid2->setHiddenColumns({QStringLiteral("ID")});
    DBNavigator1 =
        new DbNavigator(QStringLiteral("DBNavigator1"), DBGrid2, {QStringLiteral("beltetel"), QStringLiteral("ID"), {}},
                        {DbNavigator::Delete, DbNavigator::Post, DbNavigator::Refresh}, Qt::Horizontal, this);
    // The list is read when the refresh runs, not when the navigator is made, so the refresh
    // follows whichever batch is chosen at that moment.
    DBNavigator1->setRefresh([this] { DBGrid2->loadAndFit(GutData::days(DBLookupComboBox1->currentText())); });
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("A nap vágásai"), this);
}

void TForm43::buildLayout()
{
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->addWidget(captionLabel(QStringLiteral("Label1"), QStringLiteral("Sorszám:"), DBLookupComboBox1, this), 0,
                      0);
    fields->addWidget(DBLookupComboBox1, 0, 1);
    // The large number stands to the right of the first two rows; the button in row 5 spans all
    // three columns beneath it.
    fields->addWidget(Label9, 0, 2, 2, 1);
    fields->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Kiadás dátuma:"), Label6, this), 1, 0);
    fields->addWidget(Label6, 1, 1);
    fields->addWidget(captionLabel(QStringLiteral("Label3"), QStringLiteral("Tartalom:"), Label7, this), 2, 0);
    fields->addWidget(Label7, 2, 1);
    fields->addWidget(captionLabel(QStringLiteral("Label4"), QStringLiteral("Tároló:"), Label8, this), 3, 0);
    fields->addWidget(Label8, 3, 1);
    fields->addWidget(
        captionLabel(QStringLiteral("Label10"), QStringLiteral("Napi tételek hozzáadása:"), DateTimePicker1, this), 4,
        0);
    fields->addWidget(DateTimePicker1, 4, 1);
    fields->addWidget(BitBtn1, 5, 0, 1, 3);
    fields->setColumnMinimumWidth(1, 180);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(DBGrid2, 1);
    left->addWidget(DBNavigator1);
    auto *body = new QHBoxLayout;
    // Spare width is shared two to three between the batch side and the slaughter grid: of 1000
    // pixels, about 400 and 600.
    body->addLayout(left, 2);
    body->addWidget(DBGrid1, 3);
    stackRows({{body, 1}});
}

void TForm43::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm43::BitBtn1Click}});
    // This signal comes from a choice made by the user, not from a change made in code. That is
    // why chooseShownBatch calls the handler itself after the list is filled.
    guardedConnect(DBLookupComboBox1, &QComboBox::activated, this, &TForm43::DBLookupComboBox1Change);
    guardedConnect(DBGrid2, &DataGrid::cellClicked, this, &TForm43::DBGrid2CellClick);
    guardedConnect(this, &FormBase::userActivated, this, &TForm43::FormActivate);
}

// The newest open batch (the one just issued) is chosen at once, as if picked from the list.
void TForm43::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    reloadBatchList();
    chooseShownBatch();
}

// Each activation sets the date back to today, so a form left open overnight offers the new day. A
// different date picked earlier is lost when the user leaves the form and returns.
void TForm43::FormActivate() { DateTimePicker1->setDate(QDate::currentDate()); }

// Fills the list and selects its first entry, but leaves the labels, days and button untouched;
// the callers follow it with chooseShownBatch.
void TForm43::reloadBatchList() { fillComboBox(DBLookupComboBox1, GutData::openBatchNumbers(), ComboChoice::First); }

// The batch the list shows is the one chosen, with its number, details and days, ready for recording; with
// no open batch nothing is chosen and recording waits.
void TForm43::chooseShownBatch()
{
    // An empty list has the index -1, which leads to the branch without a batch.
    if (DBLookupComboBox1->currentIndex() >= 0) {
        DBLookupComboBox1Change();
        return;
    }
    BitBtn1->setEnabled(false);
    Label9->hide();
    // With no row found for the empty number, the three detail labels are blanked, so nothing of
    // the previous batch stays on screen.
    showBatch(QString());
}

void TForm43::showBatch(const QString &sorszam)
{
    Sql details = GutData::batchDetails(sorszam);
    // At most one row is read. When there is none the labels become empty, and the days are still
    // queried, which replaces those of the batch shown before.
    const bool found = details.next();
    Label6->setText(found ? details.text(QStringLiteral("kdatum")) : QString());
    Label7->setText(found ? details.text(QStringLiteral("tartalom")) : QString());
    Label8->setText(found ? details.text(QStringLiteral("tarolo")) : QString());
    DBGrid2->loadAndFit(GutData::days(sorszam));
}

// Serves both the user's choice and chooseShownBatch. It also undoes what the state without a
// batch did, enabling the button and showing Label9 again.
void TForm43::DBLookupComboBox1Change()
{
    const QString sorszam = DBLookupComboBox1->currentText();
    BitBtn1->setEnabled(true);
    Label9->setText(sorszam);
    Label9->show();
    showBatch(sorszam);
}

// Only a batch still open takes a day: one closed at another workstation meanwhile leaves the list, and the
// batch the list then shows is the one chosen.
void TForm43::BitBtn1Click()
{
    // Kept before the list is reloaded, because the reload changes the current text. If 12 is
    // refused and the list then shows 11, the message must still name 12.
    const QString sorszam = DBLookupComboBox1->currentText();
    if (!GutData::recordDay(sorszam, TextValues::dbDate(DateTimePicker1->date()))) {
        reloadBatchList();
        chooseShownBatch();
        // Shown last, so the form behind the message already stands on the batch that is now
        // chosen.
        MessageBox::show(this, QStringLiteral("A ") + sorszam +
                                   QStringLiteral(" sorszámú tároló már le van zárva, napi tétel nem rögzíthető."));
        return;
    }
    // A new day changes nothing in the batch's details, so the days alone are read again.
    DBGrid2->loadAndFit(GutData::days(sorszam));
}

// The slaughter is looked up by the date of the clicked day, not by the batch number.
void TForm43::DBGrid2CellClick()
{
    DBGrid1->loadAndFit(GutData::slaughterOfDayWithArrival(DBGrid2->current(QStringLiteral("tdatum"))));
}
