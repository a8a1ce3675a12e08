// Templates rendered to PDF and read back as a person would read them: fields, variables and totals in
// their places and order, page breaks with repeated headings and page numbers, the empty list, accents,
// data printed as plain text, rows from a statement and from a grid.
#include "core/app_paths.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "printing/report_output.h"
#include "printing/reports.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/program_folder.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A report made of every kind of band, with fields and variables in known places.
const char *const BandsTemplate = R"lrf(<?xml version="1.0" encoding="UTF-8"?>
<report page="A5" margins="10 10 10 10" font="DejaVu Sans" size="9">
  <band type="page-header" height="7">
    <text x="0" y="0" w="128" h="6" align="right" size="8">Fejléc: [fejlec]</text>
  </band>
  <band type="title" height="10">
    <text x="0" y="0" w="128" h="8" size="13" bold="true">Vágás [bdatum]|[nincsilyen]|</text>
  </band>
  <band type="column-header" height="6">
    <text x="0" y="0" w="80" h="6" bold="true">Tenyésztő</text>
    <text x="80" y="0" w="40" h="6" bold="true" align="right">Súly</text>
    <line x1="0" y1="5.8" x2="128" y2="5.8"/>
  </band>
  <band type="master" height="6">
    <text x="0" y="0" w="80" h="6">[LINE]. [nev]</text>
    <text x="80" y="0" w="40" h="6" align="right">[suly]</text>
  </band>
  <band type="master-footer" height="8">
    <text x="0" y="1" w="128" h="6" bold="true">Összesen: [COUNT] tétel, [SUM(suly)] kg</text>
  </band>
  <band type="header2" height="8">
    <text x="0" y="1" w="128" h="6" bold="true">Kategóriák</text>
  </band>
  <band type="data2" height="6">
    <text x="5" y="0" w="100" h="6">[kategoria]: [db] db</text>
  </band>
  <band type="footer2" height="6">
    <text x="5" y="0" w="100" h="6">Mindösszesen: [SUM(db)] db</text>
  </band>
  <band type="summary" height="8">
    <text x="0" y="1" w="128" h="6">Vége.</text>
  </band>
  <band type="page-footer" height="6">
    <text x="0" y="0" w="128" h="6" align="center">[PAGE]/[PAGES]</text>
  </band>
</report>
)lrf";

// No bands are given, so the headings, the total line and the footer that the tests expect all
// come from the list element itself. Two columns carry total="sum", hence two numbers in the total
// line.
const char *const ListTemplate = R"lrf(<report>
  <list title="Napi vágás" subtitle="Nap: [nap]">
    <column field="sorszam" heading="Sorszám" width="25"/>
    <column field="nev" heading="Tenyésztő"/>
    <column field="db" heading="Darab" width="20" align="right" total="sum"/>
    <column field="suly" heading="Súly (kg)" width="30" align="right" total="sum"/>
  </list>
</report>
)lrf";

// The second text starts 20 mm into the band, which is 30 mm from the paper's edge with the 10 mm
// margin. The stretching test tells the columns apart by that position.
const char *const StretchTemplate = R"lrf(<report page="A5" margins="10 10 10 10">
  <band type="master" height="6" stretch="true">
    <text x="0" y="0" w="15" h="6">[sor]</text>
    <text x="20" y="0" w="40" h="6" wrap="true">[megj]</text>
  </band>
</report>
)lrf";

// Rows whose weights have two decimals and differ from each other: i = 1 gives 101, then 1, then
// the digit 5, so "101.15". Three rows add up to 101.15 + 102.25 + 103.35 = 306.75.
ReportRows people(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("Tenyésztő %1").arg(i), QStringLiteral("%1.%2").arg(100 + i).arg(i % 10) + "5"});
    return ReportRows({QStringLiteral("nev"), QStringLiteral("suly")}, rows);
}

// Rows for the list template. The number is padded to four digits, so i = 1 gives "S-0001", "Őz
// Ödön 1", "2", "1.25". The db cell runs from 1 to 7 and so stays a single digit, which the row
// pattern in pageBreaksRepeatHeadings() relies on.
ReportRows list(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({QStringLiteral("S-%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Őz Ödön %1").arg(i),
                     QString::number(i % 7 + 1), QStringLiteral("%1.25").arg(i)});
    return ReportRows({QStringLiteral("sorszam"), QStringLiteral("nev"), QStringLiteral("db"), QStringLiteral("suly")},
                      rows);
}

// The lines of a page's text that are not empty, each simplified.
} // namespace

// All tests share one program folder with three templates and one output path. Each test exports
// or prints to that path and reads the PDF back, so the checks are made on what reached the paper
// rather than on the document object.
class TestReportRender : public QObject
{
    Q_OBJECT

