/*
 * Shows the omnir table in two grids that are loaded independently. The upper one is filled on
 * request with the sums of the chosen period, the lower one with every row as soon as the form is
 * created. Rows are edited through the navigator, which is given rowProblem as its check and
 * loadFullList as its refresh. An edit below does not recompute the sums here; they change at the
 * next click on the search button.
 */
#include "byproducts/omnir_statistics_form.h"

#include "byproducts/omnir_data.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A changed or added row of the full list: a real day and a quantity the table takes.
QString rowProblem(const QStringList &columns, const QStringList &texts)
{
    // The columns are found by the aliases of OmnirData::fullList, so a renamed alias must be
    // renamed here. A missing column gives index -1, for which value() returns an empty text, and
    // the row is refused.
    const QString day = texts.value(int(columns.indexOf(QStringLiteral("Datum"))));
    // The first problem found is the one reported; the quantity is looked at only once the day is
    // right.
    if (QString problem = OmnirData::dayProblem(day); !problem.isEmpty())
        return problem;
    return OmnirData::quantityProblem(QStringLiteral("Suly"),
                                      texts.value(int(columns.indexOf(QStringLiteral("Suly")))));
}

} // namespace

TForm47::TForm47(QWidget *parent)
    : FormBase({.name = "Form47", .caption = "OMNIR statisztika", .size = {760, 620}, .options = OnTop}, parent)
{
    build();
}

void TForm47::buildControls()
{
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), this);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Keresés"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Összesítés kategóriánként"), this);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Teljes lista"), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Teljes lista"), GroupBox1);
    // Hidden but still loaded: the navigator is given ID as its key column, while the user sees
    // only the three data columns.
    DBGrid2->setHiddenColumns({QStringLiteral("ID")});
    DBNavigator1 = new DbNavigator(
        QStringLiteral("DBNavigator1"), DBGrid2,
        {QStringLiteral("omnir"),
         QStringLiteral("ID"),
         {QStringLiteral("Datum"), QStringLiteral("Kategoria"), QStringLiteral("Suly")}},
        {DbNavigator::Insert, DbNavigator::Delete, DbNavigator::Edit, DbNavigator::Post, DbNavigator::Refresh},
        Qt::Vertical, GroupBox1);
    // A refresh takes the same path as the first load, so the query and the column fitting cannot
    // differ between them.
    DBNavigator1->setRefresh([this] { loadFullList(); });
    DBNavigator1->setCheck(rowProblem);
}

void TForm47::buildLayout()
{
    auto *period = new QHBoxLayout;
    period->addWidget(captionLabel(QStringLiteral("Label1"), QStringLiteral("Kezdő dátum:"), DateTimePicker1, this));
    period->addWidget(DateTimePicker1);
    period->addSpacing(16);
    period->addWidget(captionLabel(QStringLiteral("Label2"), QStringLiteral("Vége dátum:"), DateTimePicker2, this));
    period->addWidget(DateTimePicker2);
    period->addSpacing(16);
    period->addWidget(BitBtn1);
    period->addStretch(1);
    auto *list = new QHBoxLayout(GroupBox1);
    list->addWidget(DBGrid2, 1);
    list->addWidget(DBNavigator1, 0, Qt::AlignTop);
    stackRows({{period}, {DBGrid1, 1}, {GroupBox1, 2}});
}

void TForm47::connectHandlers() { connectClicks(this, {{BitBtn1, &TForm47::BitBtn1Click}}); }

// Both pickers start at today, so a search without touching them sums the current day. The sums
// grid stays empty until that first search.
void TForm47::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    loadFullList();
}

void TForm47::loadFullList() { DBGrid2->loadAndFit(OmnirData::fullList()); }

// The sums as the plant reads them: "375" and "0.375", not the database's "375.00" and "0.375000".
void TForm47::BitBtn1Click()
{
    // The pickers are not compared with each other; a start later than the end simply matches no
    // day.
    Sql sums = OmnirData::sumsByCategory(TextValues::dbDate(DateTimePicker1->date()),
                                         TextValues::dbDate(DateTimePicker2->date()));
    // The order matters: the texts are shortened in the loaded rows, and the columns are fitted
    // last so that they are measured on the short texts.
    DBGrid1->load(sums);
    TextTableModel *rows = DBGrid1->rows();
    for (const char *name : {"Ossz_suly", "Tonna"}) {
        const int column = rows->columnIndex(QLatin1String(name));
        // A column that is not in the result has index -1, and the loop then runs for no row. Only
        // the grid's texts are rewritten, not the table.
        for (int r = 0; column >= 0 && r < rows->rowCount(); ++r)
            rows->setText(r, column, OmnirData::withoutTrailingZeros(rows->value(r, column)));
    }
    DBGrid1->fitColumns();
}
