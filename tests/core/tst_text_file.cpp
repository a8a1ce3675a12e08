// Text files from other programs: which encoding their bytes are read in, which files are refused and on
// which line, and where their lines end.
#include "core/app_error.h"
#include "core/text_file.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Encodes a text one byte per letter, ő as 0xF5 and Ő as 0xD5, the byte values the refusal rows
// look for in the messages.
QByteArray windows1250(const QString &text)
{
    // The codec is asked for by name because Qt's own list of encodings holds only the Unicode
    // ones, Latin-1 and the system's.
    QStringEncoder encoder("windows-1250");
    return encoder(text);
}

QByteArray utf16(const QString &text, bool littleEndian)
{
    // An encoder with a stated byte order writes no mark unless asked, and the mark is what the
    // rows named "with BOM" are about.
    QStringEncoder encoder(littleEndian ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                           QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

} // namespace

// Each table of bytes goes through TextFile::decode(), and the accepted ones on through
// TextFile::lines(). The last test takes the same refusal through readLines() and a file on disk.
class TestTextFile : public QObject
{
    Q_OBJECT
private slots:
    void readsEveryEncodingAndLineEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // ő and ű are missing from Latin-1, so a reader that fell back to it would show here. The
        // closing line end adds no third, empty line.
        const QString accented = QStringLiteral("Győr;Ödön\r\nŐsi Űrhajó;á\r\n");
        const QStringList accentedLines{QStringLiteral("Győr;Ödön"), QStringLiteral("Ősi Űrhajó;á")};
        QTest::newRow("ASCII, LF") << QByteArray("a;b\nc;d\n") << QStringList{"a;b", "c;d"};
        QTest::newRow("UTF-8") << accented.toUtf8() << accentedLines;
        // The expected first line starts with "G": the mark must not stay in the text.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + accented.toUtf8() << accentedLines;
        QTest::newRow("Windows-1250") << windows1250(accented) << accentedLines;
        QTest::newRow("UTF-16 LE with BOM") << utf16(accented, true) << accentedLines;
        QTest::newRow("UTF-16 BE with BOM") << utf16(accented, false) << accentedLines;
        // The pig is U+1F416, stored as the surrogate pair D83D DC16, and the two halves must come
        // back as one character.
        QTest::newRow("UTF-16 beyond the BMP")
            << utf16(QStringLiteral("Malac 🐖\n"), true) << QStringList{QStringLiteral("Malac 🐖")};
        QTest::newRow("CR only, UTF-8") << QStringLiteral("Győr\rSzőreg\rPécs").toUtf8()
                                        << QStringList{QStringLiteral("Győr"), QStringLiteral("Szőreg"),
                                                       QStringLiteral("Pécs")};
        QTest::newRow("CR only, Windows-1250") << windows1250(QStringLiteral("Győr\rSzőreg\r"))
                                               << QStringList{QStringLiteral("Győr"), QStringLiteral("Szőreg")};
        QTest::newRow("every line end at once") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
        // CR LF counts as one line end, while CR CR and LF LF each enclose an empty line. The
        // file's last line end opens no further line.
        QTest::newRow("empty lines inside stay")
            << QByteArray("a\r\rb\n\nc\r\n\r\n") << QStringList{"a", "", "b", "", "c", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }
    void readsEveryEncodingAndLineEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::lines(TextFile::decode(bytes)), lines);
    }

    // A file that is neither one encoding nor the other is refused, naming the line of its first bad byte
    // as the lines are counted for the user.
    void refusesWhatNoEncodingReadsWhole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QByteArray utf8 = QStringLiteral("101;Győr\n102;Pécs\n").toUtf8();
        QTest::newRow("UTF-8 and one Windows-1250 letter")
            << utf8 + windows1250(QStringLiteral("103;Szőreg\n")) + QByteArray("104;Baja\n")
            << "A(z) 3. sorban érvénytelen bájt áll (0xF5): a fájlban UTF-8 kódolású ékezetes betűk is vannak";
        // 0xD5 could start a two-byte UTF-8 letter, but the "s" after it cannot continue one. The
        // UTF-8 letters that rule out Windows-1250 come only later.
        QTest::newRow("the bad byte before the first UTF-8 letter")
            << windows1250(QStringLiteral("Ős\r\n")) + utf8 << "A(z) 1. sorban érvénytelen bájt áll (0xD5)";
        QTest::newRow("CR only lines") << QStringLiteral("Győr\rPécs\r").toUtf8() + QByteArray("Sz\xF5reg\r")
                                       << "A(z) 3. sorban";
        // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 does not allow.
        QTest::newRow("an encoded surrogate is no UTF-8")
            << QByteArray("Gy\xC5\x91r\n\xED\xA0\x80\n") << "A(z) 2. sorban érvénytelen bájt áll (0xED)";
        // C0 AF spells "/" in two bytes where one is enough.
        QTest::newRow("an overlong form is no UTF-8")
            << QByteArray("Gy\xC5\x91r\nx\ny\xC0\xAF\n") << "A(z) 3. sorban érvénytelen bájt áll (0xC0)";
        QTest::newRow("UTF-8 BOM, then a Windows-1250 letter")
            << QByteArray("\xEF\xBB\xBF") + windows1250(QStringLiteral("Baja\r\nSzőreg\r\n"))
            << "A(z) 2. sorban érvénytelen bájt áll (0xF5): a fájl az elején UTF-8 kódolásúnak jelöli magát";
        // D83D is followed by "c", not by its second half. The literal is split because "c" is a
        // hex digit and would join the escape before it; the length 4 keeps the closing zero byte.
        QTest::newRow("UTF-16, a lone surrogate") << utf16(QStringLiteral("a\nb\n"), true) + QByteArray("\x3D\xD8"
                                                                                                        "c\0",
                                                                                                        4)
                                                  << "A fájl UTF-16 kódolású, de a(z) 3. sorában csonka karakter áll.";
        QTest::newRow("UTF-16, an odd byte at the end")
            << utf16(QStringLiteral("a\r\nb"), false) + QByteArray("\0", 1)
            << "A fájl UTF-16 kódolású, de a(z) 2. sorában csonka karakter áll.";
    }
    void refusesWhatNoEncodingReadsWhole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // QFAIL returns from the test, so a decode that succeeds cannot pass unnoticed. The rows
        // give only the beginning of the message.
        try {
            TextFile::decode(bytes);
            QFAIL("decoded");
        } catch (const AppError &e) {
            QVERIFY2(e.message().startsWith(expected), qPrintable(e.message()));
        }
    }

    // A file read for a form names itself in the refusal, so the user knows which file to save again.
    void readLinesNamesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("integrator.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Győri Kft.\n").toUtf8() + windows1250(QStringLiteral("Pápai Kft.\n")));
        file.close();
        try {
            TextFile::readLines(path);
            QFAIL("read");
        } catch (const AppError &e) {
            // The path has the message's first line to itself; the reason with the line number
            // follows below it.
            QCOMPARE(e.message().section(QLatin1Char('\n'), 0, 0),
                     QStringLiteral("A fájl nem olvasható be: ") + QDir::toNativeSeparators(path));
            QVERIFY2(e.message().contains(QStringLiteral("A(z) 2. sorban")), qPrintable(e.message()));
        }
    }
};

QTEST_MAIN(TestTextFile)
#include "tst_text_file.moc"
