/*
 * Maintains the two supplier registers: a supplier can be typed in, a list imported from files, or
 * a register emptied. Both halves of the form are built by one function and store through
 * addSupplier(). For an import, Button3Click puts file lines into ListView1, and Button4Click
 * reads them back from its cells, checks them and stores them together; the table widget is the
 * one place the lines are kept in between. m_listRefused carries a refusal over to the next file
 * opened. The import panel appears at session level "0".
 */
#include "production/supplier_register_form.h"

#include "core/app_error.h"
#include "core/database.h"
#include "core/session.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/labeled_edit.h"
#include "forms/message_box.h"
#include "forms/progress_window.h"
#include "forms/radio_group.h"
#include "production/supplier_import_file.h"
#include "production/supplier_register_data.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

using SupplierImportFile::Line;
using SupplierRegisters::Register;

namespace {

// Where a listed row came from, kept on its first cell for the messages of the import.
constexpr int kFileRole = Qt::UserRole;
// The number of the line within its own file, which differs from the list row as soon as a second
// file is added.
constexpr int kLineRole = Qt::UserRole + 1;

// The county chosen here is stored as it is spelled. The codes at the end must keep the exact form
// SupplierRegisters::isForeign compares with; "RO" is offered too but is not among the codes it
// knows.
const QStringList &counties()
{
    static const QStringList list{QStringLiteral("Bács-Kiskun"),
                                  QStringLiteral("Baranya"),
                                  QStringLiteral("Békés"),
                                  QStringLiteral("Borsod-Abaúj-Zemplén"),
                                  QStringLiteral("Budapest"),
                                  QStringLiteral("Csongrád-Csanád"),
                                  QStringLiteral("Fejér"),
                                  QStringLiteral("Győr-Moson-Sopron"),
                                  QStringLiteral("Hajdú-Bihar"),
                                  QStringLiteral("Heves"),
                                  QStringLiteral("Jász-Nagykun-Szolnok"),
                                  QStringLiteral("Komárom-Esztergom"),
                                  QStringLiteral("Nógrád"),
                                  QStringLiteral("Pest"),
                                  QStringLiteral("Somogy"),
                                  QStringLiteral("Szabolcs-Szatmár-Bereg"),
                                  QStringLiteral("Tolna"),
                                  QStringLiteral("Vas"),
                                  QStringLiteral("Veszprém"),
                                  QStringLiteral("Zala"),
                                  QStringLiteral("SK"),
                                  QStringLiteral("CZ"),
                                  QStringLiteral("DE"),
                                  QStringLiteral("PL"),
                                  QStringLiteral("RO"),
                                  QStringLiteral("HR")};
    return list;
}

} // namespace

TForm20::TForm20(QWidget *parent)
    : FormBase({.name = "Form20", .caption = "Karbantartás", .titlePanel = "Panel2", .options = OnTop | CloseOnly},
               parent)
{
    build();
}

// Created at start-up: the registers are read now only when the database is already there; every showing
// reads them again anyway.
void TForm20::FormCreate()
{
    if (Database::connection().isOpen())
        FormActivate();
}

void TForm20::buildControls()
{
    // The outer group comes first, because both halves are created as its children.
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Alapadat rögzítése "), this);
    // The members are passed by reference, and the edits by address, so that the shared builder
    // can fill them in. Until it returns they hold no usable pointer.
    buildRegisterHalf(1, QStringLiteral(" Bérvágatók "), GroupBox2, {&LabeledEdit1, &LabeledEdit2, &LabeledEdit3},
                      Label1, ComboBox1, Button1, DBGrid1);
    buildRegisterHalf(2, QStringLiteral(" Saját vágásra "), GroupBox3, {&LabeledEdit4, &LabeledEdit5, &LabeledEdit6},
                      Label2, ComboBox2, Button2, DBGrid2);
    buildImportPanel();
}

void TForm20::buildLayout()
{
    auto *halves = new QHBoxLayout(GroupBox1);
    halves->addWidget(GroupBox2);
    halves->addWidget(GroupBox3);
    // The fixed size constraint ties the window to its layout's size hint: the user cannot resize
    // it, and it adapts when the import panel is shown or hidden.
    stackRows({{GroupBox1, 1}, {Panel1}})->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm20::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm20::Button1Click},
                         {Button2, &TForm20::Button2Click},
                         {Button3, &TForm20::Button3Click},
                         {Button4, &TForm20::Button4Click},
                         {Button5, &TForm20::Button5Click}});
    // Returning to the form runs the full FormActivate, so text typed but not stored and an import
    // list not yet uploaded are dropped at that moment.
    guardedConnect(this, &FormBase::userActivated, this, &TForm20::FormActivate);
    // Each change of session decides anew, so moving from level "0" to another one hides the panel
    // again. With this as the context object, the connection ends when the form is destroyed.
    connect(&Session::current(), &Session::changed, this,
            [this](const QString &level) { showImportPanel(level == QLatin1String("0")); });
}

