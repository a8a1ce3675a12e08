/*
 * Drives the window for shop orders, which is in one of two states. In the starting state Label4
 * reads "0", BitBtn2 stores the sheet as a new order and BitBtn3 is hidden. A click in DBGrid1
 * loads a stored order, puts its ID in Label4, shows BitBtn3 and turns BitBtn2 off, so that the
 * sheet is written back under that ID; startNewOrder then returns to the first state. Both ways of
 * saving get their data from sheetOrder, which checks it, pass it to OrdersData and then load the
 * list again.
 */
#include "orders/order_form.h"

#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/field_check.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "orders/order_sheet.h"
#include "orders/shop_form.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TForm39::TForm39(QWidget *parent)
    : FormBase({.name = "Form39", .caption = "Rendelések", .size = {1280, 720}, .options = OnTop | CloseOnly}, parent)
{
    // Virtual calls made from this constructor reach the overrides below; made from the
    // constructor of FormBase they would not.
    build();
}

void TForm39::FormCreate()
{
    DateTimePicker1->setDate(QDate::currentDate());
    refreshShops();
    DBGrid1->loadAndFit(OrdersData::orders());
}

void TForm39::buildControls()
{
    // The control pointers have no value until this has run, so layout and connections have to
    // come after it. captionLabel takes the field it belongs to, which is why the field is made
    // first.
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Dátum és megrendelő"), this);
    DateTimePicker1 = datePicker(QStringLiteral("DateTimePicker1"), GroupBox1);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Rendelés dátuma: "), DateTimePicker1, GroupBox1);
    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), GroupBox1);
    Label2 = captionLabel(QStringLiteral("Label2"), QStringLiteral("Bolt neve:"), DBLookupComboBox1, GroupBox1);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("Új"), GroupBox1);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("Rendelés rögzítése"), this);
    BitBtn3 = namedButton(QStringLiteral("BitBtn3"), QStringLiteral("Rendelés módosítása"), this);
    // Hidden until DBGrid1CellClick has put an ID in Label4, because change() needs a stored order
    // to work on.
    BitBtn3->hide();
    PageControl1 = new OrderSheet(this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Rendelések"), this);
    Label3 = namedLabel(QStringLiteral("Label3"), QStringLiteral("ID:"), this);
    Label4 = valueLabel(QStringLiteral("Label4"), QStringLiteral("0"), this);
    Label5 = namedLabel(QStringLiteral("Label5"), QStringLiteral("Megrendelő:"), this);
    Label6 = valueLabel(QStringLiteral("Label6"), QStringLiteral("0"), this);
}

void TForm39::buildLayout()
{
    auto *head = new QGridLayout(GroupBox1);
    head->addWidget(Label1, 0, 0);
    head->addWidget(DateTimePicker1, 0, 1);
    head->addWidget(Label2, 1, 0);
    head->addWidget(DBLookupComboBox1, 1, 1);
    head->addWidget(BitBtn1, 1, 2);
    head->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addStretch(1);
    auto *left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addLayout(buttons);
    left->addWidget(PageControl1, 1);

    auto *labels = new QGridLayout;
    labels->addWidget(Label3, 0, 0);
    labels->addWidget(Label4, 0, 1);
    labels->addWidget(Label5, 1, 0);
    labels->addWidget(Label6, 1, 1);
    labels->setColumnStretch(1, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(DBGrid1, 1);
    right->addLayout(labels);

    auto *row = new QHBoxLayout;
    row->addLayout(left, 3);
    row->addLayout(right, 1);
    stackRows({{row, 1}});
}

void TForm39::connectHandlers()
{
    connectClicks(
        this,
        {{BitBtn1, &TForm39::BitBtn1Click}, {BitBtn2, &TForm39::BitBtn2Click}, {BitBtn3, &TForm39::BitBtn3Click}});
    guardedConnect(DBGrid1, &DataGrid::cellClicked, this, &TForm39::DBGrid1CellClick);
}

void TForm39::refreshShops() { fillComboBox(DBLookupComboBox1, OrdersData::shopNames(), ComboChoice::Kept); }

void TForm39::BitBtn1Click()
{
    Form40 = new TForm40(this);
    Form40->setAttribute(Qt::WA_DeleteOnClose);
    // The shop list is filled again on the signal, so a new shop can be chosen without reopening
    // this window.
    guardedConnect(Form40.data(), &TForm40::shopsChanged, this, &TForm39::refreshShops);
    Form40->showModal();
}

std::optional<OrdersData::Order> TForm39::sheetOrder()
{
    OrdersData::Order order{TextValues::dbDate(DateTimePicker1->date()), DBLookupComboBox1->currentText(),
                            PageControl1->lines()};
    // The checks stop at the first that fails, so one message appears at a time: shop, then an
    // empty sheet, then the texts of the single lines.
    if (!FieldCheck::require(DBLookupComboBox1, !order.boltnev.isEmpty(),
                             QStringLiteral("Válasszon boltot a listából!")) ||
        !FieldCheck::require(
            PageControl1, !order.lines.isEmpty(),
            QStringLiteral("A rendelésben nincs tétel: írja be legalább egy sor mennyiségét vagy súlyát.")) ||
        !PageControl1->checkLines())
        return std::nullopt;
    return order;
}

// The stored order is listed; the sheet is empty for the next one, day and shop kept.
void TForm39::BitBtn2Click()
{
    const std::optional<OrdersData::Order> order = sheetOrder();
    if (!order)
        return;
    // If store() throws, nothing below runs and the sheet keeps what was typed.
    const QString id = OrdersData::store(*order);
    DBGrid1->loadAndFit(OrdersData::orders());
    DBGrid1->makeCurrent(QStringLiteral("ID"), id);
    PageControl1->clearSheet();
}

void TForm39::DBGrid1CellClick()
{
    const QString id = DBGrid1->current(QStringLiteral("ID"));
    if (id.isEmpty())
        return;
    const QString shop = DBGrid1->current(QStringLiteral("boltnev"));
    DateTimePicker1->setDate(TextValues::fromDbDate(DBGrid1->current(QStringLiteral("datum"))));
    if (DBLookupComboBox1->findText(shop) < 0)
        DBLookupComboBox1->addItem(shop); // a shop deleted since stays on its orders
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findText(shop));
    PageControl1->setLines(OrdersData::lines(id));
    // BitBtn3Click takes the ID from this label, not from the row selected in the list.
    Label4->setText(id);
    Label6->setText(shop);
    BitBtn3->show();
    // Storing is off while an order is loaded, as store() inserts and would make a second order of
    // it.
    BitBtn2->setEnabled(false);
}

// The order's lines are replaced by the sheet's; then a new order can be started.
void TForm39::BitBtn3Click()
{
    const std::optional<OrdersData::Order> order = sheetOrder();
    if (!order)
        return;
    OrdersData::change(Label4->text(), *order);
    const QString id = Label4->text();
    DBGrid1->loadAndFit(OrdersData::orders());
    DBGrid1->makeCurrent(QStringLiteral("ID"), id);
    startNewOrder();
}

// Undoes what DBGrid1CellClick set, apart from the day and shop, which stay for the next order.
void TForm39::startNewOrder()
{
    PageControl1->clearSheet();
    Label4->setText(QStringLiteral("0"));
    Label6->setText(QStringLiteral("0"));
    BitBtn3->hide();
    BitBtn2->setEnabled(true);
}
