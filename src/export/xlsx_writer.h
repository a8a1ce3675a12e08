// Excel workbook (.xlsx) written by libxlsxwriter, row by row with little memory.
#pragma once

#include "export/sheet_writer.h"

// Declared here so that users of this header do not need the library's own.
struct lxw_workbook;
struct lxw_worksheet;

class XlsxWriter : public SheetWriter
{
public:
    explicit XlsxWriter(const QString &fileName);
    ~XlsxWriter() override;
    // A copy would hold the same workbook pointer, and both destructors would free it.
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    int maxRowsPerSheet() const override;
    int maxColumns() const override;

    void addSheet(const QString &name) override;
    void writeText(int row, int column, const QString &text) override;
    void writeNumber(int row, int column, double value) override;
    void close() override;

private:
    // Owned by this object until close hands it to the library and leaves null here.
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
};
