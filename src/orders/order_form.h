// Shop orders: the order sheet of a meat shop (day, shop, counts of half carcasses, cuts, offal and other
// items with estimated weights), stored, listed, and changed.
#pragma once

#include "forms/form_base.h"

#include <QPointer>
#include <optional>

#include "orders/orders_data.h"

class DataGrid;
class OrderSheet;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

// A click in the list of stored orders loads one into the sheet for "Rendelés módosítása".
class TForm39 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Új": the shop form
    void BitBtn2Click(); // "Rendelés rögzítése"
    void BitBtn3Click(); // "Rendelés módosítása"
    void DBGrid1CellClick();
    // The shops again, the one chosen kept (a shop just added is offered at once).
    void refreshShops();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    // The sheet as an order, or nothing after a message naming what is missing or wrong.
    std::optional<OrdersData::Order> sheetOrder();
    void startNewOrder();

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QDateEdit *DateTimePicker1;
    QLabel *Label2;
    QComboBox *DBLookupComboBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    OrderSheet *PageControl1;
    DataGrid *DBGrid1;
    QLabel *Label3;
    QLabel *Label4; // the order's ID, "0" for a new one
    QLabel *Label5;
    QLabel *Label6; // its shop
};

inline QPointer<TForm39> Form39;
