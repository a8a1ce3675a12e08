/*
 * Builds and runs the window where arriving deliveries are entered beside the year's deliveries
 * and the two supplier registers. buildControls creates every widget, and buildLayout and
 * connectHandlers use those pointers, so both depend on it having run. FormCreate then fills the
 * dates, grids and drop-downs. Double-clicking a delivery opens the shared detail window, which
 * this form adopts while open and releases when it closes or is destroyed.
 */
#include "production/delivery_tag_form.h"

#include "core/app_error.h"
#include "core/settings.h"
#include "core/text_file.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/labeled_edit.h"
#include "forms/message_box.h"
#include "forms/radio_group.h"
#include "production/delivery_detail_form.h"
#include "production/foreign_notice_mail_form.h"
#include "production/supplier_register_data.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Red captions set apart the boxes that change how a delivery is treated from the plain ones.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, bool red)
{
    QCheckBox *box = namedCheckBox(QString::fromLatin1(name), caption, parent);
    if (red)
        box->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
    return box;
}

// A caption label above its inputs, side by side.
QWidget *captioned(QWidget *parent, QLabel *label, std::initializer_list<QWidget *> inputs)
{
    // The inputs and the label end up as children of block, because a layout installed on a widget
    // reparents what is added to it. Each input gets stretch 1, so two inputs, such as the plates,
    // share the width.
    auto *block = new QWidget(parent);
    auto *v = new QVBoxLayout(block);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(label);
    auto *h = new QHBoxLayout;
    for (QWidget *w : inputs)
        h->addWidget(w, 1);
    v->addLayout(h);
    return block;
}

// The default of -1 leaves the spacing to the style; 0 or more overrides it. The returned layout
// has no parent yet, so the caller must add it to another layout, which then owns it.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, int spacing = -1)
{
    auto *h = new QHBoxLayout;
    if (spacing >= 0)
        h->setSpacing(spacing);
    for (QWidget *w : widgets)
        h->addWidget(w);
    return h;
}

} // namespace

TForm10::TForm10(QWidget *parent)
    : FormBase({.name = "Form10", .titlePanel = "Panel5", .size = {1320, 860}, .options = CloseOnly}, parent)
{
    build();
}

void TForm10::FormCreate()
{
    // Both dates start at today and can be changed before recording.
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    // The loads run in this order, and an exception from one skips those after it. The item lists
    // stay outside the block because loadItemLists collects its own file errors.
    Guard::run(this, [this] {
        reloadDeliveries();
        DBGrid2->loadAndFit(SupplierRegisters::list(SupplierRegisters::Register::Own));
        DBGrid3->loadAndFit(SupplierRegisters::list(SupplierRegisters::Register::Contract));
    });
    loadItemLists();
    Edit1->clear();
}

// Repeats what closeEvent does, since a form can be destroyed without having been closed.
// Releasing here keeps the longer-lived windows from going down with it.
TForm10::~TForm10() { releaseOwnedWindows(); }

void TForm10::buildControls()
{
    QFont titleFont = titlePanel()->font();
    titleFont.setPixelSize(20);
    titlePanel()->setFont(titleFont);
    // Must exist before the three build helpers run: they and smallButton use it as parent. The
    // order of creation also gives the default Tab order, so moving a helper changes how the
    // keyboard walks through the form.
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Adatok "), this);
    buildSupplierControls();
    buildLoadControls();
    buildMovementReportControls();
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), GroupBox1);
    BitBtn1->setMinimumHeight(40);
    QFont bold = BitBtn1->font();
    bold.setBold(true);
    BitBtn1->setFont(bold);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Eddigi beszállítások "), this);
    // Each of the three group boxes gets exactly one grid; buildLayout relies on that when it
    // looks the grid up by type.
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QString(), GroupBox2);
    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral(" Bérvágatók "), this);
    DBGrid3 = namedGrid(QStringLiteral("DBGrid3"), QString(), GroupBox3);
    GroupBox4 = namedGroup(QStringLiteral("GroupBox4"), QStringLiteral(" Saját vágásra "), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QString(), GroupBox4);
}

