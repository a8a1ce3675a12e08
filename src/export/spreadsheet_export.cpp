#include "export/spreadsheet_export.h"

#include "core/app_error.h"
#include "export/xls_writer.h"
#include "export/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

namespace SpreadsheetExport {

namespace {

constexpr qint64 kProgressEvery = 256;

const QString kCannotSave = QStringLiteral("A táblázat nem menthető ebbe a fájlba.");

// A file name beside the target that nothing uses; removed again unless it takes the target's place.
class TemporaryTarget
{
public:
    explicit TemporaryTarget(const QString &fileName) : m_target(fileName)
    {
        const QFileInfo info(fileName);
        const QDir dir = info.absoluteDir();
        if (!dir.exists())
            throw AppError(kCannotSave,
                           QStringLiteral("%1: a mappa nem létezik.").arg(QDir::toNativeSeparators(dir.path())));
        do {
            m_path = dir.filePath(QStringLiteral("~%1.%2.tmp")
                                      .arg(info.fileName())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        } while (QFileInfo::exists(m_path));
    }

    ~TemporaryTarget()
    {
        if (!m_committed)
            QFile::remove(m_path);
    }

    const QString &path() const { return m_path; }

    // Puts the written file in the target's place (replacing an older file of that name).
    void commit()
    {
        std::error_code error;
        std::filesystem::rename(QFile(m_path).filesystemFileName(), QFile(m_target).filesystemFileName(), error);
        if (error)
            throw AppError(kCannotSave, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(m_target),
                                                                     QString::fromLocal8Bit(error.message())));
        m_committed = true;
    }

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};

std::unique_ptr<SheetWriter> makeWriter(Format format, const QString &path)
{
    if (format == Format::Xlsx)
        return std::make_unique<XlsxWriter>(path);
    return std::make_unique<XlsWriter>(path);
}

int significantDigits(const QString &text)
{
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (c == QLatin1Char('e') || c == QLatin1Char('E'))
            break;
        if (!c.isDigit())
            continue;
        if (c != QLatin1Char('0'))
            leading = false;
        if (!leading)
            ++digits;
    }
    return digits;
}

// A text cut to the cell limit, its last characters replaced by the cut mark (never half of a
// surrogate pair).
QString cutText(const QString &text)
{
    qsizetype keep = kMaxCellText - kCutMark.size();
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + kCutMark;
}

// Lays rows out on sheets: the header row on top of each sheet, data rows below it, a new sheet when
// one is full.
class SheetFiller
{
public:
    SheetFiller(SheetWriter &writer, const QStringList &columns) : m_writer(writer), m_columns(columns) { newSheet(); }

    // Starts the next data row and returns its row on the current sheet.
    int nextRow()
    {
        if (m_row + 1 >= m_writer.maxRowsPerSheet())
            newSheet();
        return ++m_row;
    }

    void text(int row, int column, const QString &value)
    {
        if (value.isEmpty())
            return;
        if (value.size() <= kMaxCellText) {
            m_writer.writeText(row, column, value);
            return;
        }
        ++m_cutTexts;
        m_writer.writeText(row, column, cutText(value));
    }

    int sheets() const { return m_sheets; }
    qint64 cutTexts() const { return m_cutTexts; }

private:
    void newSheet()
    {
        ++m_sheets;
        m_writer.addSheet(QStringLiteral("Munka%1").arg(m_sheets));
        m_row = 0;
        for (int c = 0; c < m_columns.size(); ++c)
            text(0, c, m_columns.at(c));
    }

    SheetWriter &m_writer;
    const QStringList &m_columns;
    int m_row = 0;
    int m_sheets = 0;
    qint64 m_cutTexts = 0;
};

} // namespace

std::optional<double> numberValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // An exact number longer than a number cell keeps (a large id, a long decimal) would change; a
    // floating-point value in its shortest form is already exactly what the cell holds.
    if (significantDigits(text) > 15 && QString::number(value, 'g', QLocale::FloatingPointShortest) != text)
        return std::nullopt;
    return value;
}

std::optional<Summary> write(ExportRows &rows, const QString &fileName, Format format, const Progress &progress)
{
    const QStringList columns = rows.columns();
    TemporaryTarget target(fileName);
    std::unique_ptr<SheetWriter> writer = makeWriter(format, target.path());
    if (columns.size() > writer->maxColumns())
        throw AppError(QStringLiteral("A lista %1 oszlopos, ez a fájlformátum legfeljebb %2 oszlopot tud tárolni.")
                           .arg(columns.size())
                           .arg(writer->maxColumns()));
    QList<bool> numeric;
    for (int c = 0; c < columns.size(); ++c)
        numeric.append(rows.isNumericColumn(c));

    Summary summary;
    SheetFiller sheets(*writer, columns);
    while (rows.next()) {
        const int row = sheets.nextRow();
        for (int c = 0; c < columns.size(); ++c) {
            const QString value = rows.text(c);
            if (numeric.at(c)) {
                if (const std::optional<double> number = numberValue(value)) {
                    writer->writeNumber(row, c, *number);
                    continue;
                }
            }
            sheets.text(row, c, value);
        }
        ++summary.rows;
        if (progress && summary.rows % kProgressEvery == 0 && !progress(summary.rows))
            return std::nullopt;
    }
    writer->close();
    writer.reset();
    target.commit();
    summary.sheets = sheets.sheets();
    summary.cutTexts = sheets.cutTexts();
    return summary;
}

} // namespace SpreadsheetExport
