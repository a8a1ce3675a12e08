// A supplier register import file: one supplier a line, "kód;tenyésztő;helység;megye".
#pragma once

#include "production/supplier_register_data.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace SupplierImportFile {

// One line of an import file: the file as the user chose it, the line's number in it (from 1), and its
// fields split at ";" (a line without ";" is one field).
struct Line
{
    QString file;
    qsizetype number = 0;
    QStringList fields;
};

// Every line of the file, decoded as text from another program (TextFile::decode). Throws AppError when
// the file cannot be read or its encoding is mixed, naming the line.
QList<Line> read(const QString &path);

// The titles of the four fields as the import list shows them, "Kód:" to "Megye:"; messages name a field
// by them.
const QStringList &fieldTitles();

// The suppliers of the lines: code, name, locality and county as written, without trimming; further
// fields are left out. Throws AppError naming the file and line of the first line with fewer than four
// fields, or with a field longer than its column's width, before anything is stored.
QList<SupplierRegisters::Supplier> suppliers(const QList<Line> &lines, const SupplierRegisters::Widths &widths);

} // namespace SupplierImportFile
