/*
 * Searches shipped batches in three ways and prints the list found. A search loads its rows into
 * DBGrid1 in the background, stores its criteria in variables() and shows just the print buttons
 * that suit it. Printing waits for the load, then gives the preview the grid's rows and
 * frReport1GetValue, through which the template fetches the stored values. Rows and values
 * therefore have to come from the same search, which the hiding of the other buttons ensures.
 */
#include "gut/gut_lists_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gut/gut_data.h"
#include "printing/reports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What the templates ask for, set by the searches and kept while the program runs.
QHash<QString, QString> &variables()
{
    // One set shared by all instances of the form, which lets the static frReport1GetValue read it
    // without an object.
    static QHash<QString, QString> values;
    return values;
}

const QStringList kVariableNames = {QStringLiteral("vevo"),   QStringLiteral("adatum"),  QStringLiteral("adatum1"),
                                    QStringLiteral("bdatum"), QStringLiteral("bdatum1"), QStringLiteral("bvevo"),
                                    QStringLiteral("min"),    QStringLiteral("max"),     QStringLiteral("ossz")};

} // namespace

TForm55::TForm55(QWidget *parent)
    : FormBase({.name = "Form55", .caption = "Listák nyomtatása", .size = {1280, 720}, .options = OnTop | CloseOnly},
               parent)
{
    // Called here because in the base constructor virtual calls would not yet reach this class's
    // overrides.
    build();
}

std::optional<QString> TForm55::frReport1GetValue(const QString &name)
{
    // The whole name is compared without regard to case, then looked up in the spelling of the
    // list, since QHash keys are case-sensitive: "BVEVO" finds "bvevo". A listed name that no
    // search has set yet gives an empty string, not nullopt.
    for (const QString &known : kVariableNames)
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return variables().value(known);
    return std::nullopt;
}

void TForm55::buildControls()
{
    // The member pointers have no value before this point, so the layout, the connections and
    // FormCreate can only follow it. Each group box must exist before the controls that take it as
    // parent.
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Vevőre keresés"), this);
    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Keres"), GroupBox1);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Nyomtat"), GroupBox1);
    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral("Kiadás dátumai"), this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox2);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), GroupBox2);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Keres"), GroupBox2);
    BitBtn4 = namedButton(QStringLiteral("BitBtn4"), QStringLiteral("Nyomtat"), GroupBox2);
    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral("Kiadás dátumai és vevő"), this);
    DateTimePicker3 = datePicker(QStringLiteral("DateTimePicker3"), GroupBox3);
    DateTimePicker4 = datePicker(QStringLiteral("DateTimePicker4"), GroupBox3);
    DBLookupComboBox2 = namedComboBox(QStringLiteral("DBLookupComboBox2"), GroupBox3);
    // This box gets no caption label in the layout, so the name is set for screen readers.
    DBLookupComboBox2->setAccessibleName(QStringLiteral("Vevő:"));
    BitBtn5 = namedButton(QStringLiteral("BitBtn5"), QStringLiteral("Keres"), GroupBox3);
    BitBtn6 = namedButton(QStringLiteral("BitBtn6"), QStringLiteral("Nyomtat"), GroupBox3);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Batch list"), GroupBox3);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Declaration"), GroupBox3);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Találatok"), this);
}