// The search, the supplier and the delivery's papers.
void TForm10::buildSupplierControls()
{
    QWidget *g = GroupBox1;
    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Keresés:"),
                                 {QStringLiteral("Bér"), QStringLiteral("Saját")}, 2, g);
    Edit1 = plainEdit(QStringLiteral("Edit1"), g);
    Edit1->setAccessibleName(QStringLiteral("Keresés:"));
    Edit1->setPlaceholderText(QStringLiteral("kód + Enter"));
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kód:"), g);
    // The supplier code can be displayed and copied here but not typed; the search field above
    // takes typed codes.
    LabeledEdit1->setReadOnly(true);
    CheckBox1 = checkBox(g, "CheckBox1", QStringLiteral("Bérvágás"), true);
    CheckBox6 = checkBox(g, "CheckBox6", QStringLiteral("Háztáji"), true);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Beszállító:"), g);
    CheckBox2 = checkBox(g, "CheckBox2", QStringLiteral("Külföldi"), true);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Helység:"), g);
    LabeledEdit3->setEnabled(false);
    LabeledEdit10 = new LabeledEdit(QStringLiteral("LabeledEdit10"), QStringLiteral("Megye:"), g);
    LabeledEdit10->setReadOnly(true);
    LabeledEdit10->setEnabled(false);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Sorszám:"), g);
    LabeledEdit4->setUpperCase();
    LabeledEdit5 = new LabeledEdit(QStringLiteral("LabeledEdit5"), QStringLiteral("Állatorvosi igazolás:"), g);
    LabeledEdit14 = new LabeledEdit(QStringLiteral("LabeledEdit14"), QStringLiteral("Import szállítólevél száma:"), g);
}

// Arrival, integrator, plates, count, weight, pens and the description of the animals.
void TForm10::buildLoadControls()
{
    QWidget *g = GroupBox1;
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), g, QStringLiteral("yyyy-MM-dd"));
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Beérkezés dátuma:"), DateTimePicker1, g);
    SpinEdit1 = new QSpinBox(g);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // Whole hours of a day, 0 to 23, starting at 7. The range keeps an impossible hour from being
    // entered.
    SpinEdit1->setRange(0, 23);
    SpinEdit1->setValue(7);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Óra:"), SpinEdit1, g);
    ComboBox1 = namedComboBox(QStringLiteral("ComboBox1"), g, {}, true);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Integrátor / Beszállító:"), ComboBox1, g);
    ComboBox2 = namedComboBox(QStringLiteral("ComboBox2"), g, {}, true);
    ComboBox3 = namedComboBox(QStringLiteral("ComboBox3"), g, {}, true);
    // Without NoInsert, pressing Enter on a typed text would add it to the drop-down; this way the
    // list keeps only the lines read from its file.
    for (QComboBox *typed : {ComboBox1, ComboBox2, ComboBox3})
        typed->setInsertPolicy(QComboBox::NoInsert);
    // The plate boxes have to be editable, because lineEdit() returns null for a combo box that is
    // not.
    makeUpperCase(ComboBox2->lineEdit());
    makeUpperCase(ComboBox3->lineEdit());
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("Rendszám:"), ComboBox2, g);
    // One visible caption serves both plate boxes, so the second gets a name of its own for screen
    // readers.
    ComboBox3->setAccessibleName(QStringLiteral("Rendszám: pótkocsi"));
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Mennyiség:"), g);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Súly:"), g);
    LabeledEdit8 = new LabeledEdit(QStringLiteral("LabeledEdit8"), QStringLiteral("Szállások száma:"), g);
    // The buttons are numbered from 1 but stored from index 0, so SpeedButton1 is
    // SpeedButtons.at(0). connectHandlers pairs them with their handlers by that index, so order
    // and count must stay in step with it.
    for (int n = 1; n <= 8; ++n)
        SpeedButtons << smallButton(QStringLiteral("SpeedButton%1").arg(n), QString::number(n),
                                    QStringLiteral("Szállás %1").arg(n));
    BitBtn2 = smallButton(QStringLiteral("BitBtn2"), QStringLiteral("X"), QStringLiteral("Szállások törlése"));
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Jelleg:"), g);
    CheckBox3 = checkBox(g, "CheckBox3", QStringLiteral("fehér hús"), false);
    CheckBox4 = checkBox(g, "CheckBox4", QStringLiteral("fehér hús, vegyes ivar"), false);
    CheckBox8 = checkBox(g, "CheckBox8", QStringLiteral("Fertőzött terület - igazolással"), true);
    CheckBox7 = checkBox(g, "CheckBox7", QStringLiteral("Traces email"), false);
    // Hidden at the start, although layoutLoad still reserves a cell for it; a hidden widget takes
    // up no room in a grid layout.
    CheckBox7->hide();
}

