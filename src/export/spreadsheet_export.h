// Saving rows as a spreadsheet file: XLS (Excel 97-2003) or XLSX, header row of column names, values
// never formulas, numbers as numbers, texts as text.
#pragma once

#include "export/export_rows.h"

#include <QString>

#include <functional>
#include <optional>

namespace SpreadsheetExport {

enum class Format { Xls, Xlsx };

// The longest text one cell holds in both formats; a longer text is cut and ends in kCutMark.
constexpr int kMaxCellText = 32767;
inline const QString kCutMark = QStringLiteral(" [levágva]");

struct Summary
{
    qint64 rows = 0;     // data rows written
    int sheets = 0;      // an XLS sheet holds 65,535 rows under its header; more continue on the next
    qint64 cutTexts = 0; // cells whose text was cut to kMaxCellText
};

// Called every few hundred rows with the number of rows written so far; return false to stop.
using Progress = std::function<bool(qint64 rowsWritten)>;

// Writes every row of rows to fileName. The first row of every sheet holds the column names; sheets
// are named "Munka1", "Munka2", ... Values of numeric columns are written as numbers (a value with
// more digits than a number cell keeps stays text); every other value as text; empty values leave the
// cell empty.
// The file is written under a temporary name in the same folder and takes fileName's place only when
// complete: on failure or when progress stops the export, nothing is left behind and a file already
// called fileName is untouched. Returns nullopt when progress stopped it; throws AppError on failure.
std::optional<Summary> write(ExportRows &rows, const QString &fileName, Format format, const Progress &progress = {});

// The value a number cell takes for the database's text of a number, or nullopt when the text is not a
// number or a number cell (15 significant digits) would change it.
std::optional<double> numberValue(const QString &text);

} // namespace SpreadsheetExport
