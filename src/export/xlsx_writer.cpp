/*
 * Passes sheets and cells straight to libxlsxwriter and turns its error codes into AppError. The
 * constructor opens the workbook, addSheet selects the sheet that later cells go to, and close
 * completes the file. A writer destroyed without close frees the workbook without saving it.
 */
#include "export/xlsx_writer.h"

#include "core/app_error.h"
#include "export/native_file_name.h"

#include <xlsxwriter.h>

namespace {

const QString kFailed = QStringLiteral("Az XLSX fájl írása nem sikerült.");

void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw AppError(kFailed, QString::fromUtf8(lxw_strerror(error)));
}

} // namespace

XlsxWriter::XlsxWriter(const QString &fileName)
{
    const QByteArray name = nativeFileName(fileName);
    // Constant memory: each row goes to a temporary file as soon as the next one starts.
    lxw_workbook_options options{};
    // This mode needs rows in ascending order: once row 5 has begun, row 4 can no longer be
    // written.
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(name.constData(), &options);
    if (!m_workbook)
        throw AppError(kFailed, fileName);
}

XlsxWriter::~XlsxWriter()
{
    if (m_workbook)
        lxw_workbook_free(m_workbook);
}

int XlsxWriter::maxRowsPerSheet() const { return LXW_ROW_MAX; }

int XlsxWriter::maxColumns() const { return LXW_COL_MAX; }

void XlsxWriter::addSheet(const QString &name)
{
    m_sheet = workbook_add_worksheet(m_workbook, name.toUtf8().constData());
    if (!m_sheet)
        throw AppError(kFailed, name);
}

void XlsxWriter::writeText(int row, int column, const QString &text)
{
    // The temporary UTF-8 bytes live until the end of the full expression, so the pointer is valid
    // throughout the call.
    check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), nullptr));
}

void XlsxWriter::writeNumber(int row, int column, double value)
{
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, nullptr));
}

void XlsxWriter::close()
{
    lxw_workbook *workbook = m_workbook;
    m_workbook = nullptr; // closing frees it, whatever the outcome
    check(workbook_close(workbook));
}
