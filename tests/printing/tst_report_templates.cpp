// Reading templates: where they are found, how a fault in one is reported (file and line), what the text
// expressions, totals and CSV rows give.
#include "core/app_error.h"
#include "core/app_paths.h"
#include "forms/guarded.h"
#include "printing/report_aggregates.h"
#include "printing/report_expression.h"
#include "printing/report_rows.h"
#include "printing/report_variables.h"
#include "printing/reports.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

using namespace Printing;

namespace {

// A single band with one field, enough to show that the template was found and read.
const char *const GoodTemplate = R"lrf(<report>
  <band type="master" height="5"><text x="0" y="0" w="50" h="5">[nev]</text></band>
</report>
)lrf";

QString evaluate(const QString &source, const ReportRows &rows, int row, const ReportVariables &variables)
{
    Aggregates aggregates(&rows);
    Scope scope;
    scope.rows = &rows;
    scope.row = row;
    scope.aggregates = &aggregates;
    scope.variables = &variables;
    scope.page = 2;
    scope.pages = 7;
    return Expression::compile(source).evaluate(scope);
}

} // namespace

// The tests go from the outside in: finding a template, reporting its faults, then the
// expressions, sums and CSV rows on their own without any PDF. The folder serves the tests that
// open templates by name.
class TestReportTemplates : public QObject
{
    Q_OBJECT

    ProgramFolder folder;

private slots:
    void initTestCase() { folder.addTemplate(QStringLiteral("jo.lrf"), GoodTemplate); }