// One register's half: code, name, locality, county, "Rögít" and the register's grid. number counts the
// halves from the left, as the control names do (GroupBox2, LabeledEdit1 to 3, Label1, ComboBox1, Button1
// and DBGrid1 on the left).
void TForm20::buildRegisterHalf(int number, const QString &title, QGroupBox *&box, std::array<LabeledEdit **, 3> edits,
                                QLabel *&label, QComboBox *&county, QPushButton *&add, DataGrid *&grid)
{
    const auto named = [number](const char *kind) { return QString::fromLatin1(kind) + QString::number(number); };
    // GroupBox1 is the frame around both halves, so the half numbered 1 gets GroupBox2 and the
    // half numbered 2 gets GroupBox3.
    box = namedGroup(QStringLiteral("GroupBox%1").arg(number + 1), title, GroupBox1);
    const QString captions[] = {QStringLiteral("Kód:"), QStringLiteral("Tenyésztő"), QStringLiteral("Cím:")};
    // Three edits per half: number 1 gives 3 - 2 = 1, so LabeledEdit1 to 3, and number 2 gives 6 -
    // 2 = 4, so LabeledEdit4 to 6.
    const int firstEdit = 3 * number - 2;
    // edits holds the addresses of the form's members; this assignment is what sets them, and the
    // layout code below relies on it.
    for (int i = 0; i < 3; ++i)
        *edits[i] = new LabeledEdit(QStringLiteral("LabeledEdit%1").arg(firstEdit + i), captions[i], box);
    label = new QLabel(QStringLiteral("Megye:"), box);
    label->setObjectName(named("Label"));
    county = namedComboBox(named("ComboBox"), box, counties());
    county->setAccessibleName(label->text());
    label->setBuddy(county);
    add = namedButton(named("Button"), QStringLiteral("Rögít"), box);
    grid = namedGrid(named("DBGrid"), QString(), box);
    grid->setMinimumSize(500, 300);

    auto *countyBlock = new QVBoxLayout;
    countyBlock->setSpacing(2);
    countyBlock->addWidget(label);
    countyBlock->addWidget(county);
    auto *fields = new QGridLayout;
    fields->addWidget((*edits[0])->block(), 0, 0);
    fields->addWidget((*edits[1])->block(), 0, 1);
    fields->addWidget((*edits[2])->block(), 1, 0);
    fields->addLayout(countyBlock, 1, 1);
    fields->addWidget(add, 2, 1, Qt::AlignRight);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(fields);
    layout->addWidget(grid, 1);
}

void TForm20::buildImportPanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("CSV file megnyitása:"), Panel1);
    Button3 = namedButton(QStringLiteral("Button3"), QStringLiteral("Megnyit"), Panel1);
    // One dialog, owned by the form, serves each press of "Megnyit".
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    OpenDialog1->setNameFilter(QStringLiteral("csv file (*.csv)"));
    // Four columns to match the titles from fieldTitles(); addListLines adds more when a line is
    // longer.
    ListView1 = new QTableWidget(0, 4, Panel1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHorizontalHeaderLabels(SupplierImportFile::fieldTitles());
    // The cells are what gets imported, so they must stay as the file had them; otherwise a
    // message naming a file and line could quote text that is not there.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setShowGrid(true);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->setVisible(false);
    ListView1->horizontalHeader()->setStretchLastSection(true);
    ListView1->setMinimumHeight(160);
    // The order matters: Button4Click takes index 0 as the plant's own register. On the form
    // itself the halves stand the other way round, contract slaughter first.
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Beszállítás iránya: "),
                                 {QStringLiteral("Saját vágásra"), QStringLiteral("Bérvágásra")}, 2, Panel1);
    Button4 = namedButton(QStringLiteral("Button4"), QStringLiteral("Feltölt"), Panel1);
    // Button5Click likewise reads index 0 as the own register, so these entries cannot be swapped
    // on their own.
    RadioGroup2 = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Adattábla törlése: "),
                                 {QStringLiteral("Sajátvágás"), QStringLiteral("Bérvágás")}, 2, Panel1);
    Button5 = namedButton(QStringLiteral("Button5"), QStringLiteral("Töröl"), Panel1);

    auto *file = new QHBoxLayout;
    file->addWidget(LabeledEdit7->block(), 1);
    file->addWidget(Button3, 0, Qt::AlignBottom);
    auto *actions = new QVBoxLayout;
    actions->addWidget(RadioGroup1);
    actions->addWidget(Button4);
    actions->addSpacing(12);
    actions->addWidget(RadioGroup2);
    actions->addWidget(Button5);
    actions->addStretch(1);
    auto *left = new QVBoxLayout;
    left->addLayout(file);
    left->addWidget(ListView1, 1);
    auto *layout = new QHBoxLayout(Panel1);
    layout->addLayout(left, 1);
    layout->addLayout(actions);
    // Starts hidden; the panel waits for the session to report level "0".
    showImportPanel(false);
}

