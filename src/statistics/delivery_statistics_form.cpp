/*
 * Lets the user search the deliveries by a chosen direction and shows the matches, their summary
 * and the totals, with printing and XLS export. A change of direction or of the search text leads
 * to Edit1Change, which gathers direction, order, text and year into one Search and hands it to
 * DeliverySearch. That object fills both grids and sends the totals back to showTotals. Printing
 * and saving first wait until the newest search is complete. The index of the direction list also
 * selects the report template, so list, Direction and kTemplates share one order.
 */
#include "statistics/delivery_statistics_form.h"

#include "export/spreadsheet_save.h"
#include "forms/accessible_value.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/radio_group.h"
#include "printing/reports.h"
#include "statistics/delivery_search.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>

using namespace DeliveryStatisticsData;

namespace {

// The template of each direction, in the order of the direction list.
const std::array<const char *, 8> kTemplates = {
    "beszall_datum.lrf", "beszall_tenyeszto.lrf", "beszall_rendszam.lrf", "sor-int_beszall.lrf",
    "integrator.lrf",    "beszall_cim.lrf",       "beszall_ber.lrf",      "beszall_ber.lrf",
};

} // namespace

TForm15::TForm15(QWidget *parent)
    : FormBase({.name = "Form15", .titlePanel = "Panel4", .size = {1280, 800}, .options = OnTop}, parent)
{
    build();
}

// Puts the form in its state before a search: no direction chosen, grids empty, totals hidden.
// Without a direction, Edit1Change and both buttons return early.
void TForm15::FormCreate()
{
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(0);
    // Index 1 is "Csökkenő", so searches start out in descending order.
    RadioGroup1->setItemIndex(1);
    Label5->setVisible(false);
    {
        // Clearing the field would otherwise emit textChanged and run the search handler in the
        // middle of the reset.
        const QSignalBlocker quiet(Edit1);
        Edit1->clear();
    }
    DBGrid1->clear();
    DBGrid2->clear();
    Label6->setVisible(false);
    Label8->setVisible(false);
    // The year filter appears once a direction other than "Dátum" is chosen; ComboBox1Change
    // decides that.
    Label4->setVisible(false);
    ComboBox2->setVisible(false);
}

void TForm15::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Lekérdezés "), this);
    // Both text and position of these entries matter. Edit1Change looks the text up in the
    // statement table, while ComboBox1Change tests for positions 0 and 6 and above, and
    // BitBtn1Click uses the position as the template index. A new or moved entry has to be
    // followed in all of these places.
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), GroupBox1,
                              {QStringLiteral("Dátum"), QStringLiteral("Tenyésztő"), QStringLiteral("Rendszám"),
                               QStringLiteral("Sorszám/Intra"), QStringLiteral("Integrátor"), QStringLiteral("Helység"),
                               QStringLiteral("Bérvágás"), QStringLiteral("Háztáji")});
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Lekérdezés iránya: "), ComboBox1, GroupBox1);
    Edit1 = plainEdit(QStringLiteral("Edit1"), GroupBox1);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("szerint, "), Edit1, GroupBox1);
    Label3 = namedLabel(QStringLiteral("Label3"), QStringLiteral("adattal."), GroupBox1);
    // The first entry stands for all years and is recognised by its index 0; the others are used
    // as the year pattern exactly as written.
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), GroupBox1,
                              {QStringLiteral("Teljes"), QStringLiteral("2018"), QStringLiteral("2019"),
                               QStringLiteral("2020"), QStringLiteral("2021"), QStringLiteral("2022"),
                               QStringLiteral("2023"), QStringLiteral("2024"), QStringLiteral("2025")});
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("dátumra"), ComboBox2, GroupBox1);
    Label5 = hintLabel(QStringLiteral("Label5"), QStringLiteral("* dátum formátum: YYYY-MM-DD vagy YYYY-MM vagy YYYY"),
                       GroupBox1);
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral(" Rendezés "),
                                 {QStringLiteral("Növekvő"), QStringLiteral("Csökkenő")}, 2, GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Nyomtat"), GroupBox1);

    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral(" Összesen: "), this);
    Label6 = valueLabel(QStringLiteral("Label6"), QString(), GroupBox3);
    Label7 = namedLabel(QStringLiteral("Label7"), QStringLiteral("beszállítás"), GroupBox3);
    Label8 = valueLabel(QStringLiteral("Label8"), QString(), GroupBox3);
    Label9 = namedLabel(QStringLiteral("Label9"), QStringLiteral("darab."), GroupBox3);
    for (QLabel *value : {Label6, Label8}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FormStyle::setTextColor(value, FormStyle::red);
    }
    // The description takes its unit from the neighbouring label, giving "%1 beszállítás" here, so
    // Label7 and Label9 have to exist by now.
    AccessibleValue::describe(Label6, QStringLiteral("%1 ") + Label7->text());
    AccessibleValue::describe(Label8, QStringLiteral("%1 ") + Label9->text());
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("XLS mentés"), GroupBox3);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Adatok "), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Beszállítások"), GroupBox2);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Összesítés"), GroupBox2);
    SaveDialog1 = SpreadsheetExport::newSaveDialog(this, SpreadsheetExport::Format::Xls, QStringLiteral("xls"));
    // Created last because it takes both grids, and before connectHandlers, which connects to its
    // totals signal.
    m_search = new DeliverySearch(DBGrid1, DBGrid2, this);
}

