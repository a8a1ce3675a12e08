// Packaging material traceability against the real database: the material list file as other programs write
// it, a lot saved, pieces and kilograms the table cannot keep refused, and the prints with their totals.
#include "checks/packaging_form.h"
#include "checks/packaging_lots_data.h"
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Form = FormUnderTest<TForm57>;

// Ordered by ID, so the last row is the lot stored last, which savesALotAndEmptiesItsFields()
// relies on.
const QString kLots = QStringLiteral("SELECT datum, szamlaszam, megnev, mennyiseg, kg, kod FROM csomagolo ORDER BY ID");

// Stores a lot without going through the form. Pieces and kg go into the statement unquoted, as
// SQL numbers, and the texts are quoted but not escaped, so they must hold no apostrophe. The
// invoice is SZ-1 for each lot.
void addLot(const char *datum, const char *megnev, const char *pieces, const char *kg, const char *kod)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO csomagolo (datum, szamlaszam, megnev, mennyiseg, kg, kod) "
                                      "VALUES ('%1', 'SZ-1', '%2', %3, %4, '%5')")
                           .arg(QString::fromUtf8(datum), QString::fromUtf8(megnev), QLatin1String(pieces),
                                QLatin1String(kg), QLatin1String(kod)));
}

// The material's period on the form.
void chooseRange(Form &f, QDate from, QDate to)
{
    // These two pickers limit the print; DateTimePicker1 is the day of a new lot and is not
    // touched here.
    f.control<QDateEdit>("DateTimePicker2")->setDate(from);
    f.control<QDateEdit>("DateTimePicker3")->setDate(to);
}

} // namespace

