// A supplier register import file: one supplier a line, "kód;tenyésztő;helység;megye".
#pragma once

#include "production/supplier_register_data.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace SupplierImportFile {

// The fields of every line of the file, split at ";" (a line without ";" is one field). The file is
// UTF-8, with or without byte order mark, or Windows-1250. Throws AppError when it cannot be read.
QList<QStringList> read(const QString &path);

// The suppliers of the lines: code, name, locality and county as written, without trimming; further
// fields are left out. Throws AppError naming the first line (counted from 1) with fewer than four fields,
// before anything is stored.
QList<SupplierRegisters::Supplier> suppliers(const QList<QStringList> &lines);

} // namespace SupplierImportFile