void TForm55::buildLayout()
{
    auto *g1 = new QGridLayout(GroupBox1);
    g1->addWidget(captionLabel(QStringLiteral("Label1"), QStringLiteral("Vevő:"), DBLookupComboBox1, GroupBox1), 0, 0);
    g1->addWidget(DBLookupComboBox1, 0, 1);
    g1->addWidget(BitBtn1, 1, 0, 1, 2);
    g1->addWidget(BitBtn2, 2, 0, 1, 2);

    auto *g2 = new QGridLayout(GroupBox2);
    g2->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Dátum (-tól):"), DateTimePicker1, GroupBox2),
                  0, 0);
    g2->addWidget(DateTimePicker1, 0, 1);
    g2->addWidget(captionLabel(QStringLiteral("Label3"), QStringLiteral("Dátum (-ig):"), DateTimePicker2, GroupBox2), 1,
                  0);
    g2->addWidget(DateTimePicker2, 1, 1);
    g2->addWidget(BitBtn3, 2, 0, 1, 2);
    g2->addWidget(BitBtn4, 3, 0, 1, 2);

    auto *g3 = new QGridLayout(GroupBox3);
    g3->addWidget(captionLabel(QStringLiteral("Label4"), QStringLiteral("Dátum (-tól):"), DateTimePicker3, GroupBox3),
                  0, 0);
    g3->addWidget(DateTimePicker3, 0, 1);
    g3->addWidget(captionLabel(QStringLiteral("Label5"), QStringLiteral("Dátum (-ig):"), DateTimePicker4, GroupBox3), 1,
                  0);
    g3->addWidget(DateTimePicker4, 1, 1);
    g3->addWidget(DBLookupComboBox2, 2, 0, 1, 2);
    g3->addWidget(BitBtn5, 3, 0, 1, 2);
    g3->addWidget(BitBtn6, 4, 0, 1, 2);
    g3->addWidget(Button1, 5, 0, 1, 2);
    g3->addWidget(Button2, 6, 0, 1, 2);

    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    left->addWidget(GroupBox3);
    left->addStretch(1);
    auto *leftPanel = new QWidget(this);
    leftPanel->setLayout(left);
    leftPanel->setFixedWidth(300);
    auto *body = new QHBoxLayout;
    body->addWidget(leftPanel);
    body->addWidget(DBGrid1, 1);
    stackRows({{body, 1}});
}

void TForm55::connectHandlers()
{
    // Connected once for all three searches; showPlainMeters itself passes over lists without a
    // meter column.
    guardedConnect(DBGrid1, &DataGrid::loaded, this, &TForm55::showPlainMeters);
    connectClicks(this, {{BitBtn1, &TForm55::BitBtn1Click},
                         {BitBtn2, &TForm55::BitBtn2Click},
                         {BitBtn3, &TForm55::BitBtn3Click},
                         {BitBtn4, &TForm55::BitBtn4Click},
                         {BitBtn5, &TForm55::BitBtn5Click},
                         {BitBtn6, &TForm55::BitBtn6Click},
                         {Button1, &TForm55::Button1Click},
                         {Button2, &TForm55::Button2Click}});
}

void TForm55::FormCreate()
{
    // Both ends of each interval start at today, so an untouched interval covers this one day.
    for (QDateEdit *picker : {DateTimePicker1, DateTimePicker2, DateTimePicker3, DateTimePicker4})
        picker->setDate(QDate::currentDate());
    showPrintButtons({});
    fillComboBox(DBLookupComboBox1, GutData::buyers(), ComboChoice::Nothing);
    fillComboBox(DBLookupComboBox2, GutData::buyers(), ComboChoice::Nothing);
}

void TForm55::showPrintButtons(std::initializer_list<QPushButton *> shown)
{
    // Sets all five buttons at each call, so those of the previous search disappear; an empty list
    // hides them all.
    for (QPushButton *b : {BitBtn2, BitBtn4, BitBtn6, Button1, Button2})
        b->setVisible(std::find(shown.begin(), shown.end(), b) != shown.end());
}

// A buyer must be picked: bound as "", a search would list every batch not shipped.
bool TForm55::buyerChosen(const QComboBox *box)
{
    // Qt gives index -1 while nothing is selected; 0 is already the first buyer.
    if (box->currentIndex() >= 0)
        return true;
    MessageBox::show(this, QStringLiteral("Válassz vevőt a listából!"));
    return false;
}