// A pen button: narrow, out of the Tab order.
QPushButton *TForm10::smallButton(const QString &name, const QString &caption, const QString &accessibleName)
{
    auto *b = new QPushButton(caption, GroupBox1);
    b->setObjectName(name);
    b->setAccessibleName(accessibleName);
    b->setFixedWidth(28);
    // Clicking the button also leaves the keyboard focus where it was, so typing can continue in
    // the same field.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The animal-movement report: receiving holding, document type, origin country and holding, dispatch day.
void TForm10::buildMovementReportControls()
{
    QWidget *g = GroupBox1;
    LabeledEdit11 = new LabeledEdit(QStringLiteral("LabeledEdit11"), QStringLiteral("Tenyészetkód:"), g);
    LabeledEdit11->setReadOnly(true);
    // The plant's own holding code comes from the settings and is read-only; it is read once, when
    // the controls are built.
    LabeledEdit11->setText(Settings::value(QStringLiteral("plant"), QStringLiteral("holding_code")));
    ComboBox4 = namedComboBox(QStringLiteral("ComboBox4"), g,
                              {QStringLiteral("BEJELENTES"), QStringLiteral("MODOSITAS"), QStringLiteral("TORLES")});
    Label5 = captionLabel(QStringLiteral("Label5"), QStringLiteral("Bizonylattípus:"), ComboBox4, g);
    // The five codes are suggestions: the box is editable, so another country can be typed, and
    // NoInsert keeps that text out of the list.
    ComboBox5 = namedComboBox(
        QStringLiteral("ComboBox5"), g,
        {QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("HR"), QStringLiteral("RO"), QStringLiteral("PL")},
        true);
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral("Országkód:"), ComboBox5, g);
    LabeledEdit12 = new LabeledEdit(QStringLiteral("LabeledEdit12"), QStringLiteral("Tenyészetkód:"), g);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), g, QStringLiteral("yyyy-MM-dd"));
    Label7 = captionLabel(QStringLiteral("Label7"), QStringLiteral("Feladás dátuma:"), DateTimePicker2, g);
    LabeledEdit13 = new LabeledEdit(QStringLiteral("LabeledEdit13"), QStringLiteral("Nem jelentett egyedek:"), g);
    LabeledEdit13->setText(QStringLiteral("0"));
}

