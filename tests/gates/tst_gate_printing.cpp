// Gate entry printing against the real database: each group's search by period and its order, the print
// buttons shown and hidden, the report title over prints, a reopening and a fresh run, each template
// printed with its columns and "idoszak", and "XLS mentés" read back.
#include "core/text_values.h"
#include "gates/gate_printing_form.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/save_dialog.h"
#include "support/screenshot.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace {

// Fills the four gate logs with rows that make a wrong filter or order visible. The staff log has
// rows in April 2023, May 2023 and April 2022, so a search by month, by year and by day each has
// something to leave out.
void addLogs()
{
    // Kiss Anna (06:00) goes in before Szabó Ödön (08:10) on the same day, so a list left in
    // insertion order would not match the expected latest arrival first.
    TestDatabase::exec(
        QStringLiteral("INSERT INTO tszemelyek (datum,nev,erkezes,tavozas) VALUES "
                       "('2023-04-02','Kiss Anna','06:00','14:00'), ('2023-05-01','Nagy Béla','06:00','14:00'), "
                       "('2023-04-15','Tóth Éva','07:00','15:00'), ('2023-04-02','Szabó Ödön','08:10','16:00'), "
                       "('2022-04-02','Kovács Ádám','06:00','12:00')"));
    // Both dirty-zone tables get the same dates, plates and times and differ only in the place. A
    // search that read the wrong table would show Bácsalmás where Nitra is expected, or the
    // reverse.
    for (const QString &table : {QStringLiteral("szennyesbelfold"), QStringLiteral("szennyeskulfold")}) {
        const QString place =
            table == QLatin1String("szennyesbelfold") ? QStringLiteral("Bácsalmás") : QStringLiteral("Nitra");
        TestDatabase::exec(QStringLiteral("INSERT INTO %1 (datum,helyseg,rendszam,erkezes,tavozas) VALUES "
                                          "('2023-04-03','%2','ABC-1','07:00','09:00'), "
                                          "('2023-04-03','%2','ABC-2','09:10','10:10'), "
                                          "('2023-03-30','%2','ABC-3','23:00','24:00')")
                               .arg(table, place));
    }
    // Two deliveries fall in April and one in May, the earlier April one first. The month search
    // must drop the third row and turn the other two around.
    TestDatabase::exec(QStringLiteral("INSERT INTO tisztaovezeti (datum,ceg,rendszam,erkezes,tavozas) VALUES "
                                      "('2023-04-04','Delikát Hús Zrt.','MEAT-01','05:00','06:00'), "
                                      "('2023-04-20','Pannon Hűtő Kft.','MEAT-02','10:00','12:00'), "
                                      "('2023-05-02','Pannon Hűtő Kft.','MEAT-02','10:00','12:00')"));
}

// Drives the form by group number, 0 staff, 1 domestic dirty zone, 2 foreign dirty zone, 3 clean
// zone, and turns that number into control names. A test calls search() first, because print()
// presses a button that stays hidden until its group has been searched.
struct Printing : FormUnderTest<TForm29>
{
    // The wait keeps the event loop running while it polls, so a load that finishes through events
    // can complete. Rows are read only after it.
    void waitLoaded() const { QTRY_VERIFY_WITH_TIMEOUT(!grid()->isLoading(), 20000); }
    // The group's "Keres" (0 to 3) with the period typed.
    void search(int group, const QString &period) const
    {
        // Edits count from 1 and each group has two buttons, the odd one searching: group 3 uses
        // LabeledEdit4 and Button7.
        edit(qPrintable(QStringLiteral("LabeledEdit%1").arg(group + 1)))->setText(period);
        press(qPrintable(QStringLiteral("Button%1").arg(2 * group + 1)));
        waitLoaded();
    }
    // The even button of the pair, so group 0 gives Button2 and group 3 gives Button8.
    QPushButton *printButton(int group) const
    {
        return button(qPrintable(QStringLiteral("Button%1").arg(2 * group + 2)));
    }
    // Joins each row's cells with a bar, in grid order, so one list comparison checks values,
    // column order, number of columns and row order together.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < grid()->rows()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid()->rows()->columnCount(); ++c)
                cells << grid()->rows()->value(r, c);
            out << cells.join(u'|');
        }
        return out;
    }
    // The group's "Nyomtat"; the printed text, its lines' blanks folded.
    QString print(int group) const
    {
        // The capture has to exist before the click, so that the preview opened by the click lands
        // in it.
        PreviewCapture previews;
        printButton(group)->click();
        // Anything but exactly one report gives an empty text. Callers therefore look for an
        // expected line first; a check that some text is absent would pass on an empty result.
        if (previews.reports().size() != 1)
            return QString();
        return PdfReader::lines(PdfReader::text(previews.last().pdf)).join(u'\n');
    }
};

