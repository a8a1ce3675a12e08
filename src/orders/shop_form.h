// Shops: the meat shops that order from the plant, added, changed and deleted.
#pragma once

#include "forms/form_base.h"
#include "orders/order_form.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class LabeledEdit;
class QPushButton;

// Opened from the order form, whose shop list follows every change made here.
class TForm40 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm40(TForm39 *orders = nullptr, QWidget *parent = nullptr);

    void BitBtn1Click(); // "Mentés"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void shopsChanged();

    LabeledEdit *LabeledEdit1;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;
    QPointer<TForm39> m_orders;
};

inline QPointer<TForm40> Form40;