void TForm55::BitBtn1Click()
{
    if (!buyerChosen(DBLookupComboBox1))
        return;
    const QString buyer = DBLookupComboBox1->currentText();
    // The load can outlast this handler, so the lambda holds its own copy of the buyer. It has to
    // query through the db it is given, because Qt allows a connection to be used only in the
    // thread that opened it.
    DBGrid1->loadInBackground([buyer](QSqlDatabase db) { return GutData::shippedTo(buyer, db); });
    variables()[QStringLiteral("vevo")] = buyer;
    showPrintButtons({BitBtn2});
}

void TForm55::BitBtn3Click()
{
    showPrintButtons({BitBtn4});
    const QString from = TextValues::dbDate(DateTimePicker1->date());
    const QString to = TextValues::dbDate(DateTimePicker2->date());
    DBGrid1->loadInBackground([from, to](QSqlDatabase db) { return GutData::shippedBetween(from, to, db); });
    // The interval search has its own pair of names; the search with a buyer writes bdatum and
    // bdatum1, so neither overwrites the other's dates.
    variables()[QStringLiteral("adatum")] = from;
    variables()[QStringLiteral("adatum1")] = to;
}

void TForm55::BitBtn5Click()
{
    if (!buyerChosen(DBLookupComboBox2))
        return;
    // Emptied first, so that if the summary query below throws, a print does not show the totals
    // of an earlier search under the new criteria.
    for (const char *name : {"min", "max", "ossz"})
        variables()[QString::fromLatin1(name)].clear();
    showPrintButtons({BitBtn6, Button1, Button2});
    const QString from = TextValues::dbDate(DateTimePicker3->date());
    const QString to = TextValues::dbDate(DateTimePicker4->date());
    const QString buyer = DBLookupComboBox2->currentText();
    DBGrid1->loadInBackground(
        [from, to, buyer](QSqlDatabase db) { return GutData::shippedBetweenTo(from, to, buyer, db); });
    variables()[QStringLiteral("bdatum")] = from;
    variables()[QStringLiteral("bdatum1")] = to;
    variables()[QStringLiteral("bvevo")] = buyer;
    // Runs at once on the default connection, apart from the list still loading. Two batches with
    // quantities 3 and 10 give "13" as ossz, beside metres of 28.5 and 95 in the rows.
    const GutData::Summary summary = GutData::summaryBetweenTo(from, to, buyer);
    variables()[QStringLiteral("min")] = summary.min;
    variables()[QStringLiteral("max")] = summary.max;
    variables()[QStringLiteral("ossz")] = summary.total;
}

// The metres of a list that has them, as plain numbers, once every row is read (a print waits for it).
void TForm55::showPlainMeters()
{
    TextTableModel *model = DBGrid1->rows();
    const int meter = model->columnIndex(QStringLiteral("meter"));
    if (meter < 0)
        return;
    // Changes only the text held in the model, which is also what gets printed; a cell that holds
    // no number stays as it is.
    for (int row = 0; row < model->rowCount(); ++row)
        model->setText(row, meter, GutData::plainNumber(model->value(row, meter)));
}

// A list still being read is printed once it is whole.
void TForm55::print(const QString &templateName)
{
    // When waitUntilLoaded returns false there is no preview, so a list cut short is not printed.
    if (DBGrid1->waitUntilLoaded())
        Reports::preview(this, templateName, DBGrid1->rows(), &TForm55::frReport1GetValue);
}

void TForm55::BitBtn2Click() { print(QStringLiteral("belvevo.lrf")); }
void TForm55::BitBtn4Click() { print(QStringLiteral("belvevodatumkozott.lrf")); }
// This button, Button1 and Button2 appear together after BitBtn5Click and print the same rows and
// values through three different templates.
void TForm55::BitBtn6Click() { print(QStringLiteral("belvevodatumkozottvevovel.lrf")); }
void TForm55::Button1Click() { print(QStringLiteral("batchlist.lrf")); }
void TForm55::Button2Click() { print(QStringLiteral("declaration.lrf")); }