    ProgramFolder folder;
    QString pdf;

private slots:
    void initTestCase()
    {
        folder.addTemplate(QStringLiteral("savok.lrf"), BandsTemplate);
        folder.addTemplate(QStringLiteral("lista.lrf"), ListTemplate);
        folder.addTemplate(QStringLiteral("nyujtott.lrf"), StretchTemplate);
        pdf = folder.filePath(QStringLiteral("out.pdf"));
    }

    // Qt Test calls this after every test function and every data row. Without it a test whose
    // export wrote nothing could read the PDF of the one before and pass.
    void cleanup() { QFile::remove(pdf); }

    // Every band in its place and order; variables answered by the form, an unanswered one empty.
    void fieldsVariablesAndTotalsInOrder()
    {
        // Here the variables are a function asked by name instead of a fixed list. The template
        // also asks for nincsilyen, which gets nullopt and prints as nothing between the two bars:
        // "Vágás 2024-03-05||".
        const auto document =
            Reports::open(QStringLiteral("savok.lrf"), people(3), [](const QString &name) -> std::optional<QString> {
                if (name == QLatin1String("bdatum"))
                    return QStringLiteral("2024-03-05");
                if (name == QLatin1String("fejlec"))
                    return QStringLiteral("Veltamar");
                return std::nullopt;
            });
        // The second rows must be set before the PDF is written; they feed the header2, data2 and
        // footer2 bands. Each footer totals its own set: 306.75 from the people, 12 + 30 = 42 from
        // these.
        document->setSecondRows(ReportRows({QStringLiteral("kategoria"), QStringLiteral("db")},
                                           {{"I. osztály", "12"}, {"II. osztály", "30"}}));
        ReportOutput::writePdf(*document, pdf);

        QCOMPARE(PdfReader::pageCount(pdf), 1);
        QCOMPARE(PdfReader::lines(PdfReader::text(pdf)), (QStringList{
                                                             "Fejléc: Veltamar",
                                                             "Vágás 2024-03-05||",
                                                             "Tenyésztő Súly",
                                                             "1. Tenyésztő 1 101.15",
                                                             "2. Tenyésztő 2 102.25",
                                                             "3. Tenyésztő 3 103.35",
                                                             "Összesen: 3 tétel, 306.75 kg",
                                                             "Kategóriák",
                                                             "I. osztály: 12 db",
                                                             "II. osztály: 30 db",
                                                             "Mindösszesen: 42 db",
                                                             "Vége.",
                                                             "1/1",
                                                         }));
    }

    // Right-aligned numbers end at their column's right edge whatever their length.
    void numbersAlignRight()
    {
        ReportRows rows({QStringLiteral("nev"), QStringLiteral("suly")}, {{"a", "1"}, {"b", "12345.678"}});
        Reports::exportPdf(QStringLiteral("savok.lrf"), rows, ReportVariables(), pdf);
        QList<double> rightEdges;
        // Words are compared whole, so the line number "1." is not taken for the value "1". What
        // remains is the heading and the two weights.
        for (const auto &word : PdfReader::words(pdf))
            if (word.text == QLatin1String("1") || word.text == QLatin1String("12345.678") ||
                word.text == QStringLiteral("Súly"))
                rightEdges << word.boxMm.right();
        // Without this check an empty list would skip the loop below and the test would pass with
        // nothing measured.
        QCOMPARE(rightEdges.size(), 3);
        for (double edge : rightEdges)
            QVERIFY2(qAbs(edge - 130) < 1.0, qPrintable(QString::number(edge))); // margin 10 + column end 120
    }

