#include "production/slaughter_recording_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_style.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "production/deliveries.h"
#include "production/handover_count.h"
#include "production/slaughter_recording_data.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm16::TForm16(QWidget *parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setStayOnTop(true);
    resize(1180, 720);

    QLabel *title = makeTitlePanel(QStringLiteral("Panel4"));

    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Vágási adatok: "), this);

    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1);
    StaticText1 =
        captionLabel(QStringLiteral("StaticText1"), QStringLiteral("Vágás ideje: "), DateTimePicker1, GroupBox1);
    FormStyle::setTextColor(StaticText1, FormStyle::red);
    FormStyle::scaleFont(StaticText1, 1.1, true);

    Panel5 = new QWidget(GroupBox1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Label4 = new QLabel(QStringLiteral("nev"), Panel5);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setTextFormat(Qt::PlainText);
    FormStyle::scaleFont(Label4, 1.8, true);
    auto *panel5Layout = new QHBoxLayout(Panel5);
    panel5Layout->setContentsMargins(0, 0, 0, 0);
    panel5Layout->addWidget(Label4);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral(" Napi darabszám "), GroupBox1);
    Label3 = new QLabel(QStringLiteral("0"), GroupBox2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAccessibleName(GroupBox2->title());
    FormStyle::setTextColor(Label3, FormStyle::red);
    FormStyle::scaleFont(Label3, 2.2, true);
    auto *groupBox2Layout = new QVBoxLayout(GroupBox2);
    groupBox2Layout->addWidget(Label3);

    LabeledEdit5 = new LabeledEdit(QStringLiteral("LabeledEdit5"), QStringLiteral("Dátum: "), GroupBox1);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Kód: "), GroupBox1);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Sorszám / Intra:"), GroupBox1);
    LabeledEdit7 = new LabeledEdit(QStringLiteral("LabeledEdit7"), QStringLiteral("Szállás:"), GroupBox1);
    LabeledEdit9 = new LabeledEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Bérvágás:"), GroupBox1);
    LabeledEdit6 = new LabeledEdit(QStringLiteral("LabeledEdit6"), QStringLiteral("Cím:"), GroupBox1);
    for (LabeledEdit *e : {LabeledEdit5, LabeledEdit1, LabeledEdit2, LabeledEdit7, LabeledEdit9, LabeledEdit6})
        e->setReadOnly(true);

    Edit1 = plainEdit(QStringLiteral("Edit1"), GroupBox1, true);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Összes beérkezés: "), Edit1, GroupBox1);
    Edit2 = plainEdit(QStringLiteral("Edit2"), GroupBox1, true);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Eddig kiadott: "), Edit2, GroupBox1);
    FormStyle::setTextColor(Edit2, FormStyle::red);
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit1, Edit2}) {
        FormStyle::scaleFont(e, 1.3, true);
        e->setMaximumWidth(110);
    }

    LabeledEdit8 = new LabeledEdit(QStringLiteral("LabeledEdit8"), QStringLiteral("Szállás száma:"), GroupBox1,
                                   LabeledEdit::Caption::Left);
    LabeledEdit4 = new LabeledEdit(QStringLiteral("LabeledEdit4"), QStringLiteral("Kiadható:"), GroupBox1,
                                   LabeledEdit::Caption::Left);
    FormStyle::scaleFont(LabeledEdit4, 1.3, true);
    LabeledEdit4->setMaximumWidth(110);
    LabeledEdit8->setMaximumWidth(140);

    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Rögzít"), GroupBox1);
    BitBtn1->setMinimumSize(120, 36);

    auto *top = new QGridLayout(GroupBox1);
    top->addWidget(StaticText1, 0, 0);
    top->addWidget(DateTimePicker1, 0, 1);
    top->addWidget(Panel5, 0, 2, 1, 3);
    top->addWidget(GroupBox2, 0, 5, 2, 1);
    auto *fields = new QHBoxLayout;
    for (LabeledEdit *e : {LabeledEdit5, LabeledEdit1, LabeledEdit2, LabeledEdit7, LabeledEdit9, LabeledEdit6})
        fields->addWidget(e->block());
    top->addLayout(fields, 1, 0, 1, 5);
    auto *entry = new QHBoxLayout;
    entry->addWidget(Label2);
    entry->addWidget(Edit1);
    entry->addSpacing(12);
    entry->addWidget(Label1);
    entry->addWidget(Edit2);
    entry->addSpacing(24);
    entry->addWidget(LabeledEdit8->block());
    entry->addSpacing(12);
    entry->addWidget(LabeledEdit4->block());
    entry->addSpacing(12);
    entry->addWidget(BitBtn1);
    entry->addStretch(1);
    top->addLayout(entry, 2, 0, 1, 6);
    top->setColumnStretch(4, 1);

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágásra váró beszállítások"), this);
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("Eddigi kiadások"), this);

    auto *grids = new QHBoxLayout;
    grids->addWidget(DBGrid1, 3);
    grids->addWidget(DBGrid2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(GroupBox1);
    layout->addLayout(grids, 1);

    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm16::DBGrid1CellClick);
    guardedConnect(BitBtn1, &QPushButton::clicked, this, &TForm16::BitBtn1Click);
    DBGrid1->installEventFilter(this);

    Guard::run(this, [this] { FormCreate(); });
}

