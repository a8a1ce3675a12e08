/*
 * Turns a semicolon-separated file into suppliers in two steps. read() just splits the lines and
 * remembers where each came from, so they can be listed first; suppliers() later checks field
 * count and widths and throws at the first line that fails.
 */
#include "production/supplier_import_file.h"

#include "core/app_error.h"
#include "core/text_file.h"

#include <QDir>

#include <algorithm>

namespace SupplierImportFile {

namespace {

// Characters as the database counts them: a letter beyond the BMP is one, not two UTF-16 units.
qsizetype characters(const QString &text)
{
    // Each surrogate pair has one low half, so subtracting those halves counts a pair once: "a"
    // plus one emoji has size 3 and gives 2.
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

AppError refusal(const Line &line, const QString &problem, const QString &advice)
{
    // The advice stands right before the closing sentence, so it must be empty or end in a blank.
    // The three texts go in with one arg call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return AppError(QStringLiteral("A(z) %1. sorban %2\n\nFájl: %3\n\n%4Semmi sem került feltöltésre; javítsa a "
                                   "fájlt, és töltse fel újra.")
                        .arg(line.number)
                        .arg(problem, QDir::toNativeSeparators(line.file), advice));
}

} // namespace

QList<Line> read(const QString &path)
{
    const QStringList lines = TextFile::readLines(path);
    QList<Line> out;
    out.reserve(lines.size());
    // An empty line still yields one empty field, which gives each list row a first cell to carry
    // its origin.
    for (qsizetype i = 0; i < lines.size(); ++i)
        out << Line{path, i + 1, lines.at(i).split(QLatin1Char(';'))};
    return out;
}

const QStringList &fieldTitles()
{
    static const QStringList titles{QStringLiteral("Kód:"), QStringLiteral("Tenyésztő:"), QStringLiteral("Helység:"),
                                    QStringLiteral("Megye:")};
    return titles;
}

QList<SupplierRegisters::Supplier> suppliers(const QList<Line> &lines, const SupplierRegisters::Widths &widths)
{
    // Same order as the fields in a line and as fieldTitles(), because one index serves all three
    // below.
    const int limits[] = {widths.kod, widths.beszallito, widths.helyseg, widths.megye};
    QList<SupplierRegisters::Supplier> out;
    out.reserve(lines.size());
    for (const Line &line : lines) {
        const QStringList &f = line.fields;
        if (f.size() < 4)
            throw refusal(line, QStringLiteral("kevés az adat: „%1”.").arg(f.join(QLatin1Char(';'))),
                          QStringLiteral("Minden sorban kód, tenyésztő, helység és megye kell, pontosvesszővel "
                                         "elválasztva. "));
        // A value may fill its column exactly: with a width of 10, ten characters pass and eleven
        // are refused.
        for (int c = 0; c < 4; ++c)
            if (characters(f.at(c)) > limits[c])
                throw refusal(line,
                              QStringLiteral("túl hosszú a „%1” mező: %2 karakter, legfeljebb %3 fér el benne.")
                                  .arg(fieldTitles().at(c))
                                  .arg(characters(f.at(c)))
                                  .arg(limits[c]),
                              QString());
        out << SupplierRegisters::Supplier{f.at(0), f.at(1), f.at(2), f.at(3)};
    }
    return out;
}

} // namespace SupplierImportFile
