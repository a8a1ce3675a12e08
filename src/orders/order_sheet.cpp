/*
 * Builds three pages of input rows and turns them into order lines and back. The fields themselves
 * hold the data: m_rows only keeps pointers to them, is filled by the constructor and keeps its
 * order afterwards, so the signal handlers can find a row by its index. A row's label is at once
 * its caption, the key that factor() looks at and the name stored with the line, by which setLines
 * finds the row again. Edits flow from a count or unit through countChanged into the weight, and
 * from a tick box through extraToggled into the extras.
 */
#include "orders/order_sheet.h"

#include "core/app_error.h"
#include "core/text_values.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The order matters: factor() uses the position in this list as the index into its weights for
// "máj".
const QStringList kUnits = {QStringLiteral("db"), QStringLiteral("kg"), QStringLiteral("r."), QStringLiteral("l.")};

QLineEdit *numberEdit(const QString &name, const QString &accessibleName, QWidget *parent)
{
    QLineEdit *e = plainEdit(name, parent);
    e->setAccessibleName(accessibleName);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(70);
    e->setText(QStringLiteral("0"));
    return e;
}

QLineEdit *remarkEdit(const QString &name, const QString &rowLabel, QWidget *parent)
{
    QLineEdit *e = plainEdit(name, parent);
    e->setAccessibleName(rowLabel + QStringLiteral(" megjegyzés"));
    return e;
}

QString edit(int number) { return QStringLiteral("Edit%1").arg(number); }

} // namespace

OrderSheet::OrderSheet(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControl1"));
    m_rows.reserve(27);
    addTab(cutPage(), QStringLiteral("Félsertések"));
    // The numbers continue from page to page: nine rows take Edit28 to Edit45 and ComboBox1 to
    // ComboBox9, so the third page starts at 46 and 10.
    addTab(unitPage("TabSheet2",
                    {QStringLiteral("máj"), QStringLiteral("szív"), QStringLiteral("nyelv"), QStringLiteral("vese"),
                     QStringLiteral("tüdő"), QStringLiteral("lép"), QStringLiteral("velő"), QStringLiteral("háj"),
                     QStringLiteral("VSB")},
                    28, 1),
           QStringLiteral("Belsőségek"));
    addTab(unitPage("TabSheet3",
                    {QStringLiteral("kabát"), QStringLiteral("nyesi"), QStringLiteral("fej"), QStringLiteral("MT"),
                     QStringLiteral("bélháló"), QStringLiteral("kutya"), QStringLiteral("fül"),
                     QStringLiteral("jardos bél")},
                    46, 10),
           QStringLiteral("Egyebek"));
    // Connected only now, when the rows have their unit boxes and tick boxes and the starting
    // values are set, so that setting them computes nothing.
    for (int i = 0; i < int(m_rows.size()); ++i)
        connectRow(i);
}

