// Excel 97-2003 workbook (.xls): BIFF8 records in an OLE2 compound file (compound_file).
#pragma once

#include "export/biff8_records.h"
#include "export/biff8_sheet.h"
#include "export/sheet_writer.h"

#include <memory>
#include <vector>

// Sheets and a string table shared by all of them build up in memory; the file is written only in
// close, so addSheet must come before any cell.
class XlsWriter : public SheetWriter
{
public:
    explicit XlsWriter(QString fileName);

    int maxRowsPerSheet() const override { return 65536; }
    int maxColumns() const override { return 256; }

    void addSheet(const QString &name) override;
    void writeText(int row, int column, const QString &text) override;
    void writeNumber(int row, int column, double value) override;
    void close() override;

private:
    // close calls this twice: an empty list gives 0 for each position, which is enough to measure
    // the size.
    QByteArray globalsBefore(const QList<quint32> &sheetPositions) const;

    QString m_fileName;
    Biff8::SharedStrings m_strings;
    std::vector<std::unique_ptr<Biff8::Sheet>> m_sheets;
};
