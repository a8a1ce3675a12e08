/*
 * Lets the user pick a waiting delivery, type how many animals to take from it, and add that as a
 * line to the shared daily list, which can also be cleared or printed. Choosing a row copies the
 * delivery and its counts into m_chosen. BitBtn2Click checks the typed number against that copy,
 * has DailyListingData::addLine store the line, then blocks the entry until the next choice. The
 * list lives in the database and is read back by loadList after each change made here. A
 * one-second timer reloads the pending deliveries, not the list being built.
 */
#include "production/daily_listing_form.h"

#include "core/app_error.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "printing/reports.h"
#include "production/daily_listing_data.h"
#include "production/deliveries.h"
#include "production/handover_count.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// This constant alone sets the length of a round: the 120 in the header and in Label8's first text
// are both replaced in FormCreate.
constexpr int kRefreshSeconds = 120;

} // namespace

TForm24::TForm24(QWidget *parent)
    : FormBase({.name = "Form24", .titlePanel = "Panel2", .size = {1280, 760}, .options = OnTop}, parent)
{
    build();
}

void TForm24::FormCreate()
{
    // The day is used for printing only; it is not stored with the lines and does not filter them.
    DateTimePicker1->setDate(QDate::currentDate());
    Edit5->clear();
    // Both counts stay hidden until DBGrid1CellClick has figures to put in them.
    Label4->setVisible(false);
    Label1->setVisible(false);
    // Nothing to list until a delivery is chosen.
    enableEntry(false);
    Label8->clear();
    m_countdown = kRefreshSeconds;
    Timer1->setInterval(1000);
    Timer1->start();
    loadPending();
    loadList();
}

// The control pointers have no value before this runs, so it must come before buildLayout,
// connectHandlers and FormCreate, which all use them.
void TForm24::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Már kiadott vágási adatok:"), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), GroupBox1->title(), GroupBox1);
    Label8 = new QLabel(QStringLiteral("120"), GroupBox1);
    Label8->setObjectName(QStringLiteral("Label8"));
    // captionLabel is handed the control it describes, so Label8 has to exist first. The same
    // holds for the other captions here.
    Label7 = captionLabel(QStringLiteral("Label7"), QStringLiteral("Frissítésig: "), Label8, GroupBox1);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Frissít..."), GroupBox1);
    Label4 = valueLabel(QStringLiteral("Label4"), QStringLiteral("L"), GroupBox1);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Beérkezett összesen:"), Label4, GroupBox1);
    Label1 = valueLabel(QStringLiteral("Label1"), QStringLiteral("L"), GroupBox1);
    FormStyle::setTextColor(Label1, FormStyle::red);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Levágott összesen:"), Label1, GroupBox1);
    Edit5 = plainEdit(QStringLiteral("Edit5"), GroupBox1);
    FormStyle::scaleFont(Edit5, 1.8, true);
    FormStyle::setTextColor(Edit5, FormStyle::green);
    Edit5->setMaximumWidth(120);
    Label5 = captionLabel(QStringLiteral("Label5"), QStringLiteral("Kiadható: "), Edit5, GroupBox1);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Rögzít"), GroupBox1);
    BitBtn2->setMinimumWidth(110);

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágásra váró beszállítások"), this);
    buildListControls();
    // Created idle; FormCreate sets the interval and starts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

// The list being built: its day, "Törlés", the grid, the total and "Nyomtat".
void TForm24::buildListControls()
{
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker1->setAccessibleName(QStringLiteral("A kiírás napja"));
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Törlés"), this);
    DBGrid3 = namedGrid(QStringLiteral("DBGrid3"), QStringLiteral("Napi vágás kiírás"), this);
    DBGrid3->verticalHeader()->setDefaultSectionSize(26);
    Edit8 = plainEdit(QStringLiteral("Edit8"), this, true);
    FormStyle::scaleFont(Edit8, 1.8, true);
    FormStyle::setTextColor(Edit8, FormStyle::red);
    Edit8->setMaximumWidth(120);
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral("db összesen."), Edit8, this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Nyomtat"), this);
}

void TForm24::buildLayout()
{
    auto *refresh = new QHBoxLayout;
    refresh->addWidget(Label7);
    refresh->addWidget(Label8);
    refresh->addStretch(1);
    refresh->addWidget(Button1);
    auto *counts = new QGridLayout;
    counts->addWidget(Label3, 0, 0);
    counts->addWidget(Label4, 0, 1);
    counts->addWidget(Label2, 1, 0);
    counts->addWidget(Label1, 1, 1);
    auto *entry = new QHBoxLayout;
    entry->addWidget(Label5);
    entry->addWidget(Edit5);
    entry->addWidget(BitBtn2);
    entry->addStretch(1);
    auto *side = new QVBoxLayout;
    side->addLayout(refresh);
    side->addLayout(counts);
    side->addLayout(entry);
    side->addStretch(1);
    auto *groupLayout = new QHBoxLayout(GroupBox1);
    groupLayout->addWidget(DBGrid2, 1);
    groupLayout->addLayout(side);

    // The left column splits its height 2 to 3 between the chosen delivery and the pending grid,
    // and the body splits its width 3 to 2 between that column and the list.
    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1, 2);
    left->addWidget(DBGrid1, 3);
    auto *body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addLayout(listLayout(), 2);
    stackRows({{body, 1}});
}

