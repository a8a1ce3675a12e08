#include "production/delivery_detail_form.h"

#include "forms/data_grid.h"
#include "production/delivery_tag_data.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString yesNo(const QString &value, const QString &yes, const QString &no)
{
    if (value == yes)
        return QStringLiteral("Igen");
    if (value == no)
        return QStringLiteral("Nem");
    return QString();
}

} // namespace

TForm27::TForm27(QWidget *parent) : FormBase(parent)
{
    setObjectName(QStringLiteral("Form27"));
    setWindowTitle(QStringLiteral("Részletes beszállítás adatlap"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setStayOnTop(true);

    Label2 = valueLabel("Label2");
    Label15 = valueLabel("Label15");
    Label5 = valueLabel("Label5", QStringLiteral("eeee-hh-nn"));
    Label6 = valueLabel("Label6");
    Label8 = valueLabel("Label8");
    Label10 = valueLabel("Label10");
    Label25 = valueLabel("Label25");
    Label12 = valueLabel("Label12");
    Label18 = valueLabel("Label18");
    Label17 = valueLabel("Label17");
    Label37 = valueLabel("Label37");
    Label21 = valueLabel("Label21");
    Label22 = valueLabel("Label22");
    Label27 = valueLabel("Label27");
    Label31 = valueLabel("Label31");
    Label29 = valueLabel("Label29");
    Label35 = valueLabel("Label35");
    Label33 = valueLabel("Label33");
    QFont bold = Label33->font();
    bold.setBold(true);
    Label33->setFont(bold);

    // A caption followed by its value labels and the small texts between them.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int row = 0;
    const auto line = [&](const QString &caption, std::initializer_list<QWidget *> parts) {
        auto *captionLabel = new QLabel(caption, this);
        grid->addWidget(captionLabel, row, 0, Qt::AlignRight);
        auto *values = new QHBoxLayout;
        values->setSpacing(4);
        for (QWidget *w : parts)
            values->addWidget(w);
        values->addStretch(1);
        grid->addLayout(values, row, 1);
        ++row;
    };
    const auto text = [this](const QString &t) { return new QLabel(t, this); };
    line(QStringLiteral("ID:"), {Label2});
    line(QStringLiteral("Kód:"), {Label15});
    line(QStringLiteral("Dátum:"), {Label5, text(QStringLiteral(",")), Label6, text(QStringLiteral("óra"))});
    line(QStringLiteral("Tenyésztő:"), {Label8});
    line(QStringLiteral("Cím:"), {Label10});
    line(QStringLiteral("Ország:"), {Label25});
    line(QStringLiteral("Mennyiség:"), {Label12, text(QStringLiteral("db.")), Label18, text(QStringLiteral("kg."))});
    line(QStringLiteral("Sorszám / INTRA:"), {Label17});
    line(QStringLiteral("Szállás:"), {Label37});
    line(QStringLiteral("Rendszám:"), {Label21, text(QStringLiteral("/")), Label22});
    line(QStringLiteral("Bérvágás:"), {Label27});
    line(QStringLiteral("Háztáji:"), {Label31});
    line(QStringLiteral("Megye:"), {Label29});
    line(QStringLiteral("Integrátor:"), {Label35});
    line(QStringLiteral("Mind levágott:"), {Label33});
    grid->setColumnStretch(1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: #e6e6e6; }"));
    auto *infected = new QLabel(QStringLiteral("Fertőzött területről származik, igazolás érkezett hozzá!"), Panel1);
    infected->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    auto *panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(infected);
    Panel1->hide();

    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBGrid1->setMinimumHeight(160);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Panel1);
    layout->addWidget(new QLabel(QStringLiteral("Eddig levágottak: "), this));
    layout->addWidget(DBGrid1, 1);
    resize(520, 640);
    setFixedWidth(520);
}

QLabel *TForm27::valueLabel(const char *name, const QString &designText)
{
    auto *label = new QLabel(designText, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Highlight);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void TForm27::showDelivery(const DataGrid &deliveries)
{
    const auto v = [&deliveries](const char *column) { return deliveries.current(QString::fromLatin1(column)); };
    Label2->setText(v("id"));
    Label15->setText(v("kod"));
    Label5->setText(v("datum"));
    Label6->setText(v("ora"));
    Label8->setText(v("tenyeszet"));
    Label10->setText(v("cim"));
    const QString orszag = v("orszag");
    Label25->setText(orszag == QLatin1String("K")   ? QStringLiteral("Külföld")
                     : orszag == QLatin1String("B") ? QStringLiteral("Belföld")
                                                    : QString());
    Label12->setText(v("db"));
    Label18->setText(v("kg"));
    Label17->setText(v("sorsz_intra"));
    Label37->setText(v("szallas"));
    Label21->setText(v("rendszam"));
    Label22->setText(v("pot"));
    Label27->setText(yesNo(v("bervagas"), QStringLiteral("Bérvágás"), QString()));
    Label31->setText(yesNo(v("ht"), QStringLiteral("I"), QStringLiteral("N")));
    Label29->setText(v("megye"));
    Label35->setText(v("integrator"));
    const QString levagott = v("levagott");
    Label33->setText(yesNo(levagott, QStringLiteral("Y"), QStringLiteral("N")));
    Label33->setStyleSheet(levagott == QLatin1String("Y") ? QStringLiteral("color: #32cd32;")
                                                          : QStringLiteral("color: red;"));
    Panel1->setVisible(v("fert") == QLatin1String("I"));

    Sql batches = DeliveryTagData::batchesOf(Label17->text());
    DBGrid1->load(batches);
    DBGrid1->fitColumns();
}
