/*
 * Records purchased lots of packaging material and prints them through two report templates.
 * buildControls must run first, as all other steps use its pointers; FormCreate then sets the
 * starting values and loads the materials and the lots. Saving goes from checkLot through
 * PackagingLotsData::save to a reload of the grid. Printing runs a query and passes its rows to
 * Reports::preview, with frReport1GetValue as the callback for named values; m_totals carries the
 * sums from Button1Click to that callback.
 */
#include "checks/packaging_form.h"

#include "core/app_error.h"
#include "core/text_file.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "printing/reports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm57::TForm57(QWidget *parent) : FormBase({.name = "Form57", .size = {1050, 640}, .options = FixedSize}, parent)
{
    build();
}

void TForm57::FormCreate()
{
    // All three pickers start at today, so the print range covers the current day alone until the
    // user widens it.
    for (QDateEdit *d : {DateTimePicker1, DateTimePicker2, DateTimePicker3})
        d->setDate(QDate::currentDate());
    for (QLineEdit *e : {Edit1, Edit2, Edit3, Edit4})
        e->clear();
    // loadMaterials handles an AppError itself, which is why the lots on the next line are loaded
    // even when the material file cannot be read.
    loadMaterials();
    loadList();
}

void TForm57::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Tétel rögzítése: "), this);
    QWidget *g = GroupBox1;
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), g);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Vásárlás dátuma:"), DateTimePicker1, g);
    Edit1 = plainEdit(QStringLiteral("Edit1"), g);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Számlaszám:"), Edit1, g);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), g);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Megnevezés:"), ComboBox1, g);
    Edit2 = plainEdit(QStringLiteral("Edit2"), g);
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("Egyedi kód:"), Edit2, g);
    Edit3 = plainEdit(QStringLiteral("Edit3"), g);
    Label5 = captionLabel(QStringLiteral("Label5"), QStringLiteral("Mennyiség:"), Edit3, g);
    Label6 = namedLabel(QStringLiteral("Label6"), QStringLiteral("db."), g);
    Edit4 = plainEdit(QStringLiteral("Edit4"), g);
    // This field has no caption label, only the unit beside it, so the name for assistive tools is
    // set by hand. The two range pickers below get theirs for the same reason.
    Edit4->setAccessibleName(QStringLiteral("kg"));
    Label9 = namedLabel(QStringLiteral("Label9"), QStringLiteral("kg"), g);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Mentés"), g);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral("Nyomtatás:"), this);
    // From here on g is the print group, so the controls that follow become its children and not
    // those of the entry group.
    g = GroupBox2;
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), g);
    DateTimePicker2->setAccessibleName(QStringLiteral("Első vásárlási nap"));
    Label10 = namedLabel(QStringLiteral("Label10"), QStringLiteral("-"), g);
    DateTimePicker3 = datePicker(QStringLiteral("DateTimePicker3"), g);
    DateTimePicker3->setAccessibleName(QStringLiteral("Utolsó vásárlási nap"));
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), g);
    Label7 = captionLabel(QStringLiteral("Label7"), QStringLiteral("Csomagolóanyag:"), ComboBox2, g);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Nyomtat"), g);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Nyomtat"), g);
    Label8 = captionLabel(QStringLiteral("Label8"), QStringLiteral("Teljes lista nyomtatás:"), Button2, g);

    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral("Adatok:"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Csomagolóanyag tételek"), GroupBox3);
}

void TForm57::buildLayout()
{
    auto *entry = new QGridLayout(GroupBox1);
    entry->addWidget(Label1, 0, 0);
    entry->addWidget(DateTimePicker1, 0, 1, 1, 2);
    entry->addWidget(Label2, 1, 0);
    entry->addWidget(Edit1, 1, 1, 1, 2);
    entry->addWidget(Label3, 2, 0);
    entry->addWidget(ComboBox1, 2, 1, 1, 2);
    entry->addWidget(Label4, 3, 0);
    entry->addWidget(Edit2, 3, 1, 1, 2);
    entry->addWidget(Label5, 4, 0);
    entry->addWidget(Edit3, 4, 1);
    entry->addWidget(Label6, 4, 2);
    entry->addWidget(Edit4, 5, 1);
    entry->addWidget(Label9, 5, 2);
    entry->addWidget(BitBtn1, 6, 1);

    auto *print = new QGridLayout(GroupBox2);
    auto *range = new QHBoxLayout;
    range->addWidget(DateTimePicker2);
    range->addWidget(Label10);
    range->addWidget(DateTimePicker3);
    print->addLayout(range, 0, 0, 1, 2);
    print->addWidget(Label7, 1, 0);
    print->addWidget(ComboBox2, 1, 1);
    print->addWidget(Button1, 2, 1);
    print->addWidget(Label8, 3, 0);
    print->addWidget(Button2, 3, 1);

    (new QVBoxLayout(GroupBox3))->addWidget(DBGrid1);
    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    // The stretch takes up the spare height and keeps both groups at the top, while the grid's
    // stretch factor of 1 below gives it the spare width.
    left->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(GroupBox3, 1);
    stackRows({{row, 1}});
}

