#include "export/xls_writer.h"

#include "core/app_error.h"
#include "export/compound_file.h"

using namespace Biff8;

namespace {

const QString kFailed = QStringLiteral("Az XLS fájl írása nem sikerült.");

QByteArray record(quint16 id, const QByteArray &data = QByteArray())
{
    QByteArray out;
    appendRecord(out, id, data);
    return out;
}

QByteArray fontRecord()
{
    QByteArray d;
    // 10 pt, regular, automatic colour, normal weight, no escapement or underline, Arial
    Bytes(d).u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).raw(
        unicodeString(QStringLiteral("Arial"), true));
    return record(kFont, d);
}

QByteArray formatRecord(quint16 index, const QString &code)
{
    QByteArray d;
    Bytes(d).u16(index).raw(unicodeString(code, false));
    return record(kFormat, d);
}

// The built-in currency and accounting number formats every workbook lists, in forint.
QByteArray formatRecords()
{
    const QList<std::pair<quint16, QString>> formats = {
        {5, QStringLiteral("#,##0\\ \"Ft\";\\-#,##0\\ \"Ft\"")},
        {6, QStringLiteral("#,##0\\ \"Ft\";[Red]\\-#,##0\\ \"Ft\"")},
        {7, QStringLiteral("#,##0.00\\ \"Ft\";\\-#,##0.00\\ \"Ft\"")},
        {8, QStringLiteral("#,##0.00\\ \"Ft\";[Red]\\-#,##0.00\\ \"Ft\"")},
        {42, QStringLiteral("_-* #,##0\\ \"Ft\"_-;\\-* #,##0\\ \"Ft\"_-;_-* \"-\"\\ \"Ft\"_-;_-@_-")},
        {41, QStringLiteral("_-* #,##0\\ _F_t_-;\\-* #,##0\\ _F_t_-;_-* \"-\"\\ _F_t_-;_-@_-")},
        {44, QStringLiteral("_-* #,##0.00\\ \"Ft\"_-;\\-* #,##0.00\\ \"Ft\"_-;_-* \"-\"??\\ \"Ft\"_-;_-@_-")},
        {43, QStringLiteral("_-* #,##0.00\\ _F_t_-;\\-* #,##0.00\\ _F_t_-;_-* \"-\"??\\ _F_t_-;_-@_-")},
    };
    QByteArray out;
    for (const auto &[index, code] : formats)
        out.append(formatRecord(index, code));
    return out;
}

QByteArray xfRecord(bool style, quint8 unusedAttributes)
{
    QByteArray d;
    // font 0, format 0 ("General"); a style is its own parent (0xFFF), a cell's parent is style 0;
    // bottom aligned; no borders; automatic pattern colours.
    Bytes(d)
        .u16(0)
        .u16(0)
        .u16(style ? 0xFFF5 : 0x0001)
        .u8(0x20)
        .u8(0)
        .u8(0)
        .u8(unusedAttributes)
        .u32(0)
        .u32(0)
        .u16(0x20C0);
    return record(kXf, d);
}

// Fifteen cell styles ("Normal" and fourteen that only name their font) and the one cell format 15.
QByteArray xfRecords()
{
    QByteArray out = xfRecord(true, 0x00);
    for (int i = 1; i < 15; ++i)
        out.append(xfRecord(true, 0xF4));
    out.append(xfRecord(false, 0x00));
    return out;
}

QByteArray writeAccessRecord()
{
    QByteArray d = unicodeString(QStringLiteral("Veltamar Kft."), false);
    d.append(112 - d.size(), ' ');
    return record(kWriteAccess, d);
}

QByteArray window1Record()
{
    QByteArray d;
    Bytes(d).u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038).u16(0).u16(0).u16(1).u16(600);
    return record(kWindow1, d);
}

QByteArray boundSheetRecord(quint32 position, const QString &name)
{
    QByteArray d;
    Bytes(d).u32(position).u8(0).u8(0).raw(unicodeString(name, true)); // visible worksheet
    return record(kBoundSheet, d);
}

