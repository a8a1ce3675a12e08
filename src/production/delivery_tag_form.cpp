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

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, bool red)
{
    QCheckBox *box = namedCheckBox(QString::fromLatin1(name), caption, parent);
    if (red)
        box->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
    return box;
}

QComboBox *comboBox(QWidget *parent, const char *name, bool editable)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

DataGrid *grid(QGroupBox *box, const char *name)
{
    DataGrid *g = namedGrid(QString::fromLatin1(name), QString(), box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(g);
    return g;
}

} // namespace

TForm10::TForm10(QWidget *parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Panel5 = makeTitlePanel(QStringLiteral("Panel5"));
    QFont titleFont = Panel5->font();
    titleFont.setPixelSize(20);
    Panel5->setFont(titleFont);
    buildControls();
    buildLayout();
    connectHandlers();
    FormCreate();
}

TForm10::~TForm10() { releaseOwnedWindows(); }

void TForm10::buildControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral(" Adatok "), this);
    QWidget *g = GroupBox1;

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), QStringLiteral("Keresés:"),
                                 {QStringLiteral("Bér"), QStringLiteral("Saját")}, 2, g);
    Edit1 = new QLineEdit(g);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setAccessibleName(QStringLiteral("Keresés:"));
    Edit1->setPlaceholderText(QStringLiteral("kód + Enter"));

    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kód:"), g);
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

    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), g, QStringLiteral("yyyy-MMMM-dd"));
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Beérkezés dátuma:"), DateTimePicker1, g);
    SpinEdit1 = new QSpinBox(g);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(0, 23);
    SpinEdit1->setValue(7);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Óra:"), SpinEdit1, g);
    ComboBox1 = comboBox(g, "ComboBox1", true);
    Label3 = captionLabel(QStringLiteral("Label3"), QStringLiteral("Integrátor / Beszállító:"), ComboBox1, g);
    ComboBox2 = comboBox(g, "ComboBox2", true);
    ComboBox3 = comboBox(g, "ComboBox3", true);
    makeUpperCase(ComboBox2->lineEdit());
    makeUpperCase(ComboBox3->lineEdit());
    Label4 = captionLabel(QStringLiteral("Label4"), QStringLiteral("Rendszám:"), ComboBox2, g);
    ComboBox3->setAccessibleName(QStringLiteral("Rendszám: pótkocsi"));

    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Mennyiség:"), g);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Súly:"), g);
    LabeledEdit8 = new LabeledEdit(QStringLiteral("LabeledEdit8"), QStringLiteral("Szállások száma:"), g);
    for (int n = 1; n <= 8; ++n) {
        auto *b = new QPushButton(QString::number(n), g);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        b->setAccessibleName(QStringLiteral("Szállás %1").arg(n));
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
        SpeedButtons << b;
    }
    BitBtn2 = new QPushButton(QStringLiteral("X"), g);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAccessibleName(QStringLiteral("Szállások törlése"));
    BitBtn2->setFixedWidth(28);
    BitBtn2->setFocusPolicy(Qt::NoFocus);

    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Jelleg:"), g);
    CheckBox3 = checkBox(g, "CheckBox3", QStringLiteral("fehér hús"), false);
    CheckBox4 = checkBox(g, "CheckBox4", QStringLiteral("fehér hús, vegyes ivar"), false);
    CheckBox8 = checkBox(g, "CheckBox8", QStringLiteral("Fertőzött terület - igazolással"), true);
    CheckBox7 = checkBox(g, "CheckBox7", QStringLiteral("Traces email"), false);
    CheckBox7->hide();

    LabeledEdit11 = new LabeledEdit(QStringLiteral("LabeledEdit11"), QStringLiteral("Tenyészetkód:"), g);
    LabeledEdit11->setReadOnly(true);
    LabeledEdit11->setText(Settings::value(QStringLiteral("plant"), QStringLiteral("holding_code")));
    ComboBox4 = comboBox(g, "ComboBox4", false);
    ComboBox4->addItems({QStringLiteral("BEJELENTES"), QStringLiteral("MODOSITAS"), QStringLiteral("TORLES")});
    Label5 = captionLabel(QStringLiteral("Label5"), QStringLiteral("Bizonylattípus:"), ComboBox4, g);
    ComboBox5 = comboBox(g, "ComboBox5", true);
    ComboBox5->addItems(
        {QStringLiteral("HU"), QStringLiteral("SK"), QStringLiteral("HR"), QStringLiteral("RO"), QStringLiteral("PL")});
    Label6 = captionLabel(QStringLiteral("Label6"), QStringLiteral("Országkód:"), ComboBox5, g);
    LabeledEdit12 = new LabeledEdit(QStringLiteral("LabeledEdit12"), QStringLiteral("Tenyészetkód:"), g);
    DateTimePicker2 = datePicker(QStringLiteral("DateTimePicker2"), g, QStringLiteral("yyyy-MM-dd"));
    Label7 = captionLabel(QStringLiteral("Label7"), QStringLiteral("Feladás dátuma:"), DateTimePicker2, g);
    LabeledEdit13 = new LabeledEdit(QStringLiteral("LabeledEdit13"), QStringLiteral("Nem jelentett egyedek:"), g);
    LabeledEdit13->setText(QStringLiteral("0"));

    BitBtn1 = new QPushButton(QStringLiteral("Rögzít"), g);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setMinimumHeight(40);
    QFont bold = BitBtn1->font();
    bold.setBold(true);
    BitBtn1->setFont(bold);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Eddigi beszállítások "), this);
    DBGrid1 = grid(GroupBox2, "DBGrid1");
    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral(" Bérvágatók "), this);
    DBGrid3 = grid(GroupBox3, "DBGrid3");
    GroupBox4 = namedGroup(QStringLiteral("GroupBox4"), QStringLiteral(" Saját vágásra "), this);
    DBGrid2 = grid(GroupBox4, "DBGrid2");
}