void TForm10::buildLayout()
{
    // The three helpers fill one grid and share r by reference. Each leaves it at the next free
    // row, so their order decides the order of the sections from top to bottom.
    auto *g = new QGridLayout(GroupBox1);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(6);
    int r = 0;
    layoutSupplier(g, r);
    layoutLoad(g, r);
    layoutMovementReport(g, r);
    // An empty row takes all the spare height, which pushes the record button to the bottom edge.
    // The increment moves r past it, so the button gets the next row.
    g->setRowStretch(r++, 1);
    g->addWidget(BitBtn1, r, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    // The input column keeps its width; since the right side is added to body with stretch 1,
    // extra window width goes to the grids.
    GroupBox1->setFixedWidth(470);

    for (QGroupBox *box : {GroupBox2, GroupBox3, GroupBox4}) {
        auto *inside = new QVBoxLayout(box);
        inside->setContentsMargins(4, 4, 4, 4);
        // findChild returns the first grid found inside the box. A second grid added to a group
        // box would not be placed by this loop.
        inside->addWidget(box->findChild<DataGrid *>());
    }
    // Adding the group boxes to a splitter makes it their parent in place of the form. The two
    // registers share a horizontal splitter, nested under the deliveries in a vertical one.
    auto *registers = new QSplitter(Qt::Horizontal, this);
    registers->addWidget(GroupBox3);
    registers->addWidget(GroupBox4);
    auto *right = new QSplitter(Qt::Vertical, this);
    right->addWidget(GroupBox2);
    right->addWidget(registers);
    // Extra height is split 3 to 2: of 500 additional pixels about 300 go to the deliveries and
    // 200 to the registers.
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    auto *body = new QHBoxLayout;
    body->addWidget(GroupBox1);
    body->addWidget(right, 1);
    stackRows({{body, 1}});
}

void TForm10::layoutSupplier(QGridLayout *g, int &r)
{
    // In all three layout helpers the left cell uses r and the last cell of a row uses r++.
    // Inserting or moving a line therefore has to keep exactly one increment per row, or widgets
    // overlap.
    g->addWidget(RadioGroup1, r, 0);
    g->addWidget(Edit1, r++, 1, Qt::AlignBottom);
    g->addWidget(LabeledEdit1->block(), r, 0);
    QHBoxLayout *flags = row({CheckBox1, CheckBox6});
    flags->addStretch(1);
    g->addLayout(flags, r++, 1, Qt::AlignBottom);
    g->addWidget(LabeledEdit2->block(), r, 0);
    g->addWidget(CheckBox2, r++, 1, Qt::AlignBottom);
    g->addWidget(LabeledEdit3->block(), r, 0);
    g->addWidget(LabeledEdit10->block(), r++, 1);
    g->addWidget(LabeledEdit4->block(), r, 0);
    g->addWidget(LabeledEdit5->block(), r++, 1);
    g->addWidget(LabeledEdit14->block(), r++, 0);
}

void TForm10::layoutLoad(QGridLayout *g, int &r)
{
    g->addWidget(captioned(GroupBox1, Label1, {DateTimePicker1}), r, 0);
    g->addWidget(captioned(GroupBox1, Label2, {SpinEdit1}), r++, 1);
    g->addWidget(captioned(GroupBox1, Label3, {ComboBox1}), r++, 0, 1, 2);
    // Spans both columns because truck and trailer plate sit side by side under a single caption.
    g->addWidget(captioned(GroupBox1, Label4, {ComboBox2, ComboBox3}), r++, 0, 1, 2);
    g->addWidget(LabeledEdit6->block(), r, 0);
    g->addWidget(LabeledEdit9->block(), r++, 1);
    g->addWidget(LabeledEdit8->block(), r, 0);
    // Starts empty and takes the pens from the list, 2 pixels apart. The wider gap before the
    // clear button separates it from pen 8, so it is less easily hit by mistake.
    QHBoxLayout *pens = row({}, 2);
    for (QPushButton *b : SpeedButtons)
        pens->addWidget(b);
    pens->addSpacing(6);
    pens->addWidget(BitBtn2);
    pens->addStretch(1);
    g->addLayout(pens, r++, 1, Qt::AlignBottom);
    g->addWidget(LabeledEdit7->block(), r, 0);
    auto *presets = new QVBoxLayout;
    presets->setSpacing(0);
    presets->addWidget(CheckBox3);
    presets->addWidget(CheckBox4);
    g->addLayout(presets, r++, 1, Qt::AlignBottom);
    g->addWidget(CheckBox8, r, 0);
    g->addWidget(CheckBox7, r++, 1);
}

void TForm10::layoutMovementReport(QGridLayout *g, int &r)
{
    // A sunken line across both columns separates the delivery's data from the movement report.
    auto *rule = new QFrame(GroupBox1);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    g->addWidget(rule, r++, 0, 1, 2);
    g->addWidget(LabeledEdit11->block(), r, 0);
    g->addWidget(captioned(GroupBox1, Label5, {ComboBox4}), r++, 1);
    g->addWidget(captioned(GroupBox1, Label6, {ComboBox5}), r, 0);
    g->addWidget(LabeledEdit12->block(), r++, 1);
    g->addWidget(captioned(GroupBox1, Label7, {DateTimePicker2}), r, 0);
    g->addWidget(LabeledEdit13->block(), r++, 1);
}

void TForm10::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm10::BitBtn1Click}, {BitBtn2, &TForm10::BitBtn2Click}});
    guardedConnect(Edit1, &QLineEdit::returnPressed, this, &TForm10::Edit1KeyDown);
    // toggled also fires when code changes the box, so the handler follows the state however it
    // was set. The two boxes below use clicked, which fires only on user action, so setting them
    // from code does not run their handlers.
    guardedConnect(CheckBox2, &QCheckBox::toggled, this, &TForm10::CheckBox2Click);
    guardedConnect(CheckBox3, &QCheckBox::clicked, this, &TForm10::CheckBox3Click);
    guardedConnect(CheckBox4, &QCheckBox::clicked, this, &TForm10::CheckBox4Click);
    guardedConnect(DBGrid1, &DataGrid::doubleClicked, this, &TForm10::DBGrid1DblClick);
    guardedConnect(DBGrid2, &DataGrid::cellClicked, this, &TForm10::DBGrid2CellClick);
    guardedConnect(DBGrid3, &DataGrid::cellClicked, this, &TForm10::DBGrid3CellClick);
    using Handler = void (TForm10::*)();
    // Position i holds the handler of pen i + 1, matching SpeedButtons. The loop's 8 must equal
    // the length of this array and of the list: at() does not allow an index beyond the end.
    const Handler pens[] = {&TForm10::SpeedButton1Click, &TForm10::SpeedButton2Click, &TForm10::SpeedButton3Click,
                            &TForm10::SpeedButton4Click, &TForm10::SpeedButton5Click, &TForm10::SpeedButton6Click,
                            &TForm10::SpeedButton7Click, &TForm10::SpeedButton8Click};
    for (int i = 0; i < 8; ++i)
        guardedConnect(SpeedButtons.at(i), &QPushButton::clicked, this, pens[i]);
}