// The layout is returned without a parent; addLayout in buildLayout takes ownership of it.
QLayout *TForm24::listLayout()
{
    auto *listHead = new QHBoxLayout;
    listHead->addWidget(DateTimePicker1);
    listHead->addStretch(1);
    listHead->addWidget(BitBtn3);
    auto *listFoot = new QHBoxLayout;
    listFoot->addWidget(Edit8);
    listFoot->addWidget(Label6);
    listFoot->addStretch(1);
    listFoot->addWidget(BitBtn1);
    auto *listSide = new QVBoxLayout;
    listSide->addLayout(listHead);
    listSide->addWidget(DBGrid3, 1);
    listSide->addLayout(listFoot);
    return listSide;
}

void TForm24::connectHandlers()
{
    guardedConnect(Timer1, &QTimer::timeout, this, &TForm24::Timer1Timer);
    connectClicks(this, {{Button1, &TForm24::Button1Click},
                         {BitBtn2, &TForm24::BitBtn2Click},
                         {BitBtn3, &TForm24::BitBtn3Click},
                         {BitBtn1, &TForm24::BitBtn1Click}});
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm24::DBGrid1CellClick);
    // Enter in "Kiadható: " (Edit5KeyDown) adds the line as "Rögzít" does.
    guardedConnect(Edit5, &QLineEdit::returnPressed, this, &TForm24::BitBtn2Click);
    // The choice follows the row a key lands on, as it follows a click.
    guardedConnect(DBGrid1, &DataGrid::keyReleased, this, &TForm24::DBGrid1CellClick);
}

void TForm24::done(int result)
{
    Edit5->clear();
    // Stopped before the base class ends the form, so no later tick queries the database for a
    // closed form.
    Timer1->stop();
    FormBase::done(result);
}

// Leaves m_chosen and Edit5 alone, so an automatic reload does not disturb a number being typed.
void TForm24::loadPending() { DBGrid1->loadAndFit(DailyListingData::pending()); }

// Lines of 12, 8 and 5 give 25. A kdb that is not a number adds 0, and an empty list gives "0",
// the text BitBtn1Click tests for.
void TForm24::loadList()
{
    Sql q = DailyListingData::list();
    DBGrid3->load(q);
    qint64 total = 0;
    for (int row = 0; row < DBGrid3->rows()->rowCount(); ++row)
        total += DBGrid3->rows()->value(row, QStringLiteral("kdb")).toLongLong();
    Edit8->setText(QString::number(total));
}

void TForm24::enableEntry(bool on)
{
    Edit5->setEnabled(on);
    BitBtn2->setEnabled(on);
}

// Starting a running timer begins its interval anew, so the first tick comes a full second later.
// Label8 shows the bare number until that tick adds any failure note again.
void TForm24::restartCountdown()
{
    Label8->setText(QString::number(kRefreshSeconds));
    m_countdown = kRefreshSeconds;
    Timer1->start(1000);
}

// A refresh that fails (the database is away) is said beside the countdown, not in a message box, and the
// countdown goes on: the next round tries again.
void TForm24::Timer1Timer()
{
    // The number is shown before it is lowered: the first tick shows 120 and leaves 119, the 120th
    // shows 1 and leaves 0, and the 121st shows 0, leaves -1 and goes on to reload.
    Label8->setText(QStringLiteral("%1 mp").arg(m_countdown) + m_refreshFailure);
    --m_countdown;
    if (m_countdown >= 0)
        return;
    Timer1->stop();
    Label8->setText(QStringLiteral("Frissítés"));
    try {
        // The note is cleared only once the load has returned, so it stays through several failed
        // rounds in a row.
        loadPending();
        m_refreshFailure.clear();
        Label8->setToolTip(QString());
    } catch (const AppError &e) {
        m_refreshFailure = QStringLiteral(" (az előző frissítés nem sikerült)");
        Label8->setToolTip(e.text());
    }
    restartCountdown();
}

void TForm24::Button1Click()
{
    Timer1->stop();
    // Restarted before the load: if that throws, the countdown is already running and the earlier
    // failure note is kept.
    restartCountdown();
    loadPending();
    m_refreshFailure.clear();
    Label8->setToolTip(QString());
}