void TForm15::buildLayout()
{
    auto *search = new QGridLayout(GroupBox1);
    search->addWidget(Label1, 0, 0);
    search->addWidget(ComboBox1, 0, 1);
    search->addWidget(Label2, 0, 2);
    search->addWidget(Edit1, 0, 3);
    search->addWidget(Label3, 0, 4);
    search->addWidget(Label4, 0, 5);
    search->addWidget(ComboBox2, 0, 6);
    // The date hint lies in row 1 and spans columns 1 to 6 beneath the search fields. The radio
    // group and the print button start in row 0 and span both rows, in columns 7 and 8.
    search->addWidget(Label5, 1, 1, 1, 6);
    search->addWidget(RadioGroup1, 0, 7, 2, 1);
    search->addWidget(BitBtn1, 0, 8, 2, 1);
    search->setColumnStretch(3, 1);
    Edit1->setMinimumWidth(220);

    auto *totals = new QGridLayout(GroupBox3);
    totals->addWidget(Label6, 0, 0);
    totals->addWidget(Label7, 0, 1);
    totals->addWidget(Label8, 1, 0);
    totals->addWidget(Label9, 1, 1);
    totals->addWidget(BitBtn2, 0, 2, 2, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(GroupBox1, 1);
    top->addWidget(GroupBox3);

    auto *data = new QVBoxLayout(GroupBox2);
    // The factors 3 and 1 share spare height so that the deliveries get three parts and the
    // summary one.
    data->addWidget(DBGrid1, 3);
    data->addWidget(DBGrid2, 1);

    stackRows({{top}, {GroupBox2, 1}});
}

void TForm15::connectHandlers()
{
    guardedConnect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm15::ComboBox1Change);
    guardedConnect(Edit1, &QLineEdit::textChanged, this, &TForm15::Edit1Change);
    connectClicks(this, {{BitBtn1, &TForm15::BitBtn1Click}, {BitBtn2, &TForm15::BitBtn2Click}});
    connect(m_search, &DeliverySearch::totals, this, &TForm15::showTotals);
}