// Each list is read on its own: a missing file is named in one message, and its drop-down stays empty
// for typing.
void TForm10::loadItemLists()
{
    const std::pair<QComboBox *, const char *> lists[] = {
        {ComboBox1, "integrator.txt"}, {ComboBox2, "b_rendszam.txt"}, {ComboBox3, "b_pot.txt"}};
    QStringList problems;
    for (const auto &[box, file] : lists) {
        // The try block sits inside the loop so that one unreadable file does not stop the next
        // from loading. Only AppError is collected; another exception would leave the function
        // before the message is shown.
        try {
            box->addItems(TextFile::readLines(TextFile::itemListPath(QString::fromLatin1(file))));
            // Preselects the first line; an empty file gives -1, meaning no selection.
            box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        } catch (const AppError &e) {
            problems << e.message();
        }
    }
    // Shown after the loop, so three missing files cause one message with three lines instead of
    // three boxes.
    if (!problems.isEmpty())
        MessageBox::error(this, problems.join(QLatin1Char('\n')) +
                                    QStringLiteral("\n\nA listát kézzel is ki lehet tölteni."));
}

// The year's list is read-only and grows all year: it is read in the background, the form usable at once.
void TForm10::reloadDeliveries()
{
    // The year is computed now and captured by value, because the lambda may run after this
    // function has returned. The query uses the connection passed in, since a Qt SQL connection
    // may be used only in the thread it belongs to.
    DBGrid1->loadInBackground([year = QString::number(QDate::currentDate().year())](QSqlDatabase db) {
        return DeliveryTagData::deliveriesOfYear(year, db);
    });
}

void TForm10::DBGrid1DblClick()
{
    // A double-click with no current row has nothing to show, and showDelivery reads the current
    // row without checking.
    if (DBGrid1->currentRowIndex() < 0)
        return;
    // Form27 is a QPointer that becomes null when the window is destroyed, so a new one is made
    // only then. Otherwise the existing window is refilled with the row just chosen.
    if (!Form27)
        Form27 = new TForm27;
    // Filled before it is shown, so the window never appears with placeholder or earlier values.
    Form27->showDelivery(*DBGrid1);
    adopt(Form27);
    Form27->showModeless();
}

void TForm10::closeEvent(QCloseEvent *event)
{
    // Empties the search so a code left there does not reappear if the same form is shown again.
    // The windows are released before the base class receives the event, so they are no longer
    // tied to this form when it acts on the close.
    Edit1->clear();
    releaseOwnedWindows();
    FormBase::closeEvent(event);
}

// The detail window and the notice mail live longer than this form: a notice not yet sent is not lost.
void TForm10::releaseOwnedWindows() { releaseAdopted({Form27.data(), Form41.data()}); }
