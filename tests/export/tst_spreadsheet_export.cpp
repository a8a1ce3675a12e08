// Spreadsheet export against the real database, read back with xlrd and openpyxl: result shapes, sheets
// of 65,536 rows, cut texts, numbers that must stay text, and failures that leave nothing behind.
#include "core/app_error.h"
#include "core/sql.h"
#include "export/spreadsheet_export.h"
#include "forms/text_table_model.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using SpreadsheetExport::Format;

// The test tables carry Format inside a QVariant, which needs the type registered; the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(SpreadsheetExport::Format)

namespace {

// Shared by the tests whose only variable is the format; they fetch it under the column name
// "format".
void bothFormats()
{
    QTest::addColumn<Format>("format");
    QTest::newRow("xls") << Format::Xls;
    QTest::newRow("xlsx") << Format::Xlsx;
}

QString suffix(Format format) { return format == Format::Xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx"); }

// Adds one delivery with a fixed hour of 7. The weight comes as text, so its decimals reach the
// statement as written, without a detour through a double.
void addDelivery(const QString &datum, const QString &tenyeszet, const QString &cim, int db, const QString &kg,
                 const QString &megye)
{
    Sql q(QStringLiteral("INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, db, kg, megye) "
                         "VALUES (:pdatum, 7, :ptenyeszet, :pcim, :pdb, :pkg, :pmegye)"));
    q.bind(QStringLiteral("pdatum"), datum).bind(QStringLiteral("ptenyeszet"), tenyeszet);
    q.bind(QStringLiteral("pcim"), cim).bind(QStringLiteral("pdb"), QString::number(db));
    q.bind(QStringLiteral("pmegye"), megye).bind(QStringLiteral("pkg"), kg);
    q.exec();
}

// A statement of n rows: the row number, a text that names it and a fixed date text.
QString rowsStatement(int n)
{
    // The recursion starts at 1 and adds a row while n is below the limit: 3 gives the rows 1, 2,
    // 3. The first row is there in any case, so the function cannot make an empty result.
    return QStringLiteral("WITH RECURSIVE seq (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1) "
                          "SELECT n AS sorszam, CONCAT('sor ', n) AS szoveg, '2024-03-05' AS datum FROM seq")
        .arg(n);
}

} // namespace

// The tests share one database, filled in initTestCase(), and one temporary folder that goes away
// with the test object. Each export is written through SpreadsheetExport::write(), from an open
// statement or from a loaded grid, then read back by readSpreadsheet() and compared with rows that
// include the header. Texts and numbers are told apart in that comparison, since the expected rows
// are JSON values.
class TestSpreadsheetExport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString target(const QString &name) { return dir.filePath(name); }

    // Exports a statement's rows straight from the query and returns the summary. An AppError
    // passes through to the caller, which the failure tests rely on.
    SpreadsheetExport::Summary exportStatement(const QString &statement, const QString &fileName, Format format)
    {
        Sql q(statement);
        q.exec();
        QueryRows rows(q);
        // No progress function is given, so nothing can ask for a stop and an empty result would
        // be an error. QVERIFY cannot be used here because it returns without a value.
        const std::optional<SpreadsheetExport::Summary> summary = SpreadsheetExport::write(rows, fileName, format);
        if (!summary)
            qFatal("export stopped without being asked to");
        return *summary;
    }