// Hidden from the other levels, and then disabled too, so none of its buttons can be reached.
void TForm20::showImportPanel(bool shown)
{
    Panel1->setVisible(shown);
    Panel1->setEnabled(shown);
}

void TForm20::loadRegister(Register reg, DataGrid *grid) { grid->loadAndFit(SupplierRegisters::list(reg)); }

void TForm20::reloadGrids()
{
    loadRegister(Register::Own, DBGrid2);
    loadRegister(Register::Contract, DBGrid1);
}

// The user came back to the window: fresh registers, empty fields and import list.
void TForm20::FormActivate()
{
    reloadGrids();
    for (LabeledEdit *edit :
         {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6, LabeledEdit7})
        edit->clear();
    // Removes the rows but not the columns, so untitled ones added for a longer line remain.
    ListView1->setRowCount(0);
    // With the list empty there is nothing left for the next file to replace.
    m_listRefused = false;
}

void TForm20::Button1Click()
{
    addSupplier(Register::Contract, LabeledEdit1, LabeledEdit2, LabeledEdit3, ComboBox1, DBGrid1);
}

void TForm20::Button2Click()
{
    addSupplier(Register::Own, LabeledEdit4, LabeledEdit5, LabeledEdit6, ComboBox2, DBGrid2);
}

void TForm20::addSupplier(Register reg, LabeledEdit *code, LabeledEdit *name, LabeledEdit *locality, QComboBox *county,
                          DataGrid *grid)
{
    // Typed values are trimmed here, unlike imported ones, which are stored as the file has them.
    // If storing throws, the lines below do not run and the typed text stays for another try.
    SupplierRegisters::add(reg, {code->text().trimmed(), name->text().trimmed(), locality->text().trimmed(),
                                 county->currentText().trimmed()});
    loadRegister(reg, grid);
    // The county is left as chosen, ready for the next supplier.
    for (LabeledEdit *edit : {code, name, locality})
        edit->clear();
}

// The file's lines join the list, so a list can be built from several files; after "Feltölt" refused the
// list, they replace it.
void TForm20::Button3Click()
{
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    const QString path = OpenDialog1->selectedFiles().constFirst();
    // Reading comes before any change to the form: if the file cannot be read, the exception
    // leaves the shown path, the list and the refusal mark as they were.
    const QList<Line> lines = SupplierImportFile::read(path);
    LabeledEdit7->setText(QDir::toNativeSeparators(path));
    // A refused list usually comes back as a corrected file. Appending that would keep the faulty
    // lines and repeat the good ones, so the old rows go first.
    if (m_listRefused)
        ListView1->setRowCount(0);
    m_listRefused = false;
    addListLines(lines);
    ListView1->resizeColumnsToContents();
}

// The rows are made at once and then filled: a row inserted at a time makes a file of 200,000 lines take
// seconds. A line with more fields than the list has columns adds untitled ones.
void TForm20::addListLines(const QList<Line> &lines)
{
    // The widest line decides: with 4 columns and a line of 6 fields, columns 4 and 5 (counted
    // from 0) are added. The count never shrinks here.
    int columns = ListView1->columnCount();
    for (const Line &line : lines)
        columns = std::max(columns, int(line.fields.size()));
    for (int c = ListView1->columnCount(); c < columns; ++c) {
        ListView1->insertColumn(c);
        // Without an item of its own the header would show the column's number.
        ListView1->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    }
    // New lines go below those already listed: with 10 rows present, line i lands in row 10 + i.
    const int first = ListView1->rowCount();
    ListView1->setRowCount(first + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        // A short line leaves its remaining cells without an item. listedLines() depends on that
        // to tell a missing field from an empty one.
        for (int c = 0; c < line.fields.size(); ++c)
            ListView1->setItem(first + i, c, new QTableWidgetItem(line.fields.at(c)));
        // This item exists because read() gives each line at least one field. A Line with no
        // fields would leave a null pointer here.
        QTableWidgetItem *origin = ListView1->item(first + i, 0);
        origin->setData(kFileRole, line.file);
        origin->setData(kLineRole, line.number);
    }
}