    // The templates folder beside the executable, however the path to it was put together.
    void findsTemplateByNameAndByPathWithDoubledSeparator_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("file name") << QStringLiteral("jo.lrf");
        // A full path is accepted as well as a bare name, and the two slashes in it must not keep
        // the file from being found.
        QTest::newRow("doubled separator") << AppPaths::baseDir() + QStringLiteral("/templates//jo.lrf");
    }
    void findsTemplateByNameAndByPathWithDoubledSeparator()
    {
        QFETCH(QString, name);
        const auto document = Reports::open(name, ReportRows({QStringLiteral("nev")}, {{QStringLiteral("a")}}));
        QCOMPARE(document->pageCount(), 1);
    }

    // Every fault names the template and, for a malformed one, the line at fault.
    void faultsNameFileAndLine_data()
    {
        // The message is compared in full, the detail by its beginning, as some details go on with
        // text that the rows don't spell out.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("XML broken")
            << QByteArray(
                   "<report>\n<band type=\"title\" height=\"5\">\n<text x=\"0\" y=\"0\" w=\"5\" h=\"5\">\n</band>")
            << "A nyomtatási sablon hibás: hibas.lrf, 4. sor"
            << "Az XML szerkezete hibás: ";
        QTest::newRow("not a template") << QByteArray("<html/>") << "A nyomtatási sablon hibás: hibas.lrf, 1. sor"
                                        << "A gyökérelem <html>, nem <report>.";
        QTest::newRow("unknown element") << QByteArray("<report>\n\n<bnad type=\"title\" height=\"5\"/>\n</report>")
                                         << "A nyomtatási sablon hibás: hibas.lrf, 3. sor"
                                         << "Ismeretlen elem: <bnad>.";
        QTest::newRow("misspelt attribute")
            << QByteArray("<report>\n<band type=\"title\" height=\"5\">\n<text x=\"0\" y=\"0\" w=\"5\" h=\"5\" "
                          "blod=\"true\"/></band></report>")
            << "A nyomtatási sablon hibás: hibas.lrf, 3. sor"
            << "Ismeretlen tulajdonság a(z) <text> elemen: blod.";
        // Numbers in a template take a decimal point; a comma is a fault and is not read as 5.5 or
        // cut to 5.
        QTest::newRow("number") << QByteArray("<report>\n<band type=\"title\" height=\"5,5\"/></report>")
                                << "A nyomtatási sablon hibás: hibas.lrf, 2. sor"
                                << "A(z) height értéke nem szám: \"5,5\".";
        QTest::newRow("band type") << QByteArray("<report><band type=\"detail\" height=\"5\"/></report>")
                                   << "A nyomtatási sablon hibás: hibas.lrf, 1. sor"
                                   << "A(z) type értéke nem lehet \"detail\"; lehetséges: page-header, title, "
                                      "column-header, master, master-footer, header2, data2, footer2, summary, "
                                      "page-footer.";
        QTest::newRow("missing place")
            << QByteArray("<report><band type=\"title\" height=\"5\">\n<rect x=\"0\" y=\"0\" w=\"5\"/></band></report>")
            << "A nyomtatási sablon hibás: hibas.lrf, 2. sor"
            << "Hiányzik a(z) h tulajdonság a(z) <rect> elemről.";
        // The line reported is that of the second use of the name, not the first.
        QTest::newRow("name twice")
            << QByteArray("<report><band type=\"title\" height=\"5\">\n<text name=\"RLLabel1\" x=\"0\" y=\"0\" w=\"5\" "
                          "h=\"5\"/>\n<text name=\"RLLabel1\" x=\"0\" y=\"0\" w=\"5\" h=\"5\"/></band></report>")
            << "A nyomtatási sablon hibás: hibas.lrf, 3. sor"
            << "A(z) RLLabel1 név már szerepel a sablonban.";
        // 100 + 90 = 190 mm against the 180 mm between the margins. No single column is at fault,
        // so the line is that of the list element, 2, and not that of the columns, 3.
        QTest::newRow("list too wide")
            << QByteArray("<report>\n<list title=\"x\">\n<column field=\"a\" width=\"100\"/><column field=\"b\" "
                          "width=\"90\"/></list></report>")
            << "A nyomtatási sablon hibás: hibas.lrf, 2. sor"
            << "Az oszlopok szélessége (190.0 mm) nagyobb a margók közötti szélességnél (180.0 mm).";
        QTest::newRow("missing image")
            << QByteArray("<report><band type=\"title\" height=\"5\">\n<image x=\"0\" y=\"0\" w=\"5\" h=\"5\" "
                          "file=\"nincs.png\"/></band></report>")
            << "A nyomtatási sablon hibás: hibas.lrf, 2. sor"
            << "A kép nem olvasható be";
    }
    void faultsNameFileAndLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        // Every data row writes its own text under the same name, which is why all the messages
        // speak of hibas.lrf.
        folder.addTemplate(QStringLiteral("hibas.lrf"), text);
        try {
            // No rows are passed: opening alone must find the fault, before there is anything to
            // print.
            Reports::open(QStringLiteral("hibas.lrf"));
            // Reached when open() returns normally; without it an accepted template would count as
            // a pass.
            QFAIL("a malformed template was accepted");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), message);
            QVERIFY2(e.detail().startsWith(detail), qPrintable(e.detail()));
            QVERIFY(!e.detail().isEmpty());
        }
    }

    // In a guarded handler a missing template is the standard error dialog naming the file; nothing is
    // written and the handler's form goes on.
    void missingTemplateShowsErrorDialogAndPrintsNothing()
    {
        MessageBoxes boxes;
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("x.pdf"));
        QWidget form;
        // Stays false when the export throws, because the exception leaves the handler before the
        // assignment. Guard::run() turns it into a dialog and returns, so the checks below are
        // reached.
        bool after = false;
        Guard::run(&form, [&] {
            Reports::exportPdf(QStringLiteral("nincsilyen.lrf"), ReportRows(), ReportVariables(), pdf);
            after = true;
        });
        // Exactly one dialog: the fault is neither swallowed nor reported twice.
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("A nyomtatási sablon nem található: nincsilyen.lrf")));
        // Besides the name as the caller gave it, the text must hold the full path in the
        // platform's own separators, so that the user sees where the file was looked for.
        QVERIFY(boxes.last().contains(QDir::toNativeSeparators(AppPaths::templatesDir() + "nincsilyen.lrf")));
        QVERIFY(!after);
        QVERIFY(!QFile::exists(pdf));
    }

    // All expected texts belong to the second of the three rows in expressions(), the one of
    // Kovács Ödön, with the variables ev and tipus answered.
    void expressions_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("field and variable") << "[nev] ([ev]. év)"
                                            << "Kovács Ödön (2024. év)";
        // tipus is both a column and a variable with different values. The bare name takes the
        // column's "sor"; the VAR form in the next row passes over the column and gets the
        // variable.
        QTest::newRow("a field of a variable's name") << "[tipus]"
                                                      << "sor";
        QTest::newRow("VAR asks the form") << "[VAR(tipus)] [VAR(ev)] <[VAR(nincs)]>"
                                           << "a form válasza 2024 <>";
        QTest::newRow("field names ignore case") << "[NEV]"
                                                 << "Kovács Ödön";
        QTest::newRow("unanswered variable prints empty") << "<[nincs]>"
                                                          << "<>";
        // The cell holds the name of an answered variable in brackets. A second pass over the
        // result would turn it into 2024.
        QTest::newRow("value is not read as an expression") << "[megj]"
                                                            << "[ev] <b>vastag</b>";
        // Two opening brackets print one, and what follows is plain text, including the closing
        // bracket.
        QTest::newRow("escaped bracket") << "[[nev]"
                                         << "[nev]";
        QTest::newRow("unclosed bracket is text") << "a [nev"
                                                  << "a [nev";
        QTest::newRow("page numbers") << "[PAGE]/[PAGES]"
                                      << "2/7";
        QTest::newRow("line number") << "[LINE]."
                                     << "2.";
        // Totals take in every row, not just those up to the current one: 12.5 + 1000.005 + 1.25 =
        // 1013.755.
        QTest::newRow("count and sum") << "[COUNT] tétel, [SUM(suly)] kg"
                                       << "3 tétel, 1013.755 kg";
        // The rows really have a column named "COUNT(x)", so columns are looked up before the
        // built-in functions.
        QTest::newRow("field wins over a builtin of its name") << "[COUNT(x)]"
                                                               << "mező";
        // An unknown column prints nothing, unlike a known column without rows, whose sum is 0.
        QTest::newRow("sum of an unknown field") << "<[SUM(nincs)]>"
                                                 << "<>";
    }
    void expressions()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const ReportRows rows({QStringLiteral("nev"), QStringLiteral("suly"), QStringLiteral("megj"),
                               QStringLiteral("COUNT(x)"), QStringLiteral("tipus")},
                              {{"Első", "12.5", "", "mező", "sor"},
                               {"Kovács Ödön", "1000.005", "[ev] <b>vastag</b>", "mező", "sor"},
                               {"Harmadik", "1.25", "", "mező", "sor"}});
        const ReportVariables variables{{QStringLiteral("ev"), QStringLiteral("2024")},
                                        {QStringLiteral("tipus"), QStringLiteral("a form válasza")}};
        QCOMPARE(evaluate(source, rows, 1, variables), expected);
    }

    // Totals add the texts exactly, in the most precise value's decimals.
    void sums_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("sum");
        QTest::newRow("no rows") << QStringList() << "0";
        QTest::newRow("whole numbers") << QStringList{"12", "30", "-2"} << "40";
        QTest::newRow("decimals keep scale") << QStringList{"0.10", "0.20"} << "0.30";
        // The longest fraction sets the decimals: 1.1 + 2.205 + 3 gives 6.305, three places from
        // the middle value.
        QTest::newRow("mixed scale") << QStringList{"1.1", "2.205", "3"} << "6.305";
        // Ten times 0.1 in binary floating point comes to slightly less than 1. The exact sum also
        // keeps its one decimal, hence "1.0" and not "1".
        QTest::newRow("no binary fractions") << QStringList(10, QStringLiteral("0.1")) << "1.0";
        QTest::newRow("negative result") << QStringList{"1.5", "-3.75"} << "-2.25";
        // Just 5 and 2 are numbers here. "1,5" has a comma and is skipped like the other texts,
        // neither adding to the sum nor giving it a decimal place.
        QTest::newRow("empty and text count as nothing") << QStringList{"5", "", "n.a.", "1,5", "2"} << "7";
        // The first value is the largest a signed 64-bit integer can hold, so adding 1 would
        // overflow one.
        QTest::newRow("large") << QStringList{"9223372036854775807", "1"} << "9223372036854775808";
    }
    void sums()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, sum);
        QList<QStringList> rows;
        for (const QString &v : values)
            rows.append({v});
        const ReportRows data({QStringLiteral("db")}, rows);
        QCOMPARE(Aggregates(&data).sum(QStringLiteral("db")), sum);
        // Rows are counted whether or not their cell is a number: the case with "n.a." sums two
        // values but counts five.
        QCOMPARE(Aggregates(&data).count(), QString::number(values.size()));
    }

    void csvRows_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("cells"); // row by row
        QTest::newRow("plain") << QByteArray("a,b\n1,2\n3,4\n") << QStringList{"a", "b"}
                               << QStringList{"1", "2", "3", "4"};
        // The byte order mark must not become part of the first column's name, nor the carriage
        // return part of the last cell. The final line counts without a line break.
        QTest::newRow("BOM, CRLF, no last line break") << QByteArray("\xEF\xBB\xBF"
                                                                     "név,súly\r\nŐz,1.5")
                                                       << QStringList{"név", "súly"} << QStringList{"Őz", "1.5"};
        // Inside quotes a doubled quote stands for one, and a comma or line break belongs to the
        // cell.
        QTest::newRow("quotes, commas and line breaks") << QByteArray("a,b\n\"x, \"\"y\"\"\",\"két\nsor\"\n")
                                                        << QStringList{"a", "b"} << QStringList{"x, \"y\"", "két\nsor"};
        // An empty line is no row, but a lone comma is a row of two empty cells. With the quoted
        // empty cell and z after it that makes four cells.
        QTest::newRow("blank lines skipped, empty fields kept")
            << QByteArray("a,b\n\n,\n\"\",z\n") << QStringList{"a", "b"} << QStringList{"", "", "", "z"};
    }
    void csvRows()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, cells);
        QTemporaryDir dir;
        FormControls::writeFile(dir.filePath(QStringLiteral("r.csv")), csv);
        const ReportRows rows = ReportRows::fromCsv(dir.filePath(QStringLiteral("r.csv")));
        QCOMPARE(rows.columns(), columns);
        QStringList got;
        // Cells are laid out row by row in one list, so a cell in the wrong place or a missing row
        // both show up in the comparison.
        for (int r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < rows.columnCount(); ++c)
                got << rows.value(r, c);
        QCOMPARE(got, cells);
    }

    void csvFaults_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        QTest::newRow("unclosed quote") << QByteArray("a,b\n1,2\n3,\"4\n5\n") << "A CSV fájl hibás: %1, 3. sor";
        QTest::newRow("field count") << QByteArray("a,b\n1,2\n\n3\n") << "A CSV fájl hibás: %1, 4. sor";
        QTest::newRow("empty") << QByteArray("") << "A CSV fájl üres: %1";
    }
    void csvFaults()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The temporary path is known only at run time, so the expected messages carry %1 and are
        // completed with it in the comparison.
        const QString path = dir.filePath(QStringLiteral("r.csv"));
        FormControls::writeFile(path, csv);
        try {
            ReportRows::fromCsv(path);
            QFAIL("a faulty CSV was accepted");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), message.arg(path));
        }
    }
};

// This macro's main() creates a QApplication when Qt Widgets is linked; the missing-template test
// needs one for its QWidget.
QTEST_MAIN(TestReportTemplates)
#include "tst_report_templates.moc"
