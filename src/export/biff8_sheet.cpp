#include "export/biff8_sheet.h"

#include "export/biff8_records.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace Biff8 {

namespace {

constexpr int kRowsPerBlock = 32;
constexpr int kRowRecordSize = kRecordHeaderSize + 16;
constexpr quint16 kCellXf = 15; // the default cell format ("General")

// An integer that fits the 30 bits of an RK value is stored in 4 bytes instead of 8.
bool fitsRk(double value) { return value == std::floor(value) && value >= -536870912.0 && value <= 536870911.0; }

} // namespace

Sheet::Sheet(QString name, bool selected) : m_name(std::move(name)), m_selected(selected)
{
    QByteArray d;
    appendRecord(m_body, kCalcMode, u16Data(1)); // automatic
    appendRecord(m_body, kCalcCount, u16Data(100));
    appendRecord(m_body, kCalcRefMode, u16Data(1)); // A1 references
    appendRecord(m_body, kCalcIter, u16Data(0));
    Bytes(d).f64(0.001);
    appendRecord(m_body, kCalcDelta, d);
    appendRecord(m_body, kCalcSaveRecalc, u16Data(1));
    appendRecord(m_body, kPrintRowCol, u16Data(0));
    appendRecord(m_body, kPrintGrid, u16Data(0));
    appendRecord(m_body, kGridSet, u16Data(1));
    d.clear();
    Bytes(d).zeros(8);
    appendRecord(m_body, kGuts, d);
    d.clear();
    Bytes(d).u16(0).u16(0x00FF); // default row height 12.75 pt
    appendRecord(m_body, kDefaultRowHeight, d);
    appendRecord(m_body, kWsBool, u16Data(0x04C1));
    appendRecord(m_body, kHeader);
    appendRecord(m_body, kFooter);
    appendRecord(m_body, kHCenter, u16Data(0));
    appendRecord(m_body, kVCenter, u16Data(0));
    // Page setup with "no printer settings": the printer's own defaults apply.
    d.clear();
    Bytes(d).u16(0).u16(100).u16(1).u16(1).u16(1).u16(0x0004).u16(0).u16(0).f64(0.5).f64(0.5).u16(1);
    appendRecord(m_body, kSetup, d);
    m_defColWidthPos = m_body.size();
    appendRecord(m_body, kDefColWidth, u16Data(8));
    m_dimensionsPos = m_body.size();
    d.clear();
    Bytes(d).zeros(14); // filled in by finish()
    appendRecord(m_body, kDimensions, d);
}

void Sheet::beginCell(int row, int column)
{
    if (row != m_row) {
        if (!m_blockRows.isEmpty() && row / kRowsPerBlock != m_blockRows.first().row / kRowsPerBlock)
            flushBlock();
        m_blockRows.append({row, column, column + 1, m_blockCells.size()});
        m_row = row;
        if (m_firstRow < 0)
            m_firstRow = row;
        m_lastRow = row;
    }
    m_blockRows.last().endColumn = column + 1;
    if (m_firstColumn < 0 || column < m_firstColumn)
        m_firstColumn = column;
    m_lastColumn = std::max(m_lastColumn, column);
}

// A cell record: its header, the row, column and cell format, then value (4 or 8 bytes), appended at once.
template <typename Value>
void Sheet::appendCell(quint16 id, int row, int column, Value value)
{
    beginCell(row, column);
    char record[kRecordHeaderSize + 6 + sizeof(Value)];
    qToLittleEndian<quint16>(id, record);
    qToLittleEndian<quint16>(quint16(6 + sizeof(Value)), record + 2);
    qToLittleEndian<quint16>(quint16(row), record + 4);
    qToLittleEndian<quint16>(quint16(column), record + 6);
    qToLittleEndian<quint16>(kCellXf, record + 8);
    qToLittleEndian<Value>(value, record + 10);
    m_blockCells.append(record, sizeof record);
}

void Sheet::addTextCell(int row, int column, quint32 sharedStringIndex)
{
    appendCell(kLabelSst, row, column, sharedStringIndex);
}

void Sheet::addNumberCell(int row, int column, double value)
{
    if (fitsRk(value)) {
        appendCell(kRk, row, column, (quint32(qint32(value)) << 2) | 2u);
    } else {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        appendCell(kNumber, row, column, bits);
    }
}

// A row block: the ROW records of up to 32 rows, their cells, then a DBCELL record that points back to
// the first ROW record and to the first cell of every row.
void Sheet::flushBlock()
{
    if (m_blockRows.isEmpty())
        return;
    const qsizetype blockStart = m_body.size();
    Bytes body(m_body);
    for (const RowEntry &r : std::as_const(m_blockRows))
        body.u16(kRow)
            .u16(16)
            .u16(quint16(r.row))
            .u16(quint16(r.firstColumn))
            .u16(quint16(r.endColumn))
            .u16(0x00FF)
            .u16(0)
            .u16(0)
            .u32(0x000F0100); // default height, cell format 15
    body.raw(m_blockCells);
    const qsizetype dbCellPos = m_body.size();
    QByteArray d;
    Bytes b(d);
    b.u32(quint32(dbCellPos - blockStart));
    b.u16(quint16((m_blockRows.size() - 1) * kRowRecordSize));
    for (qsizetype i = 1; i < m_blockRows.size(); ++i)
        b.u16(quint16(m_blockRows.at(i).firstCellOffset - m_blockRows.at(i - 1).firstCellOffset));
    appendRecord(m_body, kDbCell, d);
    m_dbCellPositions.append(dbCellPos);
    m_blockRows.clear();
    m_blockCells.resize(0); // keeps its capacity for the next block
}

void Sheet::finish()
{
    flushBlock();
    if (m_firstRow >= 0) {
        const qsizetype at = m_dimensionsPos + kRecordHeaderSize;
        putU32(m_body, at, quint32(m_firstRow));
        putU32(m_body, at + 4, quint32(m_lastRow + 1));
        putU16(m_body, at + 8, quint16(m_firstColumn));
        putU16(m_body, at + 10, quint16(m_lastColumn + 1));
    }
    QByteArray d;
    // Grid lines, headings, zeros, outline symbols shown; the first sheet is the selected one.
    Bytes(d).u16(m_selected ? 0x06B6 : 0x00B6).u16(0).u16(0).u32(64).u16(0).u16(0).u32(0);
    appendRecord(m_body, kWindow2, d);
    appendRecord(m_body, kEof);
}

QByteArray Sheet::indexRecord(quint32 bodyPos) const
{
    QByteArray d;
    Bytes b(d);
    b.u32(0).u32(m_firstRow < 0 ? 0 : quint32(m_firstRow)).u32(m_firstRow < 0 ? 0 : quint32(m_lastRow + 1));
    b.u32(bodyPos + quint32(m_defColWidthPos));
    for (const qsizetype pos : m_dbCellPositions)
        b.u32(bodyPos + quint32(pos));
    QByteArray out;
    appendRecord(out, kIndex, d);
    return out;
}

qsizetype Sheet::size() const
{
    const qsizetype bof = kRecordHeaderSize + 16;
    const qsizetype index = kRecordHeaderSize + 16 + 4 * m_dbCellPositions.size();
    return bof + index + m_body.size();
}

QByteArray Sheet::head(quint32 streamPos) const
{
    QByteArray out;
    appendRecord(out, kBof, bofData(kWorksheet));
    const quint32 bodyPos = streamPos + quint32(size() - m_body.size());
    out.append(indexRecord(bodyPos));
    return out;
}

} // namespace Biff8