QList<Line> TForm20::listedLines() const
{
    QList<Line> lines;
    lines.reserve(ListView1->rowCount());
    for (int r = 0; r < ListView1->rowCount(); ++r) {
        Line line;
        // Cells without an item are skipped, not read as empty, so a line of three fields comes
        // back with three and is refused as too short. An empty field between two semicolons has
        // an item and is kept.
        for (int c = 0; c < ListView1->columnCount(); ++c)
            if (const QTableWidgetItem *item = ListView1->item(r, c))
                line.fields << item->text();
        if (const QTableWidgetItem *origin = ListView1->item(r, 0)) {
            // The origin travels back with the line, so a refusal can name the right file even
            // when the list was built from several.
            line.file = origin->data(kFileRole).toString();
            line.number = origin->data(kLineRole).toLongLong();
        }
        lines << line;
    }
    return lines;
}

// Every line is checked, its field count and each value against its column's width, before the first row
// is stored, and the rows go in together: the whole list or nothing, so importing again after a fix never
// doubles the first lines.
void TForm20::Button4Click()
{
    const bool own = RadioGroup1->itemIndex() == 0;
    const Register reg = own ? Register::Own : Register::Contract;
    bool stored = false;
    try {
        // The inner calls finish first: the widths are read and the whole list is checked before
        // importWithProgress starts, so a refused line never opens the transaction.
        stored = importWithProgress(reg, SupplierImportFile::suppliers(listedLines(), SupplierRegisters::widths(reg)));
    } catch (const AppError &) {
        // Tells Button3Click to replace the list instead of adding to it. The exception is passed
        // on, so the messages and clearing below are skipped.
        m_listRefused = true;
        throw;
    }
    // A stop by the user is not a refusal: the list stays and m_listRefused is not set, so
    // "Feltölt" can be pressed again with the same rows.
    if (!stored) {
        MessageBox::show(this, QStringLiteral("A feltöltés megszakítva, semmi sem került feltöltésre."));
        return;
    }
    // Emptied after success, so a second press cannot store the same suppliers twice.
    ListView1->setRowCount(0);
    LabeledEdit7->clear();
    reloadGrids();
    MessageBox::show(this, own ? QStringLiteral("A saját beszállítók feltöltése sikerült.")
                               : QStringLiteral("A bérvágás beszállítók feltöltése sikerült."));
}

// A long import shows its progress in a modal window and keeps the form painted; the panel is disabled
// meanwhile, so neither a second import nor emptying a register can start inside this one's transaction.
// False when the user stopped it: then nothing was stored.
bool TForm20::importWithProgress(Register reg, const QList<SupplierRegisters::Supplier> &suppliers)
{
    Panel1->setEnabled(false);
    // Enables the panel again on each way out: success, a stop, or an exception from the import.
    const auto enable = qScopeGuard([this] { Panel1->setEnabled(true); });
    // Declared after the guard and therefore destroyed before it, so the progress window is gone
    // by the time the panel can be used again.
    ProgressWindow progress(this, suppliers.size(), QStringLiteral("Feltöltés"), ProgressWindow::Label::WithRowCounts);
    // The answer of update() goes straight back to import(), where false ends the loop. Capturing
    // progress by reference works because import() returns before progress is destroyed.
    return SupplierRegisters::import(reg, suppliers, [&progress](qsizetype stored) { return progress.update(stored); });
}

void TForm20::Button5Click()
{
    // The register to empty has its own choice in RadioGroup2; the import direction in RadioGroup1
    // plays no part.
    const bool own = RadioGroup2->itemIndex() == 0;
    SupplierRegisters::empty(own ? Register::Own : Register::Contract);
    // Both grids are read again after the deletion, which also brings in suppliers stored
    // elsewhere since the last reading.
    reloadGrids();
    MessageBox::show(this, own ? QStringLiteral("sajatvagas tábla törölve") : QStringLiteral("bervagas tábla törölve"));
}