const QString kForeignTitle = QStringLiteral("Szennyes övezeti kapu külföldi forgalma");

} // namespace

// The slots run in the order they are declared, within one process, and the report title outlives
// a form. The fresh-run test must therefore stay ahead of the one that prints titles. The searches
// in between print nothing and leave the title alone.
class TestGatePrinting : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program

private slots:
    void initTestCase()
    {
        // The tables must exist before addLogs() inserts into them. The program folder is held in
        // a member so that the templates stay in place for every test, not just for this function.
        TestDatabase::create(QStringLiteral("gate_printing"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
        addLogs();
    }

    // Before any print that sets a title, in this run, "idoszak" prints empty.
    void aFreshRunPrintsNoTitle()
    {
        // The title is read without a form object, before one is built, which shows that it starts
        // empty for the whole run.
        QCOMPARE(TForm29::reportTitle(), QString());
        MessageBoxes boxes;
        Printing p;
        p.search(0, QStringLiteral("2023-04-15"));
        const QString printed = p.print(0);
        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY2(printed.contains(QStringLiteral("2023-04-15 Tóth Éva 07:00 15:00")), qPrintable(printed));
        QVERIFY(!printed.contains(kForeignTitle));
    }

    void searchesByPeriod_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("staff, a month, newest day and latest arrival first")
            << 0 << "2023-04"
            << QStringList{"2023-04-15|Tóth Éva|07:00|15:00", "2023-04-02|Szabó Ödön|08:10|16:00",
                           "2023-04-02|Kiss Anna|06:00|14:00"};
        QTest::newRow("staff, a year") << 0 << "2022" << QStringList{"2022-04-02|Kovács Ádám|06:00|12:00"};
        QTest::newRow("staff, a day") << 0 << "2023-04-02"
                                      << QStringList{"2023-04-02|Szabó Ödön|08:10|16:00",
                                                     "2023-04-02|Kiss Anna|06:00|14:00"};
        QTest::newRow("staff, no period: the whole log")
            << 0 << ""
            << QStringList{"2023-05-01|Nagy Béla|06:00|14:00", "2023-04-15|Tóth Éva|07:00|15:00",
                           "2023-04-02|Szabó Ödön|08:10|16:00", "2023-04-02|Kiss Anna|06:00|14:00",
                           "2022-04-02|Kovács Ádám|06:00|12:00"};
        QTest::newRow("domestic dirty zone")
            << 1 << "2023-04"
            << QStringList{"2023-04-03|Bácsalmás|ABC-2|09:10|10:10", "2023-04-03|Bácsalmás|ABC-1|07:00|09:00"};
        // The underscore stands for any one character, as in SQL LIKE: "2023-0_-30" takes
        // 2023-03-30 and passes over both rows of 2023-04-03.
        QTest::newRow("foreign dirty zone, a wildcard")
            << 2 << "2023-0_-30" << QStringList{"2023-03-30|Nitra|ABC-3|23:00|24:00"};
        QTest::newRow("clean zone") << 3 << "2023-04"
                                    << QStringList{"2023-04-20|Pannon Hűtő Kft.|MEAT-02|10:00|12:00",
                                                   "2023-04-04|Delikát Hús Zrt.|MEAT-01|05:00|06:00"};
        // An empty result is still a search: the test expects this group's print button to be
        // shown here too.
        QTest::newRow("nothing in the period") << 3 << "1999" << QStringList();
    }
    // A search lists its log for the period, shows its own "Nyomtat", keeps its period, and empties the
    // other periods and hides their "Nyomtat".
    void searchesByPeriod()
    {
        QFETCH(int, group);
        QFETCH(QString, period);
        QFETCH(QStringList, rows);
        Printing p;
        // All four periods are filled beforehand, otherwise the later check that the other groups'
        // periods were emptied would prove nothing.
        for (int g = 0; g < 4; ++g) {
            QVERIFY(!p.printButton(g)->isVisible());
            p.edit(qPrintable(QStringLiteral("LabeledEdit%1").arg(g + 1)))->setText(QStringLiteral("2023"));
        }
        // Another group is searched first, for group 3 that is (3 + 1) % 4 = 0, so its print
        // button is showing and the search under test has to hide it again.
        p.search((group + 1) % 4, QStringLiteral("2023"));
        p.search(group, period);
        QCOMPARE(p.rows(), rows);
        for (int g = 0; g < 4; ++g) {
            QCOMPARE(p.printButton(g)->isVisible(), g == group);
            QCOMPARE(p.text(qPrintable(QStringLiteral("LabeledEdit%1").arg(g + 1))), g == group ? period : QString());
        }
        // Only one data row has group 1, so the picture is saved once.
        if (group == 1)
            Screenshot::save(p.form.get(), QStringLiteral("TForm29"));
    }

    // The dirty-zone and clean-zone prints set the title; the staff entrance's print reuses the last one,
    // also after the form was closed and opened again. Each template prints its log's columns.
    void titleAcrossPrintsAndReopening()
    {
        MessageBoxes boxes;
        {
            // The inner block destroys this form before the next one is built, so a title found
            // later cannot have been kept in the form.
            Printing p;
            p.search(2, QStringLiteral("2023-03"));
            const QString foreign = p.print(2);
            QVERIFY2(foreign.contains(kForeignTitle), qPrintable(foreign));
            for (const char *expected : {"Veltamar Kft.", "Dátum Helység Rendszám Érkezés Távozás",
                                         "2023-03-30 Nitra ABC-3 23:00 24:00", "1/1. oldal"})
                QVERIFY2(foreign.contains(QString::fromUtf8(expected)), qPrintable(foreign));
            QVERIFY(foreign.contains(TextValues::shortDate(QDate::currentDate())));
            p.search(0, QStringLiteral("2023-04-02"));
            const QString staff = p.print(0);
            QVERIFY2(staff.contains(kForeignTitle), qPrintable(staff));
            QVERIFY2(staff.contains(QStringLiteral("Dátum Név Érkezés Távozás")), qPrintable(staff));
            QVERIFY2(staff.contains(QStringLiteral("2023-04-02 Szabó Ödön 08:10 16:00")), qPrintable(staff));
        }
        Printing reopened;
        // The staff print must come first on the new form. A domestic or clean-zone print before
        // it would replace the foreign title whose survival is checked.
        reopened.search(0, QStringLiteral("2023-04-02"));
        QVERIFY(reopened.print(0).contains(kForeignTitle));
        reopened.search(1, QStringLiteral("2023-04"));
        const QString domestic = reopened.print(1);
        QVERIFY2(domestic.contains(QStringLiteral("Szennyes övezeti kapu belföldi forgalma")), qPrintable(domestic));
        QVERIFY(domestic.contains(QStringLiteral("2023-04-03 Bácsalmás ABC-2 09:10 10:10")));
        reopened.search(3, QStringLiteral("2023-04"));
        const QString clean = reopened.print(3);
        QVERIFY2(clean.contains(QStringLiteral("Tiszta övezeti kapu hús-szállító forgalma")), qPrintable(clean));
        QVERIFY2(clean.contains(QStringLiteral("Dátum Cégnév Rendszám Érkezés Távozás")), qPrintable(clean));
        QVERIFY(clean.contains(QStringLiteral("2023-04-20 Pannon Hűtő Kft. MEAT-02 10:00 12:00")));
        QCOMPARE(boxes.texts(), QStringList());
    }

    // "XLS mentés" saves the last search whole, headed by the statement's columns, under the name chosen;
    // before any search it saves a workbook without rows.
    void exportsTheLastSearch()
    {
        QTemporaryDir dir;
        MessageBoxes boxes;
        Printing p;
        const QString empty = dir.filePath(QStringLiteral("ures.xls"));
        // The answer is set up before the press, since the save dialog opens during it.
        SaveDialog::answer(p.form.get(), empty);
        p.press("BitBtn2");
        QCOMPARE(boxes.texts(), QStringList{"XLS mentése sikerült!"});
        // Accepts a sheet with no rows at all as well as one whose rows hold no cells.
        for (const QJsonValue &row : readSpreadsheet(empty).sheets.value(0))
            QVERIFY(row.toArray().isEmpty());

        // The staff search comes first so that its rows would show up if the export did not follow
        // the latest search.
        p.search(0, QStringLiteral("2023"));
        p.search(3, QStringLiteral("2023-04"));
        // The name is given without an ending and the file is read back with ".xls" added, so the
        // form has to supply it.
        const QString file = dir.filePath(QStringLiteral("tiszta"));
        SaveDialog::answer(p.form.get(), file);
        p.press("BitBtn2");
        const QJsonArray sheet = readSpreadsheet(file + QStringLiteral(".xls")).sheets.value(0);
        // One heading row and the two April deliveries, newest first.
        QCOMPARE(sheet.size(), 3);
        QCOMPARE(sheet.at(0).toArray().toVariantList(),
                 (QVariantList{"datum", "ceg", "rendszam", "erkezes", "tavozas"}));
        QCOMPARE(sheet.at(1).toArray().toVariantList(),
                 (QVariantList{"2023-04-20", "Pannon Hűtő Kft.", "MEAT-02", "10:00", "12:00"}));
        QCOMPARE(sheet.at(2).toArray().at(0).toString(), QStringLiteral("2023-04-04"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestGatePrinting)
#include "tst_gate_printing.moc"
