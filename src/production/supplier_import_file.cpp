#include "production/supplier_import_file.h"

#include "core/app_error.h"
#include "core/text_file.h"

namespace SupplierImportFile {

QList<QStringList> read(const QString &path)
{
    QList<QStringList> out;
    for (const QString &line : TextFile::readLines(path))
        out << line.split(QLatin1Char(';'));
    return out;
}

QList<SupplierRegisters::Supplier> suppliers(const QList<QStringList> &lines)
{
    QList<SupplierRegisters::Supplier> out;
    out.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList &f = lines.at(i);
        if (f.size() < 4)
            throw AppError(QStringLiteral("A(z) %1. sorban kevés az adat: „%2”.\n\nMinden sorban kód, tenyésztő, "
                                          "helység és megye kell, pontosvesszővel elválasztva. Semmi sem került "
                                          "feltöltésre; javítsa a fájlt, és töltse fel újra.")
                               .arg(i + 1)
                               .arg(f.join(QLatin1Char(';'))));
        out << SupplierRegisters::Supplier{f.at(0), f.at(1), f.at(2), f.at(3)};
    }
    return out;
}

} // namespace SupplierImportFile