// Tests the form from its list file to its printed lists, on a real database. init() empties the
// tables and rewrites the list file, and each test then builds its own form, after the lots and
// the file it needs are in place. Saved lots are read back with kLots, and prints are caught in
// the preview and compared as text.
class TestPackaging : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program
    QTemporaryDir workDir;                        // the current directory, where the list file lies

    // Takes raw bytes, so a byte order mark and the line breaks reach the file exactly as a test
    // spells them.
    void writeList(const QByteArray &bytes)
    {
        FormControls::writeFile(workDir.filePath(QStringLiteral("csomagoloanyag.txt")), bytes);
    }

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("packaging"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
        // Checked, because in another directory the form would not meet the list file written by
        // writeList().
        QVERIFY(QDir::setCurrent(workDir.path()));
    }
    void init()
    {
        TestDatabase::reset();
        // Written again for each test, since one test deletes the file and another replaces it.
        // Fólia comes first and is therefore the material selected at the start.
        writeList("F\xc3\xb3lia\nKarton doboz\nT\xc3\xa1lca\n");
    }

    void listFileAsOtherProgramsWriteIt_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The literal is split after the byte order mark because a hex escape takes in all hex
        // digits that follow: "\xbfF" would be read as one escape.
        QTest::newRow("BOM, CR LF") << QByteArray("\xef\xbb\xbf"
                                                  "F\xc3\xb3lia\r\nKarton doboz\r\nT\xc3\xa1lca\r\n");
        QTest::newRow("no final break") << QByteArray("F\xc3\xb3lia\nKarton doboz\nT\xc3\xa1lca");
    }
    void listFileAsOtherProgramsWriteIt()
    {
        QFETCH(QByteArray, bytes);
        writeList(bytes);
        // Created before the form, since a message about the list file would appear while the form
        // is being built.
        MessageBoxes boxes;
        Form f;
        const QStringList expected{QStringLiteral("Fólia"), QStringLiteral("Karton doboz"), QStringLiteral("Tálca")};
        for (const char *name : {"ComboBox1", "ComboBox2"}) {
            const auto *box = f.control<QComboBox>(name);
            // An exact match shows that neither the byte order mark stays on the first name nor a
            // carriage return at the end of a name.
            QCOMPARE(FormControls::items(box), expected);
            // Both boxes start on the first material; the print tests count on this and never
            // choose Fólia themselves.
            QCOMPARE(box->currentIndex(), 0);
            QVERIFY(!box->isEditable());
        }
        QVERIFY(boxes.texts().isEmpty());
    }

    // The error names the file; the lists stay empty and the lots are still shown.
    void missingListFileIsNamed()
    {
        QFile::remove(workDir.filePath(QStringLiteral("csomagoloanyag.txt")));
        addLot("2024-01-10", "Fólia", "10", "2.50", "K1");
        MessageBoxes boxes;
        Form f;
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(QStringLiteral("csomagoloanyag.txt")), qPrintable(boxes.last()));
        QCOMPARE(f.control<QComboBox>("ComboBox1")->count(), 0);
        QCOMPARE(f.control<QComboBox>("ComboBox2")->count(), 0);
        // The stored lot is in the grid although the list file could not be read.
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
    }

    // No message; the lot in the grid by its code as text, highest first; invoice, code, pieces and kg
    // emptied, material and day kept.
    void savesALotAndEmptiesItsFields()
    {
        // K9 and K10 are chosen because text order and number order differ for them.
        addLot("2024-01-10", "Fólia", "10", "2.50", "K9");
        addLot("2024-01-11", "Fólia", "10", "2.50", "K10");
        Form f;
        f.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 2, 29));
        // Index 2 is Tálca, the third line of the list file. A material other than the starting
        // one shows that the choice is both stored and kept.
        f.control<QComboBox>("ComboBox1")->setCurrentIndex(2);
        f.edit("Edit1")->setText(QStringLiteral("SZ-2024/17"));
        f.edit("Edit2")->setText(QStringLiteral("K5"));
        f.edit("Edit3")->setText(QStringLiteral("120"));
        f.edit("Edit4")->setText(QStringLiteral("35.75"));
        MessageBoxes boxes;
        f.press("BitBtn1");
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(TestDatabase::rows(kLots).last(), QStringLiteral("2024-02-29|SZ-2024/17|Tálca|120|35.75|K5"));
        // Compared as text from the first differing character, 9 > 5 > 1, so K10 comes last; by
        // number it would lead.
        QCOMPARE(GridClicks::column(f.grid(), QStringLiteral("kod")), (QStringList{"K9", "K5", "K10"}));
        QCOMPARE(f.grid()->rows()->columns().last(), QStringLiteral("ID"));
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QCOMPARE(f.text(name), QString());
        QCOMPARE(f.control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Tálca"));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 2, 29));
        Screenshot::save(f.form.get(), QStringLiteral("tform57"));
    }

    void piecesAndKgTheTableCannotKeepAreRefused_data()
    {
        // Each row breaks exactly one of the two fields, so the third column can name the label
        // the message must begin with.
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("field");
        QTest::newRow("empty pieces") << ""
                                      << "2.5"
                                      << "Mennyiség:";
        QTest::newRow("half a piece") << "4.5"
                                      << "2.5"
                                      << "Mennyiség:";
        // The blank is not trimmed away: "12 " is refused like any other text that is not a whole
        // number.
        QTest::newRow("pieces with a blank") << "12 "
                                             << "2.5"
                                             << "Mennyiség:";
        QTest::newRow("empty kg") << "12"
                                  << ""
                                  << "kg:";
        QTest::newRow("decimal comma") << "12"
                                       << "2,5"
                                       << "kg:";
        // The kilograms are kept with two decimals, so a third is refused and not rounded away.
        QTest::newRow("three decimals") << "12"
                                        << "1.234"
                                        << "kg:";
        QTest::newRow("not a number") << "12"
                                      << "sok"
                                      << "kg:";
    }
    void piecesAndKgTheTableCannotKeepAreRefused()
    {
        QFETCH(QString, pieces);
        QFETCH(QString, kg);
        QFETCH(QString, field);
        Form f;
        f.edit("Edit2")->setText(QStringLiteral("K1"));
        f.edit("Edit3")->setText(pieces);
        f.edit("Edit4")->setText(kg);
        MessageBoxes boxes;
        f.press("BitBtn1");
        QCOMPARE(boxes.texts().size(), 1);
        // The message opens with the label of the refused field, which shows which of the two
        // checks stopped the save.
        QVERIFY2(boxes.last().startsWith(field), qPrintable(boxes.last()));
        QVERIFY(TestDatabase::rows(kLots).isEmpty());
        // Refused values stay in the fields, so the user can correct them instead of typing them
        // again.
        QCOMPARE(f.text("Edit3"), pieces);
        QCOMPARE(f.text("Edit4"), kg);
    }

    // The totals are the database's sums, also where the server groups strictly; both end days are in.
    void printsOneMaterialWithItsTotals()
    {
        // One lot lies a day before the range, two lie on its first and last day, and one inside
        // it is of another material. Only the middle two may count: 10 + 20 = 30 pieces and 2.50 +
        // 10.05 = 12.55 kg.
        addLot("2023-12-31", "Fólia", "1", "1.00", "K0");
        addLot("2024-01-01", "Fólia", "10", "2.50", "K1");
        addLot("2024-01-31", "Fólia", "20", "10.05", "K2");
        addLot("2024-01-15", "Tálca", "5", "1.00", "K3");
        // In this mode MySQL rejects a query that selects plain columns beside sums without
        // grouping by them, so a totals query that leans on the loose mode would fail here.
        TestDatabase::exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',ONLY_FULL_GROUP_BY')"));
        Form f;
        chooseRange(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
        // Must exist before the press, because the preview opens during it.
        PreviewCapture capture;
        MessageBoxes boxes;
        f.press("Button1");
        QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.last()));
        QCOMPARE(capture.last().templateName, QStringLiteral("csomagolomegnev.lrf"));
        const QString printed = capture.lastText();
        for (const char *text :
             {"Veltamar Kft.", "Csomagolóanyag: Fólia", "2024-01-31 SZ-1 Fólia 20 10.05 K2",
              "2024-01-01 SZ-1 Fólia 10 2.50 K1", "Összesen: 30 db, 12.55 kg", "Nyomtatva:", "1/1. oldal"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), text);
        QVERIFY(!printed.contains(QStringLiteral("K0")));
        QVERIFY(!printed.contains(QStringLiteral("Tálca")));

        // The full list answers the last totals.
        f.press("Button2");
        // The full list ignores the chosen material and period: K0 is outside the range and K3 is
        // Tálca, yet both are printed.
        QCOMPARE(capture.last().templateName, QStringLiteral("csomagoloteljes.lrf"));
        const QString all = capture.lastText();
        for (const char *code : {"K0", "K1", "K2", "K3"})
            QVERIFY2(all.contains(QLatin1String(code)), code);
        TestDatabase::exec(QStringLiteral("SET SESSION sql_mode = REPLACE(@@sql_mode, 'ONLY_FULL_GROUP_BY', '')"));
    }

    // No lot of the material in the range: an empty list with empty totals, under the material chosen.
    void rangeWithoutLotsHasEmptyTotals()
    {
        addLot("2024-01-01", "Fólia", "10", "2.50", "K1");
        // The period is passed as text in year-month-day form. An SQL sum over no rows is NULL,
        // and the caller gets empty strings for it, not "0".
        const PackagingLotsData::Totals none = PackagingLotsData::materialTotals(
            QStringLiteral("Fólia"), QStringLiteral("2024-02-01"), QStringLiteral("2024-02-29"));
        QCOMPARE(none.pieces, QString());
        QCOMPARE(none.kg, QString());
        Form f;
        chooseRange(f, QDate(2024, 2, 1), QDate(2024, 2, 29));
        PreviewCapture capture;
        f.press("Button1");
        const QString printed = capture.lastText();
        // With both totals empty only the units are left in the line.
        QVERIFY(printed.contains(QStringLiteral("Összesen: db, kg")));
        QVERIFY(!printed.contains(QStringLiteral("K1")));
        QVERIFY2(printed.contains(QStringLiteral("Csomagolóanyag: Fólia")), qPrintable(printed));
    }

    // The subtitle names the material as chosen, not as the first lot spells it (the database finds "fólia"
    // for "Fólia").
    void subtitleNamesTheChosenMaterial()
    {
        // The database comparison ignores case, so this lot is found for the chosen "Fólia". The
        // heading keeps the spelling of the list file, while the printed row keeps the one stored
        // with the lot.
        addLot("2024-01-10", "fólia", "3", "1.00", "K7");
        Form f;
        chooseRange(f, QDate(2024, 1, 1), QDate(2024, 1, 31));
        PreviewCapture capture;
        f.press("Button1");
        const QString printed = capture.lastText();
        QVERIFY2(printed.contains(QStringLiteral("Csomagolóanyag: Fólia")), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("2024-01-10 SZ-1 fólia 3 1.00 K7")));
    }
};

QTEST_MAIN(TestPackaging)
#include "tst_packaging.moc"
