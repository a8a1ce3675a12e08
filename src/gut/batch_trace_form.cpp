/*
 * Shows one batch at a time and can release its closing. showBatch copies the current row of the
 * grid it is given into the labels, then has the batch's slaughter days read into DBGrid1; a click
 * on a day loads that day's slaughter into DBGrid2. The labels themselves are the form's state:
 * later queries read the batch number back from Label1 and the release reads the id from Label21,
 * so both must be filled before those steps run.
 */
#include "gut/batch_trace_form.h"

#include "core/database.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "gut/gut_data.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Stands for a detail without a value: the labels start with it, and a release puts it back into
// those it empties.
const QString kNone = QStringLiteral("-");
}

TForm46::TForm46(QWidget *parent)
    : FormBase({.name = "Form46",
                .caption = "Bélfeldolgozás => Nyomonkövetés",
                .size = {1000, 680},
                .options = OnTop | CloseOnly},
               parent)
{
    build();
}

void TForm46::buildControls()
{
    Label1 = valueLabel(QStringLiteral("Label1"), QStringLiteral("0"), this);
    QFont large = Label1->font();
    large.setPixelSize(34);
    Label1->setFont(large);
    Label1->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    const auto value = [this](const char *name) { return namedLabel(QString::fromLatin1(name), kNone, this); };
    Label9 = value("Label9");
    Label10 = value("Label10");
    Label11 = value("Label11");
    Label12 = value("Label12");
    Label13 = value("Label13");
    Label14 = value("Label14");
    Label15 = value("Label15");
    Label17 = value("Label17");
    Label19 = value("Label19");
    // Never shown: it carries the id of the batch from showBatch to Button1Click, which passes its
    // text to the release.
    Label21 = namedLabel(QStringLiteral("Label21"), QString(), this);
    Label21->hide();
    for (QLabel *label : {Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label17, Label19}) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Lezárás felold"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Vágási napok"), this);
    DBGrid1->setHiddenColumns({QStringLiteral("ID")});
    DBGrid2 = namedGrid(QStringLiteral("DBGrid2"), QStringLiteral("A nap vágásai"), this);
}

void TForm46::buildLayout()
{
    auto *details = new QGridLayout;
    details->setHorizontalSpacing(12);
    details->addWidget(Label1, 0, 0, 1, 2);
    int row = 1;
    // The caption takes the row before value moves it on, so the pair shares one line: the first
    // call fills row 1, the next row 2. Row 0 belongs to Label1.
    const auto add = [&](const QString &caption, QLabel *value) {
        details->addWidget(captionLabel(QString(), caption, value, this), row, 0);
        details->addWidget(value, row++, 1);
    };
    add(QStringLiteral("Kiadás: "), Label9);
    add(QStringLiteral("Tartalom:"), Label10);
    add(QStringLiteral("Tároló:"), Label11);
    add(QStringLiteral("Lezárva:"), Label12);
    add(QStringLiteral("Fogyasztható:"), Label13);
    add(QStringLiteral("Címzett:"), Label14);
    add(QStringLiteral("Elszállítva:"), Label15);
    add(QStringLiteral("Készítő(k):"), Label17);
    add(QStringLiteral("Mennyiség:"), Label19);
    // The unit stands under the quantity. The nine pairs fill rows 1 to 9, so this text lands in
    // row 10, the button in row 11, and the empty row 12 takes the spare height.
    details->addWidget(new QLabel(QStringLiteral("köteg/darab"), this), row++, 1);
    details->addWidget(Button1, row++, 0, 1, 2);
    details->setRowStretch(row, 1);
    details->setColumnStretch(1, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(details, 1);
    top->addWidget(DBGrid1, 1);
    stackRows({{top, 1}, {DBGrid2, 1}});
}

void TForm46::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm46::Button1Click}});
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm46::DBGrid1CellClick);
    guardedConnect(this, &FormBase::userActivated, this, &TForm46::FormActivate);
}

// Made at start-up: a database the program must not work on (start-up closed it) is not read.
void TForm46::FormCreate()
{
    if (Database::connection().isOpen())
        FormActivate();
}

// The number comes from Label1, so the label must be set before this runs. Until a batch has been
// shown the label holds 0, and the query is made with that.
void TForm46::FormActivate() { DBGrid1->loadAndFit(GutData::days(Label1->text())); }

void TForm46::showBatch(const DataGrid &batches)
{
    const auto column = [&](const char *name) { return batches.current(QString::fromLatin1(name)); };
    Label1->setText(column("sorszam"));
    Label9->setText(column("kdatum"));
    Label10->setText(column("tartalom") + QStringLiteral(" (") + column("gyartazon") + QStringLiteral(")"));
    Label11->setText(column("tarolo"));
    Label12->setText(column("lezarva"));
    Label13->setText(column("fogyaszthato"));
    Label14->setText(column("cimzett"));
    Label15->setText(column("kidatum"));
    // Here an empty value is replaced by a readable text; the other columns are copied as they
    // come, even when empty.
    Label17->setText(column("keszito").isEmpty() ? QStringLiteral("Nincs rögzítve") : column("keszito"));
    Label19->setText(column("db"));
    Label21->setText(column("id"));
    // Must stay after the labels are filled, because the days are looked up by the new text of
    // Label1.
    FormActivate();
}

void TForm46::DBGrid1CellClick()
{
    DBGrid2->loadAndFit(GutData::slaughterOfDay(DBGrid1->current(QStringLiteral("tdatum"))));
}

void TForm46::Button1Click()
{
    if (!MessageBox::confirm(this, QStringLiteral("Biztosan meg akarod szüntetni a lezárást?"),
                             QStringLiteral("Feloldás")))
        return;
    // The release goes by the id, while the message below names the batch by its number.
    GutData::release(Label21->text());
    // The batch is not read again, so the labels of the closing and shipping are reset by hand.
    // The issue date, content, container and makers keep their text.
    for (QLabel *label : {Label12, Label13, Label14, Label15, Label19})
        label->setText(kNone);
    MessageBox::show(this,
                     QStringLiteral("A ") + Label1->text() + QStringLiteral(" sorszámú tároló lezárása feloldva."));
}
