/*
 * Writes an OLE compound file that holds a root storage and one stream, the stream's bytes being
 * the given parts joined in order. write() first works out how many sectors each area takes and
 * where it starts, then builds the allocation tables, header and directory in memory from those
 * numbers, and last writes everything front to back. The order of the writes must therefore match
 * the computed sector numbers. The result is an empty string on success and the reason otherwise.
 */
#include "export/compound_file.h"

#include <QSaveFile>
#include <QtEndian>

namespace {

constexpr quint32 kSectorBytes = 512;
constexpr quint32 kMiniSectorBytes = 64;
constexpr quint32 kMiniStreamCutoff = 4096;
constexpr quint32 kEntriesPerSector = kSectorBytes / 4;
constexpr quint32 kHeaderFatEntries = 109;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kDifatSector = 0xFFFFFFFC;
constexpr quint32 kNoEntry = 0xFFFFFFFF;

// Rounds up: 0 bytes take 0 units, 65 bytes take two units of 64. The sum is done in 64 bits so
// that sizes near 4 GB do not wrap.
quint32 sectorsFor(quint64 bytes, quint32 unit) { return quint32((bytes + unit - 1) / unit); }

void u16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void u32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Sizes here are absolute positions in out, which must not be longer than that already.
void padTo(QByteArray &out, qsizetype size) { out.append(size - out.size(), '\0'); }

// One 128-byte directory entry; an empty `name` makes an unused one.
struct Entry
{
    QString name;
    quint8 type = 0; // 1 storage, 2 stream, 5 root storage
    quint32 child = kNoEntry;
    QByteArray classId;
    quint32 start = kEndOfChain;
    quint32 size = 0;
};

// The fields have fixed places, so name may have at most 31 UTF-16 units (64 bytes with its
// terminator) and classId must be empty or exactly 16 bytes.
QByteArray entryBytes(const Entry &e)
{
    QByteArray out;
    for (const QChar c : e.name)
        u16(out, c.unicode());
    padTo(out, 64);
    // The length is in bytes and includes the terminating zero: "Root Entry" has 10 characters and
    // gives 22.
    u16(out, e.name.isEmpty() ? 0 : quint16((e.name.size() + 1) * 2));
    out.append(char(e.type));
    out.append(char(e.name.isEmpty() ? 0 : 1)); // black: a tree of one node
    u32(out, kNoEntry);                         // left sibling
    u32(out, kNoEntry);                         // right sibling
    u32(out, e.child);
    out.append(e.classId.isEmpty() ? QByteArray(16, '\0') : e.classId);
    padTo(out, 116); // state bits, creation and modification times: none
    u32(out, e.name.isEmpty() ? 0 : e.start);
    u32(out, e.size);
    u32(out, 0); // high half of the size
    return out;
}

// The sector numbers start, start + 1, ... as one chain in an allocation table.
void chain(QList<quint32> &table, quint32 start, quint32 count)
{
    // Each entry names the next sector and the last one ends the chain: start 0 and count 3 give
    // 1, 2, end. A count of 0 changes nothing.
    for (quint32 i = 0; i < count; ++i)
        table[qsizetype(start + i)] = i + 1 < count ? start + i + 1 : kEndOfChain;
}

QByteArray tableBytes(const QList<quint32> &table)
{
    QByteArray out;
    for (const quint32 v : table)
        u32(out, v);
    return out;
}

} // namespace

