// The two supplier registers: bervagas (contract slaughter) and sajatvagas (slaughter on the plant's own
// account), as the delivery-tag and the register maintenance forms read and write them.
#pragma once

#include "core/sql.h"

#include <QList>
#include <QString>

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

void add(Register reg, const Supplier &supplier);

// Stores every supplier in one transaction: the whole list, or nothing when a row is refused.
void import(Register reg, const QList<Supplier> &suppliers);

// Deletes every row of the register.
void empty(Register reg);

// A supplier from abroad: its register county is exactly one of "SK", "CZ", "DE", "PL", "HR". "RO" is
// handled as domestic at intake.
bool isForeign(const QString &megye);

// The contract-slaughter code rule: codes above 100 are household suppliers. Throws AppError when the code
// is not a whole number.
bool isHousehold(const QString &code);

} // namespace SupplierRegisters