void TForm16::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    m_serials.restart();
    enableEntry(false);
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{Edit2, Edit1, LabeledEdit1, LabeledEdit2, LabeledEdit5,
                                                           LabeledEdit6, LabeledEdit8, LabeledEdit9})
        e->clear();
    Label4->setText(QStringLiteral("nev"));
    Label4->setVisible(false);
    m_dailyCount = 0;
    Label3->setText(QStringLiteral("0"));
    loadPending();
}

void TForm16::enableEntry(bool on)
{
    BitBtn1->setEnabled(on);
    LabeledEdit4->setEnabled(on);
    LabeledEdit8->setEnabled(on);
}

void TForm16::loadPending()
{
    Sql q = Deliveries::pending();
    DBGrid1->load(q);
    DBGrid1->fitColumns();
}

bool TForm16::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyRelease)
        Guard::run(this, [this] { DBGrid1KeyUp(); });
    return FormBase::eventFilter(watched, event);
}

void TForm16::showChosenDelivery()
{
    LabeledEdit5->setText(DBGrid1->current(QStringLiteral("datum")));
    LabeledEdit1->setText(DBGrid1->current(QStringLiteral("kod")));
    LabeledEdit2->setText(DBGrid1->current(QStringLiteral("sorsz_intra")));
    Label4->setText(DBGrid1->current(QStringLiteral("tenyeszet")));
    LabeledEdit6->setText(DBGrid1->current(QStringLiteral("cim")));
    LabeledEdit7->setText(DBGrid1->current(QStringLiteral("szallas")));
    LabeledEdit9->setText(DBGrid1->current(QStringLiteral("bervagas")));
    Edit1->setText(DBGrid1->current(QStringLiteral("db")));
}

// "Eddig kiadott:" from the database, then the proposal: the remaining count, or nothing to hand over.
void TForm16::showCounts()
{
    const QString handedOver = Deliveries::handedOverCount(LabeledEdit2->text());
    Edit2->setText(handedOver.isEmpty() ? QStringLiteral("0") : handedOver);
    bool ok1 = false, ok2 = false;
    const qint64 delivered = TextValues::toWholeNumber(Edit1->text(), &ok1);
    const qint64 given = TextValues::toWholeNumber(Edit2->text(), &ok2);
    if (!ok1 || !ok2)
        return;
    if (delivered == given) {
        enableEntry(false);
    } else if (delivered > given) {
        enableEntry(true);
        LabeledEdit4->setText(QString::number(delivered - given));
        LabeledEdit4->setFocus();
    }
}

void TForm16::DBGrid1CellClick()
{
    LabeledEdit8->clear();
    LabeledEdit4->clear();
    showChosenDelivery();
    Label4->setVisible(true);
    showCounts();
    const QString pens = LabeledEdit7->text().trimmed();
    if (LabeledEdit8->isEnabled() && pens.size() == 1)
        LabeledEdit8->setText(pens);
    Sql batches = SlaughterRecordingData::batches(LabeledEdit2->text());
    DBGrid2->load(batches);
    DBGrid2->fitColumns();
}

void TForm16::DBGrid1KeyUp()
{
    LabeledEdit4->clear();
    showChosenDelivery();
    showCounts();
}

void TForm16::BitBtn1Click()
{
    const QString day = TextValues::dbDate(DateTimePicker1->date());
    const std::optional<qint64> count = HandoverCount::read(LabeledEdit4->text());
    if (!count) {
        MessageBox::show(this, HandoverCount::invalidMessage());
        return;
    }
    Deliveries::Batch batch;
    batch.datum = day;
    batch.kod = LabeledEdit1->text();
    batch.sorszIntra = LabeledEdit2->text();
    batch.tenyeszet = Label4->text();
    batch.cim = LabeledEdit6->text();
    batch.db = LabeledEdit4->text();
    batch.bdatum = LabeledEdit5->text();
    batch.szallas = LabeledEdit8->text();
    batch.sorszam = m_serials.rangeFor(*count);
    batch.bervagas = LabeledEdit9->text();
    const bool marked = Deliveries::recordBatch(batch, Edit1->text());
    m_serials.advance(*count);
    m_dailyCount += *count;
    Label3->setText(QString::number(m_dailyCount));
    if (marked)
        loadPending();
    for (QLineEdit *e :
         std::initializer_list<QLineEdit *>{LabeledEdit4, Edit2, Edit1, LabeledEdit1, LabeledEdit2, LabeledEdit5,
                                            LabeledEdit6, LabeledEdit7, LabeledEdit8, LabeledEdit9})
        e->clear();
    Label4->setVisible(false);
    Label4->setText(QStringLiteral("nev"));
    DBGrid1->fitColumns();
}
