// What the export asks of a workbook format: sheets of cells written row by row, then the file.
#pragma once

#include <QString>

// Cells arrive in order: row by row, left to right within a row, rows counted from 0 on each sheet.
// Every failure throws AppError; a writer that threw is only destroyed, and its file is then worthless.
class SheetWriter
{
public:
    virtual ~SheetWriter() = default;

    virtual int maxRowsPerSheet() const = 0; // header row included
    virtual int maxColumns() const = 0;

    virtual void addSheet(const QString &name) = 0;
    // text is never empty and never longer than the format's cell limit (the export cuts it first)
    virtual void writeText(int row, int column, const QString &text) = 0;
    virtual void writeNumber(int row, int column, double value) = 0;
    // Writes the file.
    virtual void close() = 0;
};