// Runs on every key release in the grid as well as on a click, so each one reads the counts again
// and resets Edit5 to the remainder.
void TForm24::DBGrid1CellClick()
{
    if (DBGrid1->currentRowIndex() < 0)
        return;
    Edit5->setEnabled(true);
    m_chosen.sorszIntra = DBGrid1->current(QStringLiteral("sorsz_intra"));
    m_chosen.tenyeszet = DBGrid1->current(QStringLiteral("tenyeszet"));
    m_chosen.cim = DBGrid1->current(QStringLiteral("cim"));
    m_chosen.bervagas = DBGrid1->current(QStringLiteral("bervagas"));
    m_chosen.kod = DBGrid1->current(QStringLiteral("kod"));
    DBGrid2->loadAndFit(DailyListingData::batches(m_chosen.sorszIntra));
    Label4->setText(DBGrid1->current(QStringLiteral("db")));
    Label4->setVisible(true);
    // SUM over no rows is NULL, so a delivery without handovers comes back as empty text and is
    // shown as 0.
    const QString handedOver = Deliveries::handedOverCount(m_chosen.sorszIntra);
    Label1->setText(handedOver.isEmpty() ? QStringLiteral("0") : handedOver);
    Label1->setVisible(true);
    // The counts are read back from the labels, and text that is not a number becomes 0. With 40
    // delivered and 15 handed over, 25 is offered and the entry opens; at 40 and 40 the remainder
    // is 0 and it stays closed. BitBtn2Click later checks against these same two figures.
    m_chosen.delivered = Label4->text().toLongLong();
    m_chosen.handedOver = Label1->text().toLongLong();
    const qint64 remaining = m_chosen.delivered - m_chosen.handedOver;
    Edit5->setText(QString::number(remaining));
    if (remaining > 0) {
        enableEntry(true);
        // With the focus here, Enter adds the offered number at once.
        Edit5->setFocus();
    } else {
        enableEntry(false);
    }
}

void TForm24::BitBtn2Click()
{
    const QString typed = Edit5->text().trimmed();
    const std::optional<qint64> count = HandoverCount::read(typed);
    if (!count) {
        MessageBox::show(this, HandoverCount::invalidMessage());
        // The choice and the typed text are kept, so the number can be corrected in place.
        return;
    }
    const qint64 n = *count;
    // Checked against what the database holds as handed over; lines already on the list do not count.
    if (m_chosen.handedOver + n > m_chosen.delivered) {
        // With 40 delivered and 15 handed over, 25 passes because 40 is not more than 40. 26 makes
        // 41, so the message shows 15 + 26 = 41 against 40, and Edit5 goes back to 25.
        MessageBox::show(this, QStringLiteral("A kiírás több, mint amennyi beérkezett: ") + Label1->text() +
                                   QStringLiteral(" + ") + typed + QStringLiteral(" = ") +
                                   QString::number(m_chosen.handedOver + n) + QStringLiteral(" Beérkezett: ") +
                                   Label4->text());
        Edit5->setText(QString::number(m_chosen.delivered - m_chosen.handedOver));
        Edit5->setFocus();
        return;
    }
    // The typed text is stored as kdb, while the parsed n sizes the serial range. If this throws,
    // nothing below runs, so the choice and the number remain for another try.
    DailyListingData::addLine({m_chosen.tenyeszet, m_chosen.cim, typed, m_chosen.bervagas.trimmed(),
                               m_chosen.sorszIntra.trimmed(), m_chosen.kod.trimmed()},
                              n);
    m_chosen.sorszIntra.clear();
    // Until the next choice: a second Enter must not add a line without a delivery.
    Edit5->clear();
    enableEntry(false);
    // Reading the list back also shows the new line's serial range and lines added meanwhile by
    // other workstations.
    loadList();
    DBGrid3->fitColumns();
}

void TForm24::BitBtn3Click()
{
    DailyListingData::clearList();
    // Read again instead of just blanked, so the grid and the total show what the table holds
    // after the clearing.
    loadList();
}

// The total printed is the sum of the lines printed, as the database holds them now.
void TForm24::BitBtn1Click()
{
    loadList();
    // The same text picks the report and is printed as the total. QString::number writes zero as
    // plain "0", so the comparison also catches lines whose counts add up to nothing.
    const QString total = Edit8->text();
    // The day the list is for; the picker holds the day alone (midnight), so no time is printed.
    const QString day = TextValues::shortDate(DateTimePicker1->date());
    Reports::preview(this, total != QLatin1String("0") ? QStringLiteral("kobzas.lrf") : QStringLiteral("ukobzas.lrf"),
                     DBGrid3->rows(), {{QStringLiteral("bdatum"), day}, {QStringLiteral("osszesen"), total}});
}
