/*
 * Turns the raw bytes of a text file into lines, working out the encoding from the bytes alone.
 * readLines() reads the file, decode() picks the encoding and lines() splits the result. decode()
 * looks for a byte order mark first, then scans for UTF-8, and that scan's two findings decide
 * between UTF-8, Windows-1250 and refusal. Errors carry a line number, counted by the same line
 * ends that lines() uses.
 */
#include "core/text_file.h"

#include "core/app_error.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

namespace TextFile {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");

// The line (counted from 1) that holds position pos of text, by the line ends lines() splits at.
template <typename Char>
qsizetype lineAt(const Char *text, qsizetype pos)
{
    qsizetype line = 1;
    for (qsizetype i = 0; i < pos; ++i)
        if (text[i] == Char('\n') || (text[i] == Char('\r') && text[i + 1] != Char('\n')))
            ++line;
    return line;
}

bool isContinuation(uchar b) { return (b & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence starting at p (at most available bytes), or 0 when none starts
// there. Overlong forms, surrogates and code points above U+10FFFF are not valid.
int sequenceLength(const uchar *p, qsizetype available)
{
    // The lead bytes C0 and C1 could start only overlong forms, and those from F5 up only code
    // points that are too large, so they fall through to 0, as does a stray continuation byte.
    const uchar b = p[0];
    if (b >= 0xC2 && b <= 0xDF)
        return available >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // The second byte's range narrows at the edges: E0 80 would begin an overlong form, and ED
        // A0 a surrogate (ED A0 80 is U+D800).
        const uchar low = b == 0xE0 ? 0xA0 : 0x80;
        const uchar high = b == 0xED ? 0x9F : 0xBF;
        return available >= 3 && p[1] >= low && p[1] <= high && isContinuation(p[2]) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        // F0 80 would begin an overlong form, and F4 90 would begin U+110000, past the last code
        // point.
        const uchar low = b == 0xF0 ? 0x90 : 0x80;
        const uchar high = b == 0xF4 ? 0x8F : 0xBF;
        return available >= 4 && p[1] >= low && p[1] <= high && isContinuation(p[2]) && isContinuation(p[3]) ? 4 : 0;
    }
    return 0;
}

struct Utf8Scan
{
    qsizetype firstBad = -1; // offset of the first byte that starts no valid sequence
    bool multiByte = false;  // a valid sequence of two or more bytes was seen
};

Utf8Scan scanUtf8(const QByteArray &bytes, qsizetype from)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    Utf8Scan scan;
    // The scan ends early once both facts are known, as nothing later can change them. For C3 A1
    // E1 it finds a two-byte letter at 0 and the first bad byte at 2.
    for (qsizetype i = from; i < size && (scan.firstBad < 0 || !scan.multiByte);) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int length = sequenceLength(p + i, size - i);
        if (length == 0) {
            if (scan.firstBad < 0)
                scan.firstBad = i;
            // Only one byte is skipped, so a valid sequence right after a bad byte is still seen.
            ++i;
        } else {
            scan.multiByte = true;
            i += length;
        }
    }
    return scan;
}

AppError badByte(const QByteArray &bytes, qsizetype offset, const QString &why)
{
    const qsizetype line = lineAt(bytes.constData(), offset);
    // The cast to uchar keeps E1 from printing as a negative number.
    return AppError(QStringLiteral("A(z) %1. sorban érvénytelen bájt áll (%2): %3 A fájl nem került beolvasásra; "
                                   "mentse el újra egységesen UTF-8 kódolással.")
                        .arg(line)
                        .arg(QStringLiteral("0x") + QString::number(uchar(bytes.at(offset)), 16).toUpper())
                        .arg(why));
}

QString decodeUtf16(const QByteArray &bytes, bool littleEndian)
{
    // The two bytes of the mark are left out, so the caller must have found it first.
    const qsizetype units = (bytes.size() - 2) / 2;
    QString text(units, Qt::Uninitialized);
    if (littleEndian)
        qFromLittleEndian<char16_t>(bytes.constData() + 2, units, text.data());
    else
        qFromBigEndian<char16_t>(bytes.constData() + 2, units, text.data());
    // An odd size leaves half a unit at the end. With 7 bytes there are 2 whole units, and
    // position 2, just past them, is reported without looking for lone surrogates.
    qsizetype bad = bytes.size() % 2 ? units : -1;
    for (qsizetype i = 0; i < units && bad < 0; ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < units && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            bad = i;
    }
    if (bad >= 0)
        throw AppError(QStringLiteral("A fájl UTF-16 kódolású, de a(z) %1. sorában csonka karakter áll. A fájl nem "
                                      "került beolvasásra; mentse el újra.")
                           .arg(lineAt(text.constData(), bad)));
    return text;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    // This goes first because FF and FE never occur in UTF-8 and would count as bad bytes below.
    if (bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom))
        return decodeUtf16(bytes, bytes.startsWith(kUtf16LeBom));
    const bool bom = bytes.startsWith(kUtf8Bom);
    const qsizetype start = bom ? kUtf8Bom.size() : 0;
    const Utf8Scan scan = scanUtf8(bytes, start);
    // Plain ASCII and an empty file also end here.
    if (scan.firstBad < 0)
        return QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
    if (bom)
        throw badByte(bytes, scan.firstBad,
                      QStringLiteral("a fájl az elején UTF-8 kódolásúnak jelöli magát, de ez a "
                                     "bájt nem UTF-8 karakter."));
    if (scan.multiByte)
        throw badByte(bytes, scan.firstBad,
                      QStringLiteral("a fájlban UTF-8 kódolású ékezetes betűk is vannak, de ez a "
                                     "bájt nem UTF-8 karakter, így a fájl kódolása nem egységes."));
    // Reached only with bad bytes and no multi-byte sequence. Where Qt has no converter of this
    // name, Latin-1 maps each byte to one character.
    QStringDecoder windows1250("windows-1250");
    return windows1250.isValid() ? windows1250(bytes) : QString::fromLatin1(bytes);
}

QStringList lines(const QString &text)
{
    QStringList out;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            continue;
        out << text.mid(start, i - start);
        // Without this skip, CR LF would give an extra empty line. "a\r\n\nb\n" gives "a", "" and
        // "b".
        if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        out << text.mid(start);
    return out;
}

QStringList readLines(const QString &path)
{
    // Opened without QIODevice::Text, since translating line ends would alter the bytes decode()
    // judges.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("A fájl nem olvasható: %1").arg(QDir::toNativeSeparators(path)),
                       file.errorString());
    // decode() knows the line but not the file, so its message is wrapped with the path here.
    try {
        return lines(decode(file.readAll()));
    } catch (const AppError &e) {
        throw AppError(
            QStringLiteral("A fájl nem olvasható be: %1\n%2").arg(QDir::toNativeSeparators(path), e.message()));
    }
}

// An absolute fileName comes back unchanged.
QString itemListPath(const QString &fileName) { return QDir::current().filePath(fileName); }

} // namespace TextFile
