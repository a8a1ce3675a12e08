/*
 * Keeps the list of shops: the grid shows OrdersData::shops(), a typed name adds one, and the
 * navigator works on the grid's rows. The grid is loaded in FormCreate, after each save and by the
 * navigator's refresh. A save and the navigator's stored signal both end in shopsChanged, so a
 * listener needs just that one signal.
 */
#include "orders/shop_form.h"

#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "orders/orders_data.h"

#include <QHBoxLayout>
#include <QPushButton>

TForm40::TForm40(QWidget *parent)
    : FormBase({.name = "Form40", .caption = "Bolt rögzítés:", .size = {520, 480}, .options = OnTop}, parent)
{
    // Called here and not left to the base constructor, because virtual calls made while FormBase
    // is being constructed do not reach this class's overrides.
    build();
}

void TForm40::FormCreate() { DBGrid1->loadAndFit(OrdersData::shops()); }

void TForm40::buildControls()
{
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Bolt neve:"), this);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Mentés"), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Boltok"), this);
    DBGrid1->setHiddenColumns({QStringLiteral("ID")});
    // Takes DBGrid1 as an argument, so the grid has to be created first.
    DBNavigator1 = new DbNavigator(
        QStringLiteral("DBNavigator1"), DBGrid1,
        {QStringLiteral("bolt"), QStringLiteral("ID"), {QStringLiteral("boltnev")}},
        {DbNavigator::Delete, DbNavigator::Edit, DbNavigator::Post, DbNavigator::Cancel, DbNavigator::Refresh},
        Qt::Horizontal, this);
    DBNavigator1->setRefresh([this] { DBGrid1->loadAndFit(OrdersData::shops()); });
}

void TForm40::buildLayout()
{
    auto *entry = new QHBoxLayout;
    entry->addWidget(LabeledEdit1->block(), 1);
    entry->addWidget(BitBtn1, 0, Qt::AlignBottom);
    stackRows({{entry}, {DBNavigator1}, {DBGrid1, 1}});
}

void TForm40::connectHandlers()
{
    connectClicks(this, {{BitBtn1, &TForm40::BitBtn1Click}});
    connect(DBNavigator1, &DbNavigator::stored, this, &TForm40::shopsChanged);
}

void TForm40::BitBtn1Click()
{
    // The shop is stored under the trimmed name, while the message quotes the text as typed. If
    // addShop throws, the field keeps its text and no signal goes out.
    const QString typed = LabeledEdit1->text();
    OrdersData::addShop(typed.trimmed());
    MessageBox::show(this, QLatin1Char('"') + typed + QStringLiteral("\" Bolt felvételre került."));
    LabeledEdit1->clear();
    LabeledEdit1->setFocus();
    emit shopsChanged();
    DBGrid1->loadAndFit(OrdersData::shops());
}