// The compound file: one stream "Workbook" holding the parts one after another, under the root
// storage's class id of an Excel workbook.
void writeCompoundFile(const QString &fileName, const QList<const QByteArray *> &parts)
{
    static const QByteArray excelClassId("\x20\x08\x02\x00\x00\x00\x00\x00\xC0\x00\x00\x00\x00\x00\x00\x46", 16);
    const QString failure = CompoundFile::write(fileName, excelClassId, QStringLiteral("Workbook"), parts);
    if (!failure.isEmpty())
        throw AppError(kFailed, failure);
}

} // namespace

XlsWriter::XlsWriter(QString fileName) : m_fileName(std::move(fileName)) {}

void XlsWriter::addSheet(const QString &name)
{
    if (!m_sheets.empty())
        m_sheets.back()->finish();
    m_sheets.push_back(std::make_unique<Sheet>(name, m_sheets.empty()));
}

void XlsWriter::writeText(int row, int column, const QString &text)
{
    m_sheets.back()->addTextCell(row, column, m_strings.add(text));
}

void XlsWriter::writeNumber(int row, int column, double value) { m_sheets.back()->addNumberCell(row, column, value); }

// The workbook globals up to the sheet list, with the sheets at the given stream positions.
QByteArray XlsWriter::globalsBefore(const QList<quint32> &sheetPositions) const
{
    QByteArray out = record(kBof, bofData(kWorkbookGlobals));
    out.append(record(kInterfaceHdr, u16Data(1200)));
    out.append(record(kMms, u16Data(0)));
    out.append(record(kInterfaceEnd));
    out.append(writeAccessRecord());
    out.append(record(kCodePage, u16Data(1200))); // UTF-16
    out.append(record(kDsf, u16Data(0)));
    QByteArray tabIds;
    for (size_t i = 0; i < m_sheets.size(); ++i)
        Bytes(tabIds).u16(quint16(i + 1));
    out.append(record(kRRTabId, tabIds));
    for (const quint16 id : {kWinProtect, kProtect, kPassword, kProt4Rev, kProt4RevPass})
        out.append(record(id, u16Data(0)));
    out.append(window1Record());
    out.append(record(kBackup, u16Data(0)));
    out.append(record(kHideObj, u16Data(0)));
    out.append(record(kDate1904, u16Data(0)));
    out.append(record(kCalcPrecision, u16Data(1)));
    out.append(record(kRefreshAll, u16Data(0)));
    out.append(record(kBookBool, u16Data(0)));
    for (int i = 0; i < 4; ++i)
        out.append(fontRecord());
    out.append(formatRecords());
    out.append(xfRecords());
    QByteArray normal;
    Bytes(normal).u16(0x8000).u8(0).u8(0xFF); // built-in style "Normal" on style format 0
    out.append(record(kStyle, normal));
    out.append(record(kUsesElfs, u16Data(0)));
    for (size_t i = 0; i < m_sheets.size(); ++i)
        out.append(boundSheetRecord(sheetPositions.value(qsizetype(i)), m_sheets.at(i)->name()));
    QByteArray country;
    Bytes(country).u16(36).u16(36); // Hungary
    out.append(record(kCountry, country));
    return out;
}

void XlsWriter::close()
{
    m_sheets.back()->finish();
    // The sheet list names each sheet's stream position, which depends on the size of everything before
    // it: lay the globals out once to measure them, then again with the positions.
    const QByteArray strings = m_strings.records();
    const quint32 sstPos = quint32(globalsBefore({}).size());
    const QByteArray extSst = m_strings.extSstRecord(sstPos);
    const QByteArray eof = record(kEof);
    QList<quint32> positions;
    quint32 position = sstPos + quint32(strings.size() + extSst.size() + eof.size());
    for (const auto &sheet : m_sheets) {
        positions.append(position);
        position += quint32(sheet->size());
    }
    const QByteArray globals = globalsBefore(positions);
    Q_ASSERT(quint32(globals.size()) == sstPos);

    QList<QByteArray> heads;
    for (size_t i = 0; i < m_sheets.size(); ++i)
        heads.append(m_sheets.at(i)->head(positions.at(qsizetype(i))));
    QList<const QByteArray *> parts{&globals, &strings, &extSst, &eof};
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        parts.append(&heads.at(qsizetype(i)));
        parts.append(&m_sheets.at(i)->body());
    }
    writeCompoundFile(m_fileName, parts);
}