void TForm57::connectHandlers()
{
    connectClicks(
        this,
        {{BitBtn1, &TForm57::BitBtn1Click}, {Button1, &TForm57::Button1Click}, {Button2, &TForm57::Button2Click}});
}

// A list file that cannot be read is named in the error dialog; the lists stay empty and the lots are still
// shown.
void TForm57::loadMaterials()
{
    // The file is read once for both boxes, and before either is touched, so a failed read cannot
    // leave one filled and the other empty. Errors other than AppError pass through to the caller.
    try {
        const QStringList materials = TextFile::readLines(TextFile::itemListPath(QStringLiteral("csomagoloanyag.txt")));
        for (QComboBox *box : {ComboBox1, ComboBox2}) {
            // addItems appends, so a second call on the same form would list each material twice;
            // FormCreate is the only caller.
            box->addItems(materials);
            // An empty file leaves the boxes without entries, and index -1 then means no selection
            // and an empty currentText.
            box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        }
    } catch (const AppError &e) {
        MessageBox::error(this, e.text());
    }
}

void TForm57::loadList() { DBGrid1->loadAndFit(PackagingLotsData::list()); }

// The table keeps pieces whole and kilograms as a decimal of two places: what the database would refuse or
// round silently is named before anything is written.
bool TForm57::checkLot()
{
    // The && stops at the first failure, so with both fields wrong only the piece count is
    // reported. "120" with "12.5" passes; "12.5" pieces is refused because the count must be
    // whole.
    return FieldCheck::require(Edit3, TextValues::isCount(Edit3->text()),
                               QStringLiteral("Mennyiség: egész darabszámot írjon be (például 120).")) &&
           FieldCheck::require(
               Edit4, TextValues::isTwoPlaceDecimal(Edit4->text()),
               QStringLiteral("kg: számot írjon be tizedesponttal, legfeljebb két tizedesjeggyel (például 12.5)."));
}

void TForm57::BitBtn1Click()
{
    if (!checkLot())
        return;
    // The braces fill Lot by position: date, invoice number, material, pieces, kilograms, code.
    // Edit2, the code, therefore comes last, although it stands above the amounts on the form.
    PackagingLotsData::save({TextValues::dbDate(DateTimePicker1->date()), Edit1->text(), ComboBox1->currentText(),
                             Edit3->text(), Edit4->text(), Edit2->text()});
    // Reached only once save has returned: an exception from it would skip the reload and the
    // clearing, and the typed values would stay. The date and the material are kept for the next
    // lot.
    loadList();
    for (QLineEdit *e : {Edit3, Edit2, Edit1, Edit4})
        e->clear();
}

void TForm57::Button1Click()
{
    const QString from = TextValues::dbDate(DateTimePicker2->date());
    const QString to = TextValues::dbDate(DateTimePicker3->date());
    Sql rows = PackagingLotsData::materialRange(ComboBox2->currentText(), from, to);
    // The totals use the same material and days as the rows and must be stored before the preview
    // starts, because the callback reads them from m_totals.
    m_totals = PackagingLotsData::materialTotals(ComboBox2->currentText(), from, to);
    Reports::preview(this, QStringLiteral("csomagolomegnev.lrf"), ReportRows(rows),
                     [this](const QString &name) { return frReport1GetValue(name); });
}

void TForm57::Button2Click()
{
    // This print runs no totals query and leaves m_totals as it was.
    Sql rows = PackagingLotsData::fullList();
    Reports::preview(this, QStringLiteral("csomagoloteljes.lrf"), ReportRows(rows),
                     [this](const QString &name) { return frReport1GetValue(name); });
}

// The material printed and the totals of the last print of one material; before it they are empty.
std::optional<QString> TForm57::frReport1GetValue(const QString &name) const
{
    // The name is read from the box at the moment of the call, whereas the sums are those stored
    // earlier. These names have to match the variables in the report templates; for another name
    // the empty optional says that the form has no value.
    if (name == QLatin1String("megnev"))
        return ComboBox2->currentText();
    if (name == QLatin1String("osszesm"))
        return m_totals.pieces;
    if (name == QLatin1String("osszeskg"))
        return m_totals.kg;
    return std::nullopt;
}
