// The statements of the shop orders: the shops (bolt) and the stored orders with their lines.
#pragma once

#include "core/sql.h"

#include <QList>

namespace OrdersData {

// The shop names for the order form's list, by name.
Sql shopNames();
// Every column of the shops, by name, for the shop form's grid (ID last).
Sql shops();
void addShop(const QString &boltnev);

// One line of the order sheet.
struct Line
{
    QString sor;       // the row: "fél", "máj"
    QString mennyiseg; // whole count or quantity
    QString egyseg;    // "db", "kg", "r.", "l."; empty on the half-carcass page
    QString suly;      // kg with "."
    QString extrak;
    QString megjegyzes;
    bool operator==(const Line &) const = default;
};

struct Order
{
    QString datum; // "YYYY-MM-DD"
    QString boltnev;
    QList<Line> lines;
};

// The stored orders, newest first: ID, datum, boltnev.
Sql orders();
// Stores the order and its lines in one transaction; returns its ID.
QString store(const Order &order);
// Replaces the order's day, shop and lines in one transaction.
void change(const QString &id, const Order &order);
// The order's lines in the order they were stored.
QList<Line> lines(const QString &id);

} // namespace OrdersData
