/*
 * Shows one delivery in a window whose values can be selected but not edited. buildControls
 * creates the value labels, the notice panel and the batch grid; buildLayout then arranges those
 * same objects, so it has to run second. showDelivery can be called repeatedly: it rewrites every
 * value label from the grid's current row and queries the batches by the identifier it has just
 * displayed.
 */
#include "production/delivery_detail_form.h"

#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "production/delivery_tag_data.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Translates a stored flag with the caller's own pair of codes; yes is tested first, and a value
// matching neither gives an empty text rather than a guess. With the pair "I"/"N", "I" gives
// "Igen", "N" gives "Nem" and "X" gives nothing.
QString yesNo(const QString &value, const QString &yes, const QString &no)
{
    if (value == yes)
        return QStringLiteral("Igen");
    if (value == no)
        return QStringLiteral("Nem");
    return QString();
}

} // namespace

TForm27::TForm27(QWidget *parent)
    : FormBase({.name = "Form27",
                .caption = "Részletes beszállítás adatlap",
                .size = {520, 640},
                .options = OnTop | CloseOnly},
               parent)
{
    // Called from this constructor's body because virtual calls reach this class's overrides only
    // once the base part is complete.
    build();
}

void TForm27::buildControls()
{
    // Holds the addresses of the member pointers, so the loop can both create each label and store
    // it in its member. A label added to the class needs an entry here, or its pointer stays unset
    // when buildLayout uses it.
    const std::pair<QLabel **, const char *> values[] = {
        {&Label2, "Label2"},   {&Label15, "Label15"}, {&Label5, "Label5"},   {&Label6, "Label6"},
        {&Label8, "Label8"},   {&Label10, "Label10"}, {&Label25, "Label25"}, {&Label12, "Label12"},
        {&Label18, "Label18"}, {&Label17, "Label17"}, {&Label37, "Label37"}, {&Label21, "Label21"},
        {&Label22, "Label22"}, {&Label27, "Label27"}, {&Label31, "Label31"}, {&Label29, "Label29"},
        {&Label35, "Label35"}, {&Label33, "Label33"}};
    for (const auto &[label, name] : values)
        *label = valueLabel(name);
    // A date pattern as placeholder; showDelivery overwrites it.
    Label5->setText(QStringLiteral("eeee-hh-nn"));
    QFont bold = Label33->font();
    bold.setBold(true);
    Label33->setFont(bold);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setAutoFillBackground(true);
    // The selector names the panel because QLabel is itself a QFrame: a plain QFrame rule would
    // also paint the notice label inside. It depends on the object name set above.
    Panel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { background: #e6e6e6; }"));
    infected = new QLabel(QStringLiteral("Fertőzött területről származik, igazolás érkezett hozzá!"), Panel1);
    infected->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Stays hidden until showDelivery meets a delivery whose fert is "I".
    Panel1->hide();

    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QString(), this);
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBGrid1->setMinimumHeight(160);
}

// A caption followed by its value labels and the small texts between them, line by line.
void TForm27::buildLayout()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    int row = 0;
    // Appends one row: caption right-aligned in column 0, the parts side by side in column 1. The
    // row counter is captured by reference and advanced here, so the order of the calls below is
    // the order on screen. The trailing stretch keeps the parts packed to the left.
    const auto line = [&](const QString &caption, std::initializer_list<QWidget *> parts) {
        grid->addWidget(new QLabel(caption, this), row, 0, Qt::AlignRight);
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

    (new QHBoxLayout(Panel1))->addWidget(infected);
    stackRows({{grid}, {Panel1}, {new QLabel(QStringLiteral("Eddig levágottak: "), this)}, {DBGrid1, 1}});
    // Same width as the size given to the constructor, so only the height can change.
    setFixedWidth(520);
}

// Plain text keeps characters such as "<" in a stored name literal; QLabel would otherwise detect
// and render rich text. The mouse flag lets a value be selected for copying.
QLabel *TForm27::valueLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Highlight);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Needs a current row in the grid; TForm10::DBGrid1DblClick checks that before calling.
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
    // "K" is foreign and "B" domestic; other values leave the label empty.
    Label25->setText(orszag == QLatin1String("K")   ? QStringLiteral("Külföld")
                     : orszag == QLatin1String("B") ? QStringLiteral("Belföld")
                                                    : QString());
    Label12->setText(v("db"));
    Label18->setText(v("kg"));
    Label17->setText(v("sorsz_intra"));
    Label37->setText(v("szallas"));
    Label21->setText(v("rendszam"));
    Label22->setText(v("pot"));
    // The "no" code is the empty text here, so an empty bervagas shows "Nem", while a text other
    // than "Bérvágás" shows nothing.
    Label27->setText(yesNo(v("bervagas"), QStringLiteral("Bérvágás"), QString()));
    Label31->setText(yesNo(v("ht"), QStringLiteral("I"), QStringLiteral("N")));
    Label29->setText(v("megye"));
    Label35->setText(v("integrator"));
    const QString levagott = v("levagott");
    Label33->setText(yesNo(levagott, QStringLiteral("Y"), QStringLiteral("N")));
    // Only "Y" turns green; "N" and unknown values get red, though an unknown value has no text to
    // colour.
    Label33->setStyleSheet(levagott == QLatin1String("Y") ? QStringLiteral("color: #32cd32;")
                                                          : QStringLiteral("color: red;"));
    Panel1->setVisible(v("fert") == QLatin1String("I"));

    // Reads the identifier back from Label17, so this must come after that label is set. Batches
    // are found by identifier, not by the row's id.
    DBGrid1->loadAndFit(DeliveryTagData::batchesOf(Label17->text()));
}