// Every change of direction searches once with the new direction, also when the search text stays as it
// was ("Bérvágás" to "Háztáji", or an empty text): the grids never keep one direction's rows under another.
void TForm15::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    // Resetting the list to -1 in FormCreate can bring control here as well; with no direction
    // there is nothing to search.
    if (index < 0)
        return;
    // For "Dátum" the typed text is itself the date, and its statements have no :pdatum1. The
    // format hint is therefore shown in place of the year filter.
    const bool byDate = index == 0;
    Label5->setVisible(byDate);
    ComboBox2->setVisible(!byDate);
    Label4->setVisible(!byDate);
    {
        // Unblocked, a changed text would start a search through textChanged and the call below a
        // second one. An unchanged text emits no signal at all, so the explicit call is what
        // guarantees exactly one search.
        const QSignalBlocker quiet(Edit1);
        // Entries 6 and 7, "Bérvágás" and "Háztáji", both search the bervagas column, so the value
        // to look for is filled in. The other directions start with an empty text, which matches
        // every value that is not NULL.
        Edit1->setText(index >= 6 ? QStringLiteral("Bérvágás") : QString());
    }
    Edit1Change();
}

// Starts a search from the current state of all the inputs; year and order are read here each
// time, at the moment of the search.
void TForm15::Edit1Change()
{
    // "Teljes" becomes "20", which the LIKE pattern finds in any date of this century's years 2000
    // to 2099; index 3 gives "2020". The value is kept in a member so that the report names the
    // year the search used, even if the list has been changed since.
    m_yearPattern = ComboBox2->currentIndex() == 0 ? QStringLiteral("20") : ComboBox2->currentText();
    const int order = RadioGroup1->itemIndex();
    // An index other than 0 or 1 means no order is chosen, and no search is started.
    if (order != 0 && order != 1)
        return;
    const std::optional<Direction> chosen = direction(ComboBox1->currentText());
    if (!chosen)
        return;
    m_search->start(
        {.direction = *chosen, .descending = order == 1, .text = Edit1->text(), .yearPattern = m_yearPattern});
    // The labels are hidden until a first search. They are shown as soon as it starts; the figures
    // follow through showTotals when the database has delivered them.
    Label6->setVisible(true);
    Label8->setVisible(true);
}

void TForm15::showTotals(const QString &deliveries, const QString &animals)
{
    Label6->setText(deliveries);
    Label8->setText(animals);
}

// Supplies the values a report template asks for by name. "datum" gives the year, or "Teljes
// indőintervallum" when the pattern is "20"; "idoszak" and "integrator" both give the search text.
// For a name not handled here the result is nullopt, which differs from an empty text.
std::optional<QString> TForm15::frReport1GetValue(const QString &name) const
{
    if (name == QLatin1String("datum"))
        return m_yearPattern == QLatin1String("20") ? QStringLiteral("Teljes indőintervallum") : m_yearPattern;
    if (name == QLatin1String("idoszak") || name == QLatin1String("integrator"))
        return Edit1->text();
    return std::nullopt;
}

void TForm15::BitBtn1Click()
{
    const int index = ComboBox1->currentIndex();
    // The index is tested first: -1 converted to size_t would lie far outside kTemplates and make
    // at() throw. The wait then ensures that both grids hold the complete newest search before the
    // report takes their rows.
    if (index < 0 || !m_search->waitUntilComplete())
        return;
    auto document = Reports::open(QString::fromLatin1(kTemplates.at(size_t(index))), DBGrid1->rows(),
                                  [this](const QString &name) { return frReport1GetValue(name); });
    // The summary is the report's second set of rows and has to be attached before the preview is
    // opened.
    document->setSecondRows(DBGrid2->rows());
    Reports::preview(this, document);
}

void TForm15::BitBtn2Click()
{
    // The file receives the rows of the deliveries grid; the summary and the totals are not part
    // of it. The wait still covers all three, so a failure in any of them prevents the save.
    if (ComboBox1->currentIndex() < 0 || !m_search->waitUntilComplete())
        return;
    SpreadsheetExport::saveAs(this, SaveDialog1, *DBGrid1->rows(), {});
}
