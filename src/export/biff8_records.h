// The building blocks of an Excel 97-2003 (BIFF8) workbook stream: records, strings, the shared
// string table.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

namespace Biff8 {

// Record identifiers used by the writer.
enum RecordId : quint16 {
    kBof = 0x0809,
    kEof = 0x000A,
    kInterfaceHdr = 0x00E1,
    kMms = 0x00C1,
    kInterfaceEnd = 0x00E2,
    kWriteAccess = 0x005C,
    kCodePage = 0x0042,
    kDsf = 0x0161,
    kRRTabId = 0x013D,
    kWinProtect = 0x0019,
    kProtect = 0x0012,
    kPassword = 0x0013,
    kProt4Rev = 0x01AF,
    kProt4RevPass = 0x01BC,
    kWindow1 = 0x003D,
    kBackup = 0x0040,
    kHideObj = 0x008D,
    kDate1904 = 0x0022,
    kCalcPrecision = 0x000E,
    kRefreshAll = 0x01B7,
    kBookBool = 0x00DA,
    kFont = 0x0031,
    kFormat = 0x041E,
    kXf = 0x00E0,
    kStyle = 0x0293,
    kUsesElfs = 0x0160,
    kBoundSheet = 0x0085,
    kCountry = 0x008C,
    kSst = 0x00FC,
    kContinue = 0x003C,
    kExtSst = 0x00FF,
    kIndex = 0x020B,
    kCalcMode = 0x000D,
    kCalcCount = 0x000C,
    kCalcRefMode = 0x000F,
    kCalcIter = 0x0011,
    kCalcDelta = 0x0010,
    kCalcSaveRecalc = 0x005F,
    kPrintRowCol = 0x002A,
    kPrintGrid = 0x002B,
    kGridSet = 0x0082,
    kGuts = 0x0080,
    kDefaultRowHeight = 0x0225,
    kWsBool = 0x0081,
    kHeader = 0x0014,
    kFooter = 0x0015,
    kHCenter = 0x0083,
    kVCenter = 0x0084,
    kSetup = 0x00A1,
    kDefColWidth = 0x0055,
    kDimensions = 0x0200,
    kRow = 0x0208,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kRk = 0x027E,
    kDbCell = 0x00D7,
    kWindow2 = 0x023E,
};

// Substream types of a BOF record.
enum SubstreamType : quint16 { kWorkbookGlobals = 0x0005, kWorksheet = 0x0010 };
// The data of a BOF record that opens a substream of this type (BIFF8, written on Windows).
QByteArray bofData(SubstreamType type);

// The most data one record holds; longer data continues in CONTINUE records.
constexpr int kMaxRecordData = 8224;
constexpr int kRecordHeaderSize = 4;

// Little-endian values appended to a byte array.
class Bytes
{
public:
    explicit Bytes(QByteArray &out) : m_out(out) {}
    Bytes &u8(quint8 v);
    Bytes &u16(quint16 v);
    Bytes &u32(quint32 v);
    Bytes &f64(double v);
    Bytes &raw(const QByteArray &bytes);
    Bytes &zeros(int count);

private:
    QByteArray &m_out;
};

void putU16(QByteArray &out, qsizetype at, quint16 v);
void putU32(QByteArray &out, qsizetype at, quint32 v);

// Appends one record: its identifier, the length of data, then data (at most kMaxRecordData bytes).
void appendRecord(QByteArray &out, quint16 id, const QByteArray &data = QByteArray());
QByteArray u16Data(quint16 v);

// A string with its length (two bytes, or one for the short form), its option byte and its characters:
// one byte each when every character fits, UTF-16 otherwise.
QByteArray unicodeString(const QString &text, bool shortLength);

// The workbook's table of distinct texts (SST); cells refer to a text by its index.
class SharedStrings
{
public:
    SharedStrings();

    // The index of text, added when new; every call counts as one cell's reference.
    quint32 add(const QString &text);

    // The SST record and its CONTINUE records.
    QByteArray records() const;
    // The EXTSST record that indexes the SST, for an SST that starts at stream position sstPos.
    QByteArray extSstRecord(quint32 sstPos) const;

private:
    void appendText(const QString &text, quint32 index);
    qsizetype recordDataSize() const;
    void startContinueRecord();

    QHash<QString, quint32> m_index;
    quint32 m_references = 0;
    QByteArray m_records;
    qsizetype m_recordStart = 0;
    // Every eighth text: where it starts in m_records, and its offset inside its own record.
    QVector<std::pair<quint32, quint16>> m_bucketStarts;
};

} // namespace Biff8