namespace CompoundFile {

QString write(const QString &fileName, const QByteArray &classId, const QString &streamName,
              const QList<const QByteArray *> &parts)
{
    quint64 streamBytes = 0;
    for (const QByteArray *part : parts)
        streamBytes += quint64(part->size());
    // Checked on the 64-bit sum, because the size is later stored in 32 bits.
    if (streamBytes > 0xFFFFFFFFu)
        return QStringLiteral("the stream is larger than 4 GB");

    // Sectors in file order: the stream (or the mini stream holding it), the mini allocation table, the
    // directory, the allocation table, and the sectors listing allocation-table sectors past the header's 109.
    const bool mini = streamBytes < kMiniStreamCutoff;
    // A stream of 100 bytes takes 2 mini sectors, or 128 bytes, which fit in sector 0; the mini
    // allocation table is then sector 1, the directory sector 2 and the allocation table sector 3.
    // From 4096 bytes on the stream lies in ordinary sectors and both mini counts are 0.
    const quint32 miniSectors = mini ? sectorsFor(streamBytes, kMiniSectorBytes) : 0;
    const quint32 streamSectors = mini ? sectorsFor(quint64(miniSectors) * kMiniSectorBytes, kSectorBytes)
                                       : sectorsFor(streamBytes, kSectorBytes);
    const quint32 miniFatSectors = sectorsFor(quint64(miniSectors) * 4, kSectorBytes);
    const quint32 miniFatStart = streamSectors;
    const quint32 directoryStart = miniFatStart + miniFatSectors;
    const quint32 contentSectors = directoryStart + 1;
    quint32 fatSectors = 1, difatSectors = 0;
    // The allocation table must also cover its own sectors and the ones that list them, so its
    // size is raised until it fits. 127 content sectors need one table sector (128 entries); 128
    // need two.
    for (;;) {
        difatSectors = fatSectors > kHeaderFatEntries
                           ? sectorsFor(quint64(fatSectors - kHeaderFatEntries) * 4, kSectorBytes - 4)
                           : 0;
        if (quint64(fatSectors) * kEntriesPerSector >= quint64(contentSectors) + fatSectors + difatSectors)
            break;
        ++fatSectors;
    }
    const quint32 fatStart = contentSectors;
    const quint32 difatStart = fatStart + fatSectors;

    QList<quint32> fat(qsizetype(fatSectors) * kEntriesPerSector, kFreeSector);
    chain(fat, 0, streamSectors);
    chain(fat, miniFatStart, miniFatSectors);
    chain(fat, directoryStart, 1);
    // These sectors are marked by kind instead of chained; they are found through the list in the
    // header and its continuation sectors.
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[qsizetype(fatStart + i)] = kFatSector;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[qsizetype(difatStart + i)] = kDifatSector;

    QList<quint32> miniFat(qsizetype(miniFatSectors) * kEntriesPerSector, kFreeSector);
    chain(miniFat, 0, miniSectors);

    // The allocation table's own sectors: the first 109 in the header, the rest 127 to a sector, each
    // sector ending with the number of the next.
    QList<quint32> fatList;
    for (quint32 i = 0; i < fatSectors; ++i)
        fatList.append(fatStart + i);
    QList<quint32> headerFat = fatList.mid(0, kHeaderFatEntries);
    headerFat.resize(kHeaderFatEntries, kFreeSector);
    QList<quint32> difat;
    for (quint32 s = 0; s < difatSectors; ++s) {
        QList<quint32> sector = fatList.mid(kHeaderFatEntries + s * (kEntriesPerSector - 1), kEntriesPerSector - 1);
        sector.resize(kEntriesPerSector - 1, kFreeSector);
        sector.append(s + 1 < difatSectors ? difatStart + s + 1 : kEndOfChain);
        difat.append(sector);
    }

    QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(16, '\0'); // header class id
    u16(header, 0x003E);     // minor version
    u16(header, 0x0003);     // major version 3: 512-byte sectors
    u16(header, 0xFFFE);     // little-endian
    u16(header, 9);          // sector size 2^9
    u16(header, 6);          // mini sector size 2^6
    header.append(6, '\0');
    u32(header, 0); // directory sectors: not counted in version 3
    u32(header, fatSectors);
    u32(header, directoryStart);
    u32(header, 0); // transactions: none
    u32(header, kMiniStreamCutoff);
    u32(header, miniFatSectors ? miniFatStart : kEndOfChain);
    u32(header, miniFatSectors);
    u32(header, difatSectors ? difatStart : kEndOfChain);
    u32(header, difatSectors);
    // 76 bytes precede this list and its 109 entries take 436, so the header fills exactly 512
    // bytes and sector 0 starts right after it.
    header.append(tableBytes(headerFat));

    // The child number 1 is the stream's position in the directory, so the stream entry must
    // directly follow the root entry.
    Entry root{QStringLiteral("Root Entry"), 5, 1, classId};
    Entry stream{streamName, 2};
    stream.size = quint32(streamBytes);
    // For a small stream the root entry owns the ordinary sectors that hold the mini stream, and
    // the stream's start is a mini sector number; the two zeros count in different tables. An
    // empty stream has no sectors, so both entries keep the end-of-chain start.
    if (mini && miniSectors) {
        root.start = 0;
        root.size = miniSectors * kMiniSectorBytes;
        stream.start = 0;
    } else if (!mini) {
        stream.start = 0;
    }
    QByteArray directory = entryBytes(root) + entryBytes(stream);
    // Unused entries fill the sector to four entries of 128 bytes.
    while (directory.size() < qsizetype(kSectorBytes))
        directory.append(entryBytes(Entry{}));

    // QSaveFile puts the new file in place at commit(), so a failed write leaves an existing file
    // as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool ok = file.write(header) == header.size();
    // After the first failure ok stays false and nothing more is written, so errorString() still
    // tells of that failure.
    for (const QByteArray *part : parts)
        ok = ok && file.write(*part) == part->size();
    // Fills the last sector after the stream, including the rest of its last mini sector: 100
    // bytes are followed by 412 zeros.
    const QByteArray padding(qsizetype(quint64(streamSectors) * kSectorBytes - streamBytes), '\0');
    // Same order as the sector numbers above. A table without sectors is an empty block, which
    // writes 0 bytes and passes the check.
    for (const QByteArray &block : {padding, tableBytes(miniFat), directory, tableBytes(fat), tableBytes(difat)})
        ok = ok && file.write(block) == block.size();
    if (!ok) {
        // Read before cancelWriting(), which can replace the error text with its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}

} // namespace CompoundFile
