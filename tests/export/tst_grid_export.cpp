// A grid's rows exported give the workbook its statement gives: the grid keeps each column's distinct texts
// once and numbers its cells, across batches and past the rows where a column is judged mostly distinct,
// read at once and in the background, in both formats, read back by xlrd and openpyxl. A cell the form
// changed afterwards exports its new text.
#include "core/sql.h"
#include "export/spreadsheet_export.h"
#include "forms/data_grid.h"
#include "forms/text_rows.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QTemporaryDir>
#include <QtTest>

using SpreadsheetExport::Format;

Q_DECLARE_METATYPE(SpreadsheetExport::Format)

namespace {

// More rows than the trial rows and than a background batch, so the numbering changes mode and the rows
// arrive in several batches.
constexpr int kRows = TextNumbering::kTrialRows + 2345;

// A running number (numeric), a day of three, a breeder of seven with accents or NULL, an identifier of
// its own per row, a pen text of 40 that repeats, a contract mark of two.
const QString kStatement =
    QStringLiteral("SELECT db, datum, IF(db % 5 = 0, NULL, tenyeszet) AS tenyeszet, sorsz_intra, szallas, bervagas "
                   "FROM vagas ORDER BY db");

Sql runStatement(QSqlDatabase db)
{
    Sql q(kStatement, db);
    q.exec();
    return q;
}

} // namespace

class TestGridExport : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QJsonArray exported(ExportRows &rows, const QString &name, Format format)
    {
        const QString file = dir.filePath(name + (format == Format::Xls ? ".xls" : ".xlsx"));
        if (!SpreadsheetExport::write(rows, file, format))
            qFatal("export stopped without being asked to");
        const ReadBack book = readSpreadsheet(file);
        if (!book.warnings.isEmpty())
            QTest::qFail(qPrintable(book.warnings), __FILE__, __LINE__);
        QJsonArray rowsOfAllSheets;
        for (const QJsonArray &sheet : book.sheets)
            for (qsizetype r = rowsOfAllSheets.isEmpty() ? 0 : 1; r < sheet.size(); ++r)
                rowsOfAllSheets.append(sheet.at(r));
        return rowsOfAllSheets;
    }

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("grid_export"));
        TestDatabase::exec(
            QStringLiteral("INSERT INTO vagas (db, datum, tenyeszet, sorsz_intra, szallas, bervagas) "
                           "SELECT seq, CONCAT('2024-03-0', 1 + seq % 3), CONCAT('Tenyésztő Ödön ', seq % 7), "
                           "CONCAT('HU-', 1000000 + seq), CONCAT('Szállás ', seq % 40, ' / ', seq % 4), "
                           "IF(seq % 3 = 0, 'Bérvágás', '') FROM seq_1_to_%1")
                .arg(kRows));
    }

    void sameWorkbookAsTheStatement_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<bool>("inBackground");
        QTest::newRow("xls, read at once") << Format::Xls << false;
        QTest::newRow("xls, read in the background") << Format::Xls << true;
        QTest::newRow("xlsx, read at once") << Format::Xlsx << false;
        QTest::newRow("xlsx, read in the background") << Format::Xlsx << true;
    }

    void sameWorkbookAsTheStatement()
    {
        QFETCH(Format, format);
        QFETCH(bool, inBackground);

        Sql query = runStatement(QSqlDatabase());
        QueryRows fromStatement(query);
        QJsonArray expected = exported(fromStatement, QStringLiteral("statement"), format);
        QCOMPARE(expected.size(), kRows + 1);

        DataGrid grid;
        if (inBackground) {
            grid.loadInBackground(runStatement);
            QVERIFY(grid.waitUntilLoaded());
        } else {
            Sql q = runStatement(QSqlDatabase());
            grid.load(q);
        }
        ModelRows fromGrid(*grid.rows());
        QCOMPARE(exported(fromGrid, QStringLiteral("grid"), format), expected);

        // A stored value shown in its row, past the trial rows, in a column of distinct texts and in one
        // of repeated texts: the export has the new texts there and nowhere else.
        const int row = kRows - 1;
        grid.rows()->setText(row, grid.rows()->columnIndex(QStringLiteral("sorsz_intra")), QStringLiteral("HU-új"));
        grid.rows()->setText(row, grid.rows()->columnIndex(QStringLiteral("datum")), QStringLiteral("2024-03-09"));
        QJsonArray changed = expected.at(row + 1).toArray();
        changed[1] = QStringLiteral("2024-03-09");
        changed[3] = QStringLiteral("HU-új");
        expected[row + 1] = changed;
        ModelRows changedGrid(*grid.rows());
        QCOMPARE(exported(changedGrid, QStringLiteral("changed"), format), expected);
    }
};

QTEST_MAIN(TestGridExport)
#include "tst_grid_export.moc"
