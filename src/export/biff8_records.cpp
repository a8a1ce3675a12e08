/*
 * Builds the byte-level pieces of a BIFF8 stream: little-endian values, records, strings and the
 * shared string table. Bytes appends to an array it refers to, and the record functions build on
 * it. SharedStrings writes each new text into m_records at once, splitting it over CONTINUE
 * records as needed; records() then fills in the lengths and counts that were still open.
 * extSstRecord() uses the text positions noted on the way, so both are called after the last
 * add().
 */
#include "export/biff8_records.h"

#include <QtEndian>

#include <cstring>

namespace Biff8 {

Bytes &Bytes::u8(quint8 v)
{
    m_out.append(char(v));
    return *this;
}

Bytes &Bytes::u16(quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    m_out.append(reinterpret_cast<const char *>(&le), 2);
    return *this;
}

Bytes &Bytes::u32(quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    m_out.append(reinterpret_cast<const char *>(&le), 4);
    return *this;
}

Bytes &Bytes::f64(double v)
{
    // The bit pattern is copied into an integer so that its bytes can be put in little-endian
    // order like the other values.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits = qToLittleEndian(bits);
    m_out.append(reinterpret_cast<const char *>(&bits), 8);
    return *this;
}

Bytes &Bytes::raw(const QByteArray &bytes)
{
    m_out.append(bytes);
    return *this;
}

Bytes &Bytes::zeros(int count)
{
    m_out.append(count, '\0');
    return *this;
}

// The fields add up to 16 bytes, a length Sheet::size() counts on when it works out stream
// positions.
QByteArray bofData(SubstreamType type)
{
    QByteArray d;
    Bytes(d).u16(0x0600).u16(type).u16(0x0DBB).u16(0x07CC).u32(0x00000009).u32(0x00000006);
    return d;
}

// Overwrites bytes that are already there; the array does not grow, so at + 2 must lie within out.
void putU16(QByteArray &out, qsizetype at, quint16 v) { qToLittleEndian(v, out.data() + at); }

void putU32(QByteArray &out, qsizetype at, quint32 v) { qToLittleEndian(v, out.data() + at); }

void appendRecord(QByteArray &out, quint16 id, const QByteArray &data)
{
    Q_ASSERT(data.size() <= kMaxRecordData);
    Bytes(out).u16(id).u16(quint16(data.size())).raw(data);
}

QByteArray u16Data(quint16 v)
{
    QByteArray d;
    Bytes(d).u16(v);
    return d;
}

namespace {

// One character above U+00FF makes the whole text wide: "é" (U+00E9) fits, "ő" (U+0151) does not.
// An empty text fits.
bool fitsOneByte(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

void appendCharacters(QByteArray &out, const QString &text, qsizetype from, qsizetype count, bool wide)
{
    if (!wide) {
        out.append(QStringView(text).mid(from, count).toLatin1());
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + 2 * count);
    qToLittleEndian<quint16>(text.utf16() + from, count, out.data() + at);
}

} // namespace

// The length counts UTF-16 units, not bytes, and is cut to its field, so text may have at most 255
// units in the short form and 65535 otherwise. "ő" in the short form gives 01 01 51 01.
QByteArray unicodeString(const QString &text, bool shortLength)
{
    QByteArray out;
    Bytes b(out);
    if (shortLength)
        b.u8(quint8(text.size()));
    else
        b.u16(quint16(text.size()));
    const bool wide = !fitsOneByte(text);
    b.u8(wide ? 1 : 0);
    appendCharacters(out, text, 0, text.size(), wide);
    return out;
}

SharedStrings::SharedStrings()
{
    // SST: the record header, then the count of references and the count of distinct texts (both
    // filled in by records()).
    Bytes(m_records).u16(kSst).u16(0).u32(0).u32(0);
}

quint32 SharedStrings::add(const QString &text)
{
    ++m_references;
    const auto found = m_index.constFind(text);
    if (found != m_index.constEnd())
        return found.value();
    // The size before the insert is the next free index, so indexes run 0, 1, 2 in the order the
    // texts are appended to m_records.
    const quint32 index = quint32(m_index.size());
    m_index.insert(text, index);
    appendText(text, index);
    return index;
}

qsizetype SharedStrings::recordDataSize() const { return m_records.size() - m_recordStart - kRecordHeaderSize; }

void SharedStrings::startContinueRecord()
{
    // The length must be written before m_recordStart moves, as recordDataSize() measures from it.
    // The new record's length stays 0 until it is closed in turn.
    putU16(m_records, m_recordStart + 2, quint16(recordDataSize()));
    m_recordStart = m_records.size();
    Bytes(m_records).u16(kContinue).u16(0);
}

// A text's length and option byte stay in one record; its characters may run on into CONTINUE
// records, each of which then starts with the option byte again.
void SharedStrings::appendText(const QString &text, quint32 index)
{
    const bool wide = !fitsOneByte(text);
    const int charSize = wide ? 2 : 1;
    const qsizetype length = text.size();
    // Keeps the three leading bytes and the first character together. With 8220 bytes used, 4 are
    // left: enough for a one-byte text, while a wide one needs 5 and starts a new record.
    if (kMaxRecordData - recordDataSize() < 3 + (length > 0 ? charSize : 0))
        startContinueRecord();
    // Noted after a possible record change, so it points at the text itself. The offset counts the
    // record header: the first text is at 12, after 4 header bytes and two counts.
    if (index % 8 == 0)
        m_bucketStarts.append({quint32(m_records.size()), quint16(m_records.size() - m_recordStart)});
    Bytes(m_records).u16(quint16(length)).u8(wide ? 1 : 0);
    qsizetype done = 0;
    while (done < length) {
        qsizetype room = kMaxRecordData - recordDataSize();
        if (room < charSize) {
            startContinueRecord();
            Bytes(m_records).u8(wide ? 1 : 0);
            room = kMaxRecordData - 1;
        }
        // Whole characters only: after the option byte 8223 bytes remain, which hold 4111 wide
        // characters, and the odd byte stays unused.
        const qsizetype count = std::min(length - done, room / charSize);
        appendCharacters(m_records, text, done, count, wide);
        done += count;
    }
}

QByteArray SharedStrings::records() const
{
    // Works on a copy, so m_records stays open for further texts. Just the last record still lacks
    // its length; earlier ones got theirs in startContinueRecord().
    QByteArray out = m_records;
    putU16(out, m_recordStart + 2, quint16(recordDataSize()));
    putU32(out, kRecordHeaderSize, m_references);
    putU32(out, kRecordHeaderSize + 4, quint32(m_index.size()));
    return out;
}

QByteArray SharedStrings::extSstRecord(quint32 sstPos) const
{
    // At most 128 buckets, each a multiple of eight texts.
    const qsizetype unique = m_index.size();
    // 1024 texts give 8 per bucket and 128 buckets; 1025 give 16 per bucket and 65 buckets.
    const int perBucket = 8 * std::max<int>(1, int((unique + 1023) / 1024));
    QByteArray data;
    Bytes b(data);
    b.u16(quint16(perBucket));
    for (qsizetype first = 0; first < unique; first += perBucket) {
        // Positions are stored for every eighth text, hence first / 8; it hits one exactly because
        // perBucket is a multiple of eight.
        const auto &[offset, inRecord] = m_bucketStarts.at(first / 8);
        b.u32(sstPos + offset).u16(inRecord).u16(0);
    }
    QByteArray out;
    appendRecord(out, kExtSst, data);
    return out;
}

} // namespace Biff8
