// The two supplier registers: bervagas (contract slaughter) and sajatvagas (slaughter on the plant's own
// account), as the delivery-tag and the register maintenance forms read and write them.
#pragma once

#include "core/sql.h"

#include <QList>
#include <QString>

#include <functional>

namespace SupplierRegisters {

enum class Register { Contract, Own }; // bervagas, sajatvagas

struct Supplier
{
    QString kod;
    QString beszallito;
    QString helyseg;
    QString megye;
};

// Every row of the register ("Select *"), in kod order.
Sql list(Register reg);

// kod, beszallito, helyseg, megye of the rows whose kod is LIKE the typed code (no wildcard added).
Sql lookup(Register reg, const QString &code);

// The most characters each column of a register holds.
struct Widths
{
    int kod = 0;
    int beszallito = 0;
    int helyseg = 0;
    int megye = 0;
};

// The widths as the database describes the register's table, so an import is checked against the table
// the plant's database really has (a column widened by a migration included). Throws AppError when the
// table or one of its four columns is missing, or a column is not text.
Widths widths(Register reg);

void add(Register reg, const Supplier &supplier);

// Tells how many suppliers are stored so far; returns false to stop the import.
using ImportProgress = std::function<bool(qsizetype stored)>;

// Stores every supplier in one transaction, up to 500 rows a statement: the whole list, or nothing when a
// row is refused or progress says stop (then it returns false). progress hears after every statement.
bool import(Register reg, const QList<Supplier> &suppliers, const ImportProgress &progress = {});

// Deletes every row of the register.
void empty(Register reg);

// A supplier from abroad: its register county is exactly one of "SK", "CZ", "DE", "PL", "HR". "RO" is
// handled as domestic at intake.
bool isForeign(const QString &megye);

// The contract-slaughter code rule: codes above 100 are household suppliers. Throws AppError when the code
// is not a whole number.
bool isHousehold(const QString &code);

} // namespace SupplierRegisters