void TForm10::buildLayout()
{
    const auto captioned = [this](QLabel *label, std::initializer_list<QWidget *> inputs) {
        auto *block = new QWidget(GroupBox1);
        auto *v = new QVBoxLayout(block);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        v->addWidget(label);
        auto *h = new QHBoxLayout;
        for (QWidget *w : inputs)
            h->addWidget(w, 1);
        v->addLayout(h);
        return block;
    };

    auto *g = new QGridLayout(GroupBox1);
    g->setHorizontalSpacing(12);
    g->setVerticalSpacing(6);
    int r = 0;
    g->addWidget(RadioGroup1, r, 0);
    g->addWidget(Edit1, r, 1, Qt::AlignBottom);
    ++r;
    g->addWidget(LabeledEdit1->block(), r, 0);
    auto *flags = new QHBoxLayout;
    flags->addWidget(CheckBox1);
    flags->addWidget(CheckBox6);
    flags->addStretch(1);
    g->addLayout(flags, r, 1, Qt::AlignBottom);
    ++r;
    g->addWidget(LabeledEdit2->block(), r, 0);
    g->addWidget(CheckBox2, r, 1, Qt::AlignBottom);
    ++r;
    g->addWidget(LabeledEdit3->block(), r, 0);
    g->addWidget(LabeledEdit10->block(), r, 1);
    ++r;
    g->addWidget(LabeledEdit4->block(), r, 0);
    g->addWidget(LabeledEdit5->block(), r, 1);
    ++r;
    g->addWidget(LabeledEdit14->block(), r, 0);
    ++r;
    g->addWidget(captioned(Label1, {DateTimePicker1}), r, 0);
    g->addWidget(captioned(Label2, {SpinEdit1}), r, 1);
    ++r;
    g->addWidget(captioned(Label3, {ComboBox1}), r, 0, 1, 2);
    ++r;
    g->addWidget(captioned(Label4, {ComboBox2, ComboBox3}), r, 0, 1, 2);
    ++r;
    g->addWidget(LabeledEdit6->block(), r, 0);
    g->addWidget(LabeledEdit9->block(), r, 1);
    ++r;
    g->addWidget(LabeledEdit8->block(), r, 0);
    auto *pens = new QHBoxLayout;
    pens->setSpacing(2);
    for (QPushButton *b : SpeedButtons)
        pens->addWidget(b);
    pens->addSpacing(6);
    pens->addWidget(BitBtn2);
    pens->addStretch(1);
    g->addLayout(pens, r, 1, Qt::AlignBottom);
    ++r;
    g->addWidget(LabeledEdit7->block(), r, 0);
    auto *presets = new QVBoxLayout;
    presets->setSpacing(0);
    presets->addWidget(CheckBox3);
    presets->addWidget(CheckBox4);
    g->addLayout(presets, r, 1, Qt::AlignBottom);
    ++r;
    g->addWidget(CheckBox8, r, 0);
    g->addWidget(CheckBox7, r, 1);
    ++r;
    auto *rule = new QFrame(GroupBox1);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    g->addWidget(rule, r, 0, 1, 2);
    ++r;
    g->addWidget(LabeledEdit11->block(), r, 0);
    g->addWidget(captioned(Label5, {ComboBox4}), r, 1);
    ++r;
    g->addWidget(captioned(Label6, {ComboBox5}), r, 0);
    g->addWidget(LabeledEdit12->block(), r, 1);
    ++r;
    g->addWidget(captioned(Label7, {DateTimePicker2}), r, 0);
    g->addWidget(LabeledEdit13->block(), r, 1);
    ++r;
    g->setRowStretch(r, 1);
    ++r;
    g->addWidget(BitBtn1, r, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    GroupBox1->setFixedWidth(470);

    auto *registers = new QSplitter(Qt::Horizontal, this);
    registers->addWidget(GroupBox3);
    registers->addWidget(GroupBox4);
    auto *right = new QSplitter(Qt::Vertical, this);
    right->addWidget(GroupBox2);
    right->addWidget(registers);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);

    auto *body = new QHBoxLayout;
    body->addWidget(GroupBox1);
    body->addWidget(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel5);
    layout->addLayout(body, 1);
    resize(1320, 860);
}