    // A long list breaks into pages: every page repeats the headings and numbers itself, every row prints
    // once and in order, the total closes the last page.
    void pageBreaksRepeatHeadings()
    {
        // Enough rows for at least three pages, so that there is a first page, a last page and one
        // between them that has neither title nor total.
        const int rows = 130;
        Reports::exportPdf(QStringLiteral("lista.lrf"), list(rows),
                           {{QStringLiteral("nap"), QStringLiteral("2024-03-05")}}, pdf);
        const QStringList pages = PdfReader::pages(pdf);
        const int count = PdfReader::pageCount(pdf);
        QVERIFY(count >= 3);
        QCOMPARE(pages.size(), count);
        // The number of the row expected next. It is not reset between pages, so a row lost,
        // doubled or swapped at a page break shows up as a mismatch.
        int next = 1;
        for (int p = 0; p < count; ++p) {
            const QStringList l = PdfReader::lines(pages.at(p));
            // A cursor over the page's lines: each check consumes the line it looked at, and the
            // last check demands that none is left over.
            int at = 0;
            if (p == 0) {
                QCOMPARE(l.at(at++), QStringLiteral("Napi vágás"));
                QCOMPARE(l.at(at++), QStringLiteral("Nap: 2024-03-05"));
            }
            QCOMPARE(l.at(at++), QStringLiteral("Sorszám Tenyésztő Darab Súly (kg)"));
            // Anchored at both ends, so a row that ran together with another line does not match.
            // Both captured numbers must equal the expected one, which also shows that the cells
            // of a line belong to the same row.
            const QRegularExpression row(QStringLiteral("^S-(\\d{4}) Őz Ödön (\\d+) \\d \\d+\\.25$"));
            for (; at < l.size(); ++at) {
                const auto m = row.match(l.at(at));
                // The first line that is not a row ends the rows of this page; it has to be the
                // total or the footer, as checked next.
                if (!m.hasMatch())
                    break;
                QCOMPARE(m.captured(1).toInt(), next);
                QCOMPARE(m.captured(2).toInt(), next);
                ++next;
            }
            if (p == count - 1) {
                // The remainders repeat in sevens, each full round adding 28. For 130 rows that is
                // 18 rounds, 504, and then 2 + 3 + 4 + 5 for the last four rows: 518.
                int db = 0;
                for (int i = 1; i <= rows; ++i)
                    db += i % 7 + 1;
                // Counted in whole cents to keep rounding out of the expected text: 8515 * 100 +
                // 3250 = 854750, so "8547.50". The remainder is printed without padding, so with
                // another row count check that it still has two digits.
                const int cents = rows * (rows + 1) / 2 * 100 + rows * 25; // the sum of 1.25, 2.25, ...
                QCOMPARE(l.at(at++), QStringLiteral("Összesen: %1 %2.%3").arg(db).arg(cents / 100).arg(cents % 100));
            }
            // Just the beginning and the end of the footer are compared; what stands between them
            // is left open.
            QVERIFY2(l.at(at).startsWith(QStringLiteral("Nyomtatva: ")), qPrintable(l.at(at)));
            QVERIFY2(l.at(at).endsWith(QStringLiteral("%1/%2. oldal").arg(p + 1).arg(count)), qPrintable(l.at(at)));
            QCOMPARE(at, l.size() - 1);
        }
        // After row 130 the counter must stand at 131. A report cut short would have passed the
        // checks inside the loop.
        QCOMPARE(next, rows + 1);
    }

    // No rows: the template's empty form, with its headings and a zero total.
    void emptyDataSetPrintsEmptyForm()
    {
        // The columns are named although there are no rows, so the template's fields and totals
        // still refer to known columns. No variable is given either, which leaves the subtitle as
        // "Nap:".
        Reports::exportPdf(QStringLiteral("lista.lrf"), ReportRows({"sorszam", "nev", "db", "suly"}, {}),
                           ReportVariables(), pdf);
        QCOMPARE(PdfReader::pageCount(pdf), 1);
        const QStringList l = PdfReader::lines(PdfReader::text(pdf));
        QCOMPARE(l.mid(0, 4),
                 (QStringList{"Napi vágás", "Nap:", "Sorszám Tenyésztő Darab Súly (kg)", "Összesen: 0 0"}));
        QVERIFY(l.at(4).endsWith(QStringLiteral("1/1. oldal")));
    }