// "fél" Edit1/Edit2, "bőrös" Edit3/Edit4, "kisbőrös" Edit5/Edit6; the cut rows from "comb-császár" on count,
// weight and extras in threes from Edit7 ("comb-császár" writes its extras into Edit9 with CheckBox1 "+kabát",
// CheckBox2 "+fej", CheckBox3 "+nyesi"); the remarks are Edit100 onwards.
QWidget *OrderSheet::cutPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("megjegyzés"), page), 0, 8);
    const QStringList halves = {QStringLiteral("fél"), QStringLiteral("bőrös"), QStringLiteral("kisbőrös")};
    const QStringList cuts = {QStringLiteral("comb-császár"), QStringLiteral("kar-császár"),
                              QStringLiteral("császáros"),    QStringLiteral("combos"),
                              QStringLiteral("karajos"),      QStringLiteral("kar-comb"),
                              QStringLiteral("francia")};
    int remark = 100;
    for (int i = 0; i < halves.size(); ++i) {
        Row &r = addRow(grid, halves.at(i), edit(1 + 2 * i), edit(2 + 2 * i));
        r.remark = remarkEdit(edit(remark++), r.label, page);
        grid->addWidget(r.remark, grid->rowCount() - 1, 8);
    }
    int check = 1;
    for (int i = 0; i < cuts.size(); ++i) {
        Row &r = addRow(grid, cuts.at(i), edit(7 + 3 * i), edit(8 + 3 * i));
        r.extras = plainEdit(edit(9 + 3 * i), page);
        r.extras->setAccessibleName(cuts.at(i) + QStringLiteral(" extrák"));
        r.remark = remarkEdit(edit(remark++), r.label, page);
        // The caption is also the text that goes into the extras, so the order of the boxes may
        // differ between rows, but the wording must match what stored orders contain for setLines
        // to tick them again.
        const QStringList captions =
            i == 0 ? QStringList{QStringLiteral("+kabát"), QStringLiteral("+fej"), QStringLiteral("+nyesi")}
                   : QStringList{QStringLiteral("+fej"), QStringLiteral("+kabát"), QStringLiteral("+nyesi")};
        const int line = grid->rowCount() - 1;
        for (int c = 0; c < captions.size(); ++c) {
            QCheckBox *box = namedCheckBox(QStringLiteral("CheckBox%1").arg(check++), captions.at(c), page);
            r.checks << box;
            grid->addWidget(box, line, 4 + c);
        }
        grid->addWidget(r.extras, line, 7);
        grid->addWidget(r.remark, line, 8);
    }
    grid->setColumnStretch(8, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// Quantity and weight in pairs from firstEdit, the unit drop-downs from ComboBox<firstCombo>.
QWidget *OrderSheet::unitPage(const char *name, const QStringList &labels, int firstEdit, int firstCombo)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto *grid = new QGridLayout(page);
    for (int i = 0; i < labels.size(); ++i) {
        Row &r = addRow(grid, labels.at(i), edit(firstEdit + 2 * i), edit(firstEdit + 1 + 2 * i));
        // Kept in the row because clearSheet goes back to it; "velő" is the one row that starts in
        // "kg".
        r.startUnit = labels.at(i) == QStringLiteral("velő") ? QStringLiteral("kg") : QStringLiteral("db");
        r.unit = namedComboBox(QStringLiteral("ComboBox%1").arg(firstCombo + i), page, kUnits);
        r.unit->setAccessibleName(labels.at(i) + QStringLiteral(" mértékegység"));
        r.unit->setCurrentText(r.startUnit);
        grid->addWidget(r.unit, grid->rowCount() - 1, 4);
    }
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(grid->rowCount(), 1);
    return page;
}

// Count, name and weight with "kg." in the grid's next line.
OrderSheet::Row &OrderSheet::addRow(QGridLayout *grid, const QString &label, const QString &countName,
                                    const QString &weightName)
{
    // cutPage and unitPage install the grid on the page when making it, so the page is its parent
    // here.
    QWidget *page = grid->parentWidget();
    Row r;
    r.label = label;
    r.count = numberEdit(countName, label + QStringLiteral(" mennyiség"), page);
    r.weight = numberEdit(weightName, label + QStringLiteral(" súly (kg)"), page);
    const int line = grid->rowCount();
    grid->addWidget(r.count, line, 0);
    grid->addWidget(new QLabel(label, page), line, 1);
    grid->addWidget(r.weight, line, 2);
    grid->addWidget(new QLabel(QStringLiteral("kg."), page), line, 3);
    // The vector holds a copy, so the caller adds unit, extras and remark through the returned
    // reference, not to r.
    m_rows.push_back(r);
    return m_rows.back();
}

void OrderSheet::connectRow(int index)
{
    const Row &r = m_rows.at(index);
    guardedConnect(r.count, &QLineEdit::textChanged, this, [this, index] { countChanged(index); });
    // A new unit changes the estimate for "máj" as much as a new count, so both run countChanged.
    if (r.unit)
        guardedConnect(r.unit, &QComboBox::currentIndexChanged, this, [this, index] { countChanged(index); });
    for (QCheckBox *box : r.checks)
        guardedConnect(box, &QCheckBox::toggled, this, [this, index, box] { extraToggled(index, box); });
}

// No value means the sheet makes no estimate and the weight is typed by hand. For "máj" the weight
// depends on the unit: 3 "r." are 3 * 15 = 45 kg.
std::optional<int> OrderSheet::factor(const Row &row) const
{
    if (row.label == QStringLiteral("fél") || row.label == QStringLiteral("kisbőrös"))
        return 30;
    if (row.label == QStringLiteral("bőrös"))
        return 40;
    if (row.label == QStringLiteral("máj")) {
        static const int perUnit[] = {2, 1, 15, 20}; // by kUnits
        const qsizetype unit = kUnits.indexOf(row.unit->currentText());
        // indexOf gives -1 for a text not in kUnits, which must not reach the array.
        return unit < 0 ? std::nullopt : std::optional<int>(perUnit[unit]);
    }
    return std::nullopt;
}