    // A failed QCOMPARE returns only from this helper: the test is marked as failed, but the
    // caller goes on with its next line.
    void verifyWellFormed(const ReadBack &book)
    {
        QCOMPARE(book.warnings, QString());
        QCOMPARE(book.structure, QStringList());
    }

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("spreadsheet_export"));
        // rowsStatement(70000) recurses once per row, so the limit has to lie above 70,000. The
        // setting belongs to the session, so it holds only on this connection.
        TestDatabase::exec(QStringLiteral("SET SESSION max_recursive_iterations = 100000"));
        addDelivery(QStringLiteral("2024-03-05"), QStringLiteral("Kovács Ödön"), QStringLiteral("Győr"), 12,
                    QStringLiteral("1234.50"), QStringLiteral("Győr-Moson-Sopron"));
        addDelivery(QStringLiteral("2024-03-06"), QStringLiteral("Űrhajó Kft. \"Ő\""), QStringLiteral("Bácsalmás"), 30,
                    QStringLiteral("2800.05"), QStringLiteral("Bács-Kiskun"));
        addDelivery(QStringLiteral("2024-03-07"), QStringLiteral("Szűcs Éva"), QStringLiteral("Baja"), 8,
                    QStringLiteral("0.00"), QStringLiteral("Bács-Kiskun"));
        // addDelivery() binds a text for every weight, so the NULL weight is set afterwards.
        TestDatabase::exec(QStringLiteral("UPDATE beszallitasok SET kg = NULL WHERE tenyeszet = 'Szűcs Éva'"));
    }

    void shapes_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<bool>("fromGrid");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QJsonArray>("expected");

        // No delivery has a negative count, so the result has columns but no rows, and the export
        // must still write the header.
        const QString empty = QStringLiteral("SELECT datum, tenyeszet, db FROM beszallitasok WHERE db < 0");
        const QJsonArray emptyRows{QJsonArray{"datum", "tenyeszet", "db"}};
        // Texts keep their accents and quotes, dates stay "yyyy-MM-dd" texts, counts and weights are
        // numbers, a NULL weight leaves the cell empty.
        const QString deliveries =
            QStringLiteral("SELECT datum, tenyeszet, cim, db, kg, megye FROM beszallitasok ORDER BY ID");
        // The weight 1234.50 is expected as the number 1234.5, and QJsonValue() is the null that
        // an empty cell reads back as.
        const QJsonArray deliveryRows{
            QJsonArray{"datum", "tenyeszet", "cim", "db", "kg", "megye"},
            QJsonArray{"2024-03-05", "Kovács Ödön", "Győr", 12, 1234.5, "Győr-Moson-Sopron"},
            QJsonArray{"2024-03-06", "Űrhajó Kft. \"Ő\"", "Bácsalmás", 30, 2800.05, "Bács-Kiskun"},
            QJsonArray{"2024-03-07", "Szűcs Éva", "Baja", 8, QJsonValue(), "Bács-Kiskun"}};
        // The header holds the statement's own column names; sums are numbers.
        const QString sums =
            QStringLiteral("SELECT megye, SUM(db), SUM(kg) FROM beszallitasok GROUP BY megye ORDER BY megye");
        // Bács-Kiskun has 30 + 8 = 38 animals, but its weight is 2800.05 alone, because SUM skips
        // the NULL of the third delivery.
        const QJsonArray sumRows{QJsonArray{"megye", "SUM(db)", "SUM(kg)"}, QJsonArray{"Bács-Kiskun", 38, 2800.05},
                                 QJsonArray{"Győr-Moson-Sopron", 12, 1234.5}};
        // A number a number cell cannot hold exactly stays text; a floating-point value is a number
        // (libxlsxwriter writes 16 significant digits of it).
        const QString precision =
            QStringLiteral("SELECT CAST(12345678901234567 AS UNSIGNED) AS nagy, CAST(-42 AS SIGNED) AS negativ, "
                           "0.1e0 + 0.2e0 AS lebego, '007' AS kod");
        const QJsonArray precisionHeader{"nagy", "negativ", "lebego", "kod"};
        // 12345678901234567 is odd and above 2^53 (9007199254740992), from where on doubles hold
        // even numbers only. The sum 0.1 + 0.2 needs 17 digits, and XLS gives back all of them.
        const QJsonArray xlsPrecisionRows{precisionHeader,
                                          QJsonArray{"12345678901234567", -42, 0.30000000000000004, "007"}};
        // With 16 significant digits 0.30000000000000004 rounds to 0.3, so the two formats need
        // expected rows of their own.
        const QJsonArray xlsxPrecisionRows{precisionHeader, QJsonArray{"12345678901234567", -42, 0.3, "007"}};

        for (const Format format : {Format::Xls, Format::Xlsx}) {
            const char *f = format == Format::Xls ? "xls" : "xlsx";
            QTest::addRow("%s empty", f) << format << false << empty << emptyRows;
            QTest::addRow("%s empty grid", f) << format << true << empty << emptyRows;
            QTest::addRow("%s deliveries", f) << format << false << deliveries << deliveryRows;
            QTest::addRow("%s deliveries grid", f) << format << true << deliveries << deliveryRows;
            QTest::addRow("%s sums grid", f) << format << true << sums << sumRows;
            QTest::addRow("%s precision", f)
                << format << false << precision << (format == Format::Xls ? xlsPrecisionRows : xlsxPrecisionRows);
        }
    }

    void shapes()
    {
        QFETCH(Format, format);
        QFETCH(bool, fromGrid);
        QFETCH(QString, statement);
        QFETCH(QJsonArray, expected);

        // The file is named after the data row, so no row reads the file of another: "xls
        // deliveries grid" writes xls_deliveries_grid.xls.
        const QString file = target(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + suffix(format));
        Sql q(statement);
        q.exec();
        // Declared before rows, so the grid is destroyed after the ModelRows built on it.
        TextTableModel grid;
        std::unique_ptr<ExportRows> rows;
        // The grid way loads the whole result into the model before the export starts; the other
        // way exports from the statement itself. Both must give the same workbook.
        if (fromGrid) {
            grid.load(q);
            rows = std::make_unique<ModelRows>(grid);
        } else {
            rows = std::make_unique<QueryRows>(q);
        }
        const auto summary = SpreadsheetExport::write(*rows, file, format);
        QVERIFY(summary);
        // The summary counts data rows, while the expected array has the header as its first
        // element.
        QCOMPARE(summary->rows, qint64(expected.size() - 1));
        QCOMPARE(summary->sheets, 1);

        const ReadBack book = readSpreadsheet(file);
        verifyWellFormed(book);
        QCOMPARE(book.sheetNames, QStringList{QStringLiteral("Munka1")});
        QCOMPARE(book.sheets.value(0), expected);
    }

    void longResultsContinueOnFurtherSheets_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QList<int>>("dataRowsPerSheet");
        // An XLS sheet holds 65,536 rows and the header takes one, which leaves 65,535; the
        // remaining 70,000 - 65,535 = 4,465 go on the second sheet.
        QTest::newRow("xls") << Format::Xls << QList<int>{65535, 4465};
        // An XLSX sheet has room for 1,048,576 rows, so nothing is split.
        QTest::newRow("xlsx") << Format::Xlsx << QList<int>{70000};
    }

    void longResultsContinueOnFurtherSheets()
    {
        QFETCH(Format, format);
        QFETCH(QList<int>, dataRowsPerSheet);

        const QString file = target(QStringLiteral("hetvenezer") + suffix(format));
        const SpreadsheetExport::Summary summary = exportStatement(rowsStatement(70000), file, format);
        QCOMPARE(summary.rows, qint64(70000));
        QCOMPARE(summary.sheets, int(dataRowsPerSheet.size()));

        const ReadBack book = readSpreadsheet(file);
        verifyWellFormed(book);
        // Compared before the loop, which uses the sheet number as an index into both lists.
        QCOMPARE(book.sheets.size(), dataRowsPerSheet.size());
        const QJsonArray header = QJsonArray{"sorszam", "szoveg", "datum"};
        // Counts on across the sheets, so the second XLS sheet must begin with row 65,536 of the
        // statement.
        int next = 1;
        for (qsizetype s = 0; s < book.sheets.size(); ++s) {
            const QJsonArray rows = book.sheets.at(s);
            QCOMPARE(book.sheetNames.at(s), QStringLiteral("Munka%1").arg(s + 1));
            QCOMPARE(rows.size(), dataRowsPerSheet.at(s) + 1);
            QCOMPARE(rows.first().toArray(), header);
            // every row in order, none lost or repeated at the sheet boundary
            for (qsizetype r = 1; r < rows.size(); ++r, ++next) {
                const QJsonArray row = rows.at(r).toArray();
                // A plain comparison, so that the message with the row's content is built only for
                // a row that differs.
                if (row.at(0).toDouble() != next || row.at(1).toString() != QStringLiteral("sor %1").arg(next))
                    QFAIL(qPrintable(QStringLiteral("sheet %1 row %2 holds %3, expected row %4")
                                         .arg(s + 1)
                                         .arg(r)
                                         .arg(QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact)))
                                         .arg(next)));
            }
        }
        // The loop alone would accept missing rows at the end; 70,001 means that all 70,000 were
        // seen.
        QCOMPARE(next, 70001);
    }

    // Texts beyond a cell's 32,767 characters are cut and end in the cut mark; shorter ones, including
    // long texts that the XLS string table spreads over several records, arrive whole.
    void longTexts_data() { bothFormats(); }

    void longTexts()
    {
        QFETCH(Format, format);
        // The lengths are 20,000, 20,002, 17,000, 32,767 and 5 × 8,000 = 40,000 characters, so
        // only the last is over the limit. XLS can store Latin-1 texts in one byte per character,
        // but ő and ű need two; the third text changes from one kind to the other after 8,000
        // characters.
        const QString statement =
            QStringLiteral("SELECT REPEAT('ab', 10000) AS egybajtos, REPEAT('őű', 10001) AS ketbajtos, "
                           "CONCAT(REPEAT('x', 8000), REPEAT('ő', 9000)) AS vegyes, REPEAT('á', 32767) AS hatar, "
                           "REPEAT('Győr ', 8000) AS tulhosszu");
        const QString file = target(QStringLiteral("hosszu") + suffix(format));
        const SpreadsheetExport::Summary summary = exportStatement(statement, file, format);
        QCOMPARE(summary.cutTexts, qint64(1));

        const ReadBack book = readSpreadsheet(file);
        verifyWellFormed(book);
        const QJsonArray row = book.sheets.value(0).at(1).toArray();
        QCOMPARE(row.at(0).toString(), QStringLiteral("ab").repeated(10000));
        QCOMPARE(row.at(1).toString(), QStringLiteral("őű").repeated(10001));
        QCOMPARE(row.at(2).toString(), QStringLiteral("x").repeated(8000) + QStringLiteral("ő").repeated(9000));
        // Exactly at the limit, so it stays whole and has no cut mark.
        QCOMPARE(row.at(3).toString(), QStringLiteral("á").repeated(32767));
        const QString cut = row.at(4).toString();
        // The mark counts towards the limit: the cut text fills the cell exactly and does not run
        // over it by the mark's length.
        QCOMPARE(cut.size(), SpreadsheetExport::kMaxCellText);
        QVERIFY(cut.endsWith(SpreadsheetExport::kCutMark));
        // Without its mark the text must be an unchanged beginning of the original.
        QVERIFY(QStringLiteral("Győr ").repeated(8000).startsWith(cut.chopped(SpreadsheetExport::kCutMark.size())));
    }

    void numberValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("negative decimal") << "-3.25" << true << -3.25;
        QTest::newRow("decimal scale") << "1234.50" << true << 1234.5;
        QTest::newRow("15 digits") << "123456789012345" << true << 123456789012345.0;
        QTest::newRow("17 digits") << "12345678901234567" << false << 0.0;
        QTest::newRow("long decimal") << "1234567890.12345678" << false << 0.0;
        // The digit count alone does not decide. This text has 17 digits like 12345678901234567,
        // but the double nearest to it writes the same digits back; with one more digit, as in the
        // row above, that is no longer so.
        QTest::newRow("17 digits a double keeps") << "1234567890.1234567" << true << 1234567890.1234567;
        QTest::newRow("shortest double") << "0.30000000000000004" << true << 0.30000000000000004;
        QTest::newRow("exponent") << "1e+20" << true << 1e20;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("text") << "12a" << false << 0.0;
        QTest::newRow("infinity") << "inf" << false << 0.0;
        QTest::newRow("comma") << "12,5" << false << 0.0;
    }

    void numberValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        const std::optional<double> number = SpreadsheetExport::numberValue(text);
        QCOMPARE(number.has_value(), isNumber);
        // Refused texts have no value to compare, and reading the empty optional would be
        // undefined.
        if (isNumber)
            QCOMPARE(*number, value);
    }

    void tooManyColumnsForXls()
    {
        QStringList columns;
        // One column more than the 256 of an XLS sheet.
        for (int i = 1; i <= 257; ++i)
            columns << QStringLiteral("%1 AS c%1").arg(i);
        const QString statement = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "));
        const QString file = target(QStringLiteral("szeles.xls"));
        QVERIFY_THROWS_EXCEPTION(AppError, exportStatement(statement, file, Format::Xls));
        // The refusal must come without a file of the target's name being left.
        QVERIFY(!QFile::exists(file));
        exportStatement(statement, target(QStringLiteral("szeles.xlsx")), Format::Xlsx);
        // The same statement fits into XLSX; the data row is read, not the header, and has all 257
        // cells.
        QCOMPARE(readSpreadsheet(target(QStringLiteral("szeles.xlsx"))).sheets.value(0).at(1).toArray().size(), 257);
    }

    void replacesAnOlderFile()
    {
        const QString file = target(QStringLiteral("regi.xls"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("régi tartalom");
        // Closed first, so the old text is on disk and no open handle is in the way when the file
        // is replaced.
        old.close();
        exportStatement(rowsStatement(3), file, Format::Xls);
        // The header and three rows: nothing of the old text is left in the file.
        QCOMPARE(readSpreadsheet(file).sheets.value(0).size(), 4);
    }

    // A failed or stopped export leaves neither a partial file nor a temporary one, and an existing
    // file of the target's name stays as it was.
    void failuresLeaveNothingBehind_data() { bothFormats(); }

    void failuresLeaveNothingBehind()
    {
        QFETCH(Format, format);
        // A folder of its own, because the files of the other tests in the shared one would
        // disturb the listing at the end.
        QTemporaryDir folder;
        const QStringList before = QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

        // the target's folder does not exist
        const QString noFolder = folder.filePath(QStringLiteral("nincs/lista"));
        // The export does not create the missing "nincs" folder; it throws, and the last listing
        // would show the folder if it had been made.
        QVERIFY_THROWS_EXCEPTION(AppError, exportStatement(rowsStatement(3), noFolder, format));

        // the target's name is taken by a folder: the finished file cannot take its place
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("lista.xls")));
        const QString taken = folder.filePath(QStringLiteral("lista.xls"));
        // The folder is called lista.xls in the XLSX run too: the format comes from the argument,
        // not from the name.
        QVERIFY_THROWS_EXCEPTION(AppError, exportStatement(rowsStatement(3), taken, format));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("lista.xls"))).isDir());

        // stopped half way
        const QString stopped = folder.filePath(QStringLiteral("megallitott"));
        Sql q(rowsStatement(2000));
        q.exec();
        QueryRows rows(q);
        qint64 seen = 0;
        // The progress function stops the export by returning false, here at the first call that
        // reports 1,000 rows or more.
        const auto summary = SpreadsheetExport::write(rows, stopped, format, [&](qint64 written) {
            seen = written;
            return written < 1000;
        });
        // A stop on request is no error: it gives an empty result, not an exception.
        QVERIFY(!summary);
        // Below 2,000 shows that the stop came before the last row, so there was a half-written
        // file to remove.
        QVERIFY(seen >= 1000 && seen < 2000);

        // Hidden entries are listed as well, so a temporary file with a leading dot would be
        // found. Only the folder made above may have been added.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 before + QStringList{QStringLiteral("lista.xls")});
    }
};

// Runs with a QCoreApplication only, as the models and the export are used here without any
// widget. The class is defined in this .cpp, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