    // Data is printed exactly: accents, markup and brackets are text.
    void dataPrintsAsPlainTextWithAccents_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("accents") << QStringLiteral("Árvíztűrő tükörfúrógép ŐŰ őű");
        QTest::newRow("markup") << QStringLiteral("<b>Kft.</b> &amp; <i>Bt.</i>");
        // Both names have an answer here: nap is "hétfő" and PAGE would be 1. If a cell's text
        // were evaluated again, the line would show those instead of the brackets.
        QTest::newRow("brackets") << QStringLiteral("[nap] [PAGE]");
    }
    void dataPrintsAsPlainTextWithAccents()
    {
        QFETCH(QString, value);
        Reports::exportPdf(QStringLiteral("lista.lrf"),
                           ReportRows({"sorszam", "nev", "db", "suly"}, {{"1", value, "1", "1"}}),
                           {{QStringLiteral("nap"), QStringLiteral("hétfő")}}, pdf);
        const QStringList l = PdfReader::lines(PdfReader::text(pdf));
        QCOMPARE(l.at(3), QStringLiteral("1 %1 1 1").arg(value));
    }

    // A stretching band grows to hold its word-wrapped text and pushes the next row down.
    void stretchingBandHoldsWrappedText()
    {
        const QString longText = QStringLiteral("Hosszú megjegyzés, amely több sorba tördelődik a keskeny oszlopban");
        Reports::exportPdf(QStringLiteral("nyujtott.lrf"),
                           ReportRows({"sor", "megj"}, {{"R1", longText}, {"R2", "rövid"}, {"R3", "rövid"}}), {}, pdf);
        // Top edge of each word by its text. A word that occurs again overwrites the earlier one,
        // which does no harm to R1, R2 and R3, the keys looked up, as each is printed once.
        QMap<QString, double> top;
        QString text;
        for (const auto &w : PdfReader::words(pdf)) {
            top.insert(w.text, w.boxMm.top());
            // The wrapped column begins at 30 mm; the limit leaves 1 mm of tolerance and shuts out
            // the first column, which begins at 10 mm.
            if (w.boxMm.left() > 29)
                text += w.text + QLatin1Char(' ');
        }
        // The short texts of the other two rows follow in the same string, so its beginning is
        // compared and not the whole.
        QVERIFY(text.startsWith(longText));
        // More than 12 mm is more than two bands of the declared 6 mm, so the first row must
        // really have grown.
        QVERIFY2(top.value("R2") - top.value("R1") > 12,
                 qPrintable(QString::number(top.value("R2") - top.value("R1"))));
        // The short text fits on one line, so the second row keeps its declared height of 6 mm:
        // stretching is worked out for each row by itself.
        QVERIFY(qAbs(top.value("R3") - top.value("R2") - 6) < 0.5);
    }

    // Printing sends whole copies one after the other, of the pages chosen in the print dialog.
    void printsChosenPagesInCopies_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("from"); // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("pageNumbers");
        QTest::newRow("all") << 1 << 0 << 0 << QStringList{"1/3.", "2/3.", "3/3."};
        // Copies come collated: 1, 2, 3, 1, 2, 3 and not 1, 1, 2, 2, 3, 3.
        QTest::newRow("two copies") << 2 << 0 << 0 << QStringList{"1/3.", "2/3.", "3/3.", "1/3.", "2/3.", "3/3."};
        // A page keeps its number and the total of the whole report, so page 2 printed alone still
        // says 2/3.
        QTest::newRow("pages 2 to 3") << 1 << 2 << 3 << QStringList{"2/3.", "3/3."};
        QTest::newRow("page 2 twice") << 2 << 2 << 2 << QStringList{"2/3.", "2/3."};
    }
    void printsChosenPagesInCopies()
    {
        QFETCH(int, copies);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, pageNumbers);
        const auto printer = PdfPrinter::to(pdf);
        printer->setCopyCount(copies);
        // With 0 the printer's own range is left untouched, which is the case of printing
        // everything.
        if (from > 0) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(from, to);
        }
        ReportOutput::print(*Reports::open(QStringLiteral("lista.lrf"), list(130)), *printer);
        QStringList printed;
        // The footer ends in "2/3. oldal". Split at spaces, the second field from the end is
        // "2/3.", whatever comes before it.
        for (const QString &page : PdfReader::pages(pdf))
            printed << PdfReader::lines(page).last().section(QLatin1Char(' '), -2, -2);
        QCOMPARE(printed, pageNumbers);
    }

    // Rows come as the form holds them: an executed statement (decimals in their scale) or a grid.
    void rowsFromStatementAndGrid_data()
    {
        QTest::addColumn<bool>("throughGrid");
        QTest::newRow("statement") << false;
        QTest::newRow("grid") << true;
    }
    void rowsFromStatementAndGrid()
    {
        QFETCH(bool, throughGrid);
        // Static, so the database is created once although this function runs for two data rows.
        static const ConnectionParams params = TestDatabase::create(QStringLiteral("printing"));
        Q_UNUSED(params);
        // The value 12.50 ends in a zero on purpose: passed on as a floating-point number it would
        // be likely to print as 12.5.
        Sql q(QStringLiteral("SELECT 'S-1' AS sorszam, 'Ödön' AS nev, 2 AS db, CAST(12.50 AS DECIMAL(9,2)) AS suly "
                             "UNION ALL SELECT 'S-2', 'Éva', 3, 3.25"));
        q.exec();
        DataGrid grid;
        if (throughGrid)
            grid.load(q);
        // Both sources go through the same template and must give the same lines; the grid case
        // prints from the rows the grid loaded, not from the statement.
        Reports::exportPdf(QStringLiteral("lista.lrf"), throughGrid ? ReportRows(grid.rows()) : ReportRows(q), {}, pdf);
        const QStringList l = PdfReader::lines(PdfReader::text(pdf));
        // Skips title, subtitle and headings. The totals are 2 + 3 = 5 and 12.50 + 3.25 = 15.75.
        QCOMPARE(l.mid(3, 3), (QStringList{"S-1 Ödön 2 12.50", "S-2 Éva 3 3.25", "Összesen: 5 15.75"}));
        if (throughGrid)
            QCOMPARE(grid.rows()->rowCount(), 2); // the grid keeps its rows
    }
};

QTEST_MAIN(TestReportRender)
#include "tst_report_render.moc"