// A count that is not a whole number is the error dialog; the weight keeps its last value.
void OrderSheet::countChanged(int index)
{
    const Row &r = m_rows.at(index);
    if (r.count->text().isEmpty()) {
        r.count->setText(QStringLiteral("0")); // computes the weight again
        r.count->selectAll();                  // the next digit replaces it
        // setText has already run this function again through textChanged, with "0", so this call
        // can stop here.
        return;
    }
    // Rows without an estimate leave here before the count is parsed; a wrong count in them is
    // found by checkLines.
    const std::optional<int> perPiece = factor(r);
    if (!perPiece)
        return;
    bool ok = false;
    const qint64 count = TextValues::toWholeNumber(r.count->text(), &ok);
    if (!ok)
        throw AppError(QStringLiteral("\"%1\" nem érvényes egész szám.").arg(r.count->text()));
    // Writes over a weight typed by hand: a count of 5 for "fél" gives 150. No handler hangs on
    // the weight, so the chain ends here.
    r.weight->setText(QString::number(count * *perPiece));
}

// Ticking appends the caption; unticking removes every occurrence of it, whatever its letter case.
void OrderSheet::extraToggled(int index, QCheckBox *box)
{
    // Only cut rows have boxes, and these have extras too. Ticking "+fej" and "+nyesi" gives
    // "+fej+nyesi"; unticking "+fej" leaves "+nyesi".
    QLineEdit *extras = m_rows.at(index).extras;
    if (box->isChecked())
        extras->setText(extras->text() + box->text());
    else
        extras->setText(extras->text().remove(box->text(), Qt::CaseInsensitive));
}

OrdersData::Line OrderSheet::line(const Row &r) const
{
    return {r.label,
            r.count->text(),
            r.unit ? r.unit->currentText() : QString(),
            r.weight->text(),
            r.extras ? r.extras->text() : QString(),
            r.remark ? r.remark->text() : QString()};
}

bool OrderSheet::holdsSomething(const OrdersData::Line &line)
{
    // The unit is left out, so changing it alone does not make a line. The texts are compared as
    // they are: "0.0" or an emptied weight counts as something.
    return line.mennyiseg != QLatin1String("0") || line.suly != QLatin1String("0") || !line.extrak.isEmpty() ||
           !line.megjegyzes.isEmpty();
}

QList<OrdersData::Line> OrderSheet::lines() const
{
    QList<OrdersData::Line> out;
    for (const Row &r : m_rows)
        if (const OrdersData::Line l = line(r); holdsSomething(l))
            out << l;
    return out;
}

bool OrderSheet::checkLines()
{
    for (const Row &r : m_rows) {
        const OrdersData::Line l = line(r);
        if (!holdsSomething(l))
            continue;
        if (!FieldCheck::require(r.count, TextValues::isCount(l.mennyiseg),
                                 QStringLiteral("%1: a mennyiség egész szám legyen.").arg(l.sor)) ||
            !FieldCheck::require(
                r.weight, TextValues::isTwoPlaceDecimal(l.suly),
                QStringLiteral("%1: a súly szám legyen tizedesponttal, legfeljebb két tizedesjeggyel (például 12.5).")
                    .arg(l.sor)))
            return false;
    }
    return true;
}

void OrderSheet::clearSheet()
{
    for (Row &r : m_rows) {
        for (QCheckBox *box : r.checks) {
            // Blocked, as toggled would run extraToggled on extras that are cleared below.
            const QSignalBlocker quiet(box);
            box->setChecked(false);
        }
        // The count goes first: the unit change then estimates from a valid "0", where a mistyped
        // count would make countChanged throw.
        r.count->setText(QStringLiteral("0"));
        if (r.unit)
            r.unit->setCurrentText(r.startUnit);
        r.weight->setText(QStringLiteral("0"));
        if (r.extras)
            r.extras->clear();
        if (r.remark)
            r.remark->clear();
    }
}

// The stored texts as they were: the count first (which estimates), then the stored weight over it.
void OrderSheet::setLines(const QList<OrdersData::Line> &lines)
{
    // Rows with no stored line must not keep what the last order left in them.
    clearSheet();
    for (const OrdersData::Line &line : lines) {
        const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &r) { return r.label == line.sor; });
        if (row == m_rows.end())
            continue;
        if (row->unit)
            row->unit->setCurrentText(line.egyseg);
        row->count->setText(line.mennyiseg);
        // Must follow the count: "3" for "fél" estimates 90, and a stored "87.5" then replaces it.
        row->weight->setText(line.suly);
        for (QCheckBox *box : row->checks) {
            // Blocked, so that ticking does not append to the extras; their stored text is set
            // whole below.
            const QSignalBlocker quiet(box);
            box->setChecked(line.extrak.contains(box->text(), Qt::CaseInsensitive));
        }
        if (row->extras)
            row->extras->setText(line.extrak);
        if (row->remark)
            row->remark->setText(line.megjegyzes);
    }
}