void TForm10::connectHandlers()
{
    guardedConnect(BitBtn1, &QPushButton::clicked, this, &TForm10::BitBtn1Click);
    guardedConnect(BitBtn2, &QPushButton::clicked, this, &TForm10::BitBtn2Click);
    guardedConnect(Edit1, &QLineEdit::returnPressed, this, &TForm10::Edit1KeyDown);
    guardedConnect(CheckBox2, &QCheckBox::toggled, this, &TForm10::CheckBox2Click);
    guardedConnect(CheckBox3, &QCheckBox::clicked, this, &TForm10::CheckBox3Click);
    guardedConnect(CheckBox4, &QCheckBox::clicked, this, &TForm10::CheckBox4Click);
    guardedConnect(DBGrid1, &DataGrid::doubleClicked, this, &TForm10::DBGrid1DblClick);
    guardedConnect(DBGrid2, &DataGrid::cellClicked, this, &TForm10::DBGrid2CellClick);
    guardedConnect(DBGrid3, &DataGrid::cellClicked, this, &TForm10::DBGrid3CellClick);
    using Handler = void (TForm10::*)();
    const Handler pens[] = {&TForm10::SpeedButton1Click, &TForm10::SpeedButton2Click, &TForm10::SpeedButton3Click,
                            &TForm10::SpeedButton4Click, &TForm10::SpeedButton5Click, &TForm10::SpeedButton6Click,
                            &TForm10::SpeedButton7Click, &TForm10::SpeedButton8Click};
    for (int i = 0; i < 8; ++i)
        guardedConnect(SpeedButtons.at(i), &QPushButton::clicked, this, pens[i]);
}

void TForm10::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    Guard::run(this, [this] {
        reloadDeliveries();
        Sql own = SupplierRegisters::list(SupplierRegisters::Register::Own);
        DBGrid2->load(own);
        DBGrid2->fitColumns();
        Sql contract = SupplierRegisters::list(SupplierRegisters::Register::Contract);
        DBGrid3->load(contract);
        DBGrid3->fitColumns();
    });
    loadItemLists();
    Edit1->clear();
}

// Each list is read on its own: a missing file is named in one message, and its drop-down stays empty
// for typing.
void TForm10::loadItemLists()
{
    const std::pair<QComboBox *, const char *> lists[] = {
        {ComboBox1, "integrator.txt"}, {ComboBox2, "b_rendszam.txt"}, {ComboBox3, "b_pot.txt"}};
    QStringList problems;
    for (const auto &[box, file] : lists) {
        try {
            box->addItems(TextFile::readLines(TextFile::itemListPath(QString::fromLatin1(file))));
            box->setCurrentIndex(box->count() > 0 ? 0 : -1);
        } catch (const AppError &e) {
            problems << e.message();
        }
    }
    if (!problems.isEmpty())
        MessageBox::error(this, problems.join(QLatin1Char('\n')) +
                                    QStringLiteral("\n\nA listát kézzel is ki lehet tölteni."));
}

void TForm10::reloadDeliveries()
{
    Sql deliveries = DeliveryTagData::deliveriesOfYear(QString::number(QDate::currentDate().year()));
    DBGrid1->load(deliveries);
    DBGrid1->fitColumns();
}

void TForm10::DBGrid1DblClick()
{
    if (DBGrid1->currentRowIndex() < 0)
        return;
    if (!Form27)
        Form27 = new TForm27;
    Form27->showDelivery(*DBGrid1);
    adopt(Form27);
    Form27->showModeless();
}

void TForm10::closeEvent(QCloseEvent *event)
{
    Edit1->clear();
    releaseOwnedWindows();
    FormBase::closeEvent(event);
}

// The detail window and the notice mail live longer than this form: they go back to being windows of their
// own, and one that was open stays open (a notice not yet sent is not lost).
void TForm10::releaseOwnedWindows()
{
    for (QWidget *window : {static_cast<QWidget *>(Form27.data()), static_cast<QWidget *>(Form41.data())}) {
        if (!window || window->parentWidget() != this)
            continue;
        const bool wasVisible = window->isVisible();
        const Qt::WindowFlags flags = window->windowFlags();
        window->setParent(nullptr);
        window->setWindowFlags(flags);
        if (wasVisible)
            window->show();
    }
}
