// The order sheet's three pages (half carcasses and cuts, offal, other): a count or quantity per row, the
// weight the sheet estimates where it can, units, extras and remarks.
#pragma once

#include "orders/orders_data.h"

#include <QTabWidget>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;

class OrderSheet : public QTabWidget
{
    Q_OBJECT
public:
    explicit OrderSheet(QWidget *parent = nullptr);

    // The rows that hold something (a count or weight other than "0", extras or a remark), top to bottom.
    QList<OrdersData::Line> lines() const;
    // Every row that holds something has a whole count and a weight with "." and at most two decimals; else
    // the first that has not is named (FieldCheck), and false returned.
    bool checkLines();
    // An empty sheet, then the lines of a stored order.
    void setLines(const QList<OrdersData::Line> &lines);
    // Every count and weight "0", units as they start, no extras or remarks.
    void clearSheet();

private:
    struct Row;
    OrdersData::Line line(const Row &r) const;
    static bool holdsSomething(const OrdersData::Line &line);

    struct Row
    {
        QString label;
        QLineEdit *count = nullptr;
        QLineEdit *weight = nullptr;
        QComboBox *unit = nullptr;   // offal and other rows
        QLineEdit *extras = nullptr; // cut rows
        QLineEdit *remark = nullptr; // half-carcass page
        QList<QCheckBox *> checks;   // "+fej", "+kabát", "+nyesi" of the cut rows
        QString startUnit;
    };

    QWidget *cutPage();
    QWidget *unitPage(const char *name, const QStringList &labels, int firstEdit, int firstCombo);
    Row &addRow(QGridLayout *grid, const QString &label, const QString &countName, const QString &weightName);
    void connectRow(int index);
    // The count changed: an emptied count becomes "0", and rows that estimate their weight compute it.
    void countChanged(int index);
    void extraToggled(int index, QCheckBox *box);
    // Weight per piece (or per unit of "máj"), for the rows the sheet estimates.
    std::optional<int> factor(const Row &row) const;

    std::vector<Row> m_rows;
};
