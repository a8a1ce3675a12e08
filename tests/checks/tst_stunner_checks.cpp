// The stunner check log against the real database: proposed readings, a recorded check, a return from
// another window, the navigator on identical checks, and the printed range.
#include "checks/proposed_readings.h"
#include "checks/stunner_check_form.h"
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

namespace {

using Form = FormUnderTest<TForm56>;

// Drives the stunner check form through its widgets and compares what the grid, the table kabito
// and the printed PDF show afterwards. The database and the templates are set up once before the
// first test, and init() resets the database before each one, so a test brings its own rows
// through addCheck() or the form. Rows that the first listing must hold go in before the form is
// constructed; a row that tests the refresh goes in after it. Stored rows are read back with
// kChecks, in ID order with the fields joined by '|'.
const QString kChecks =
    QStringLiteral("SELECT datum, frekvencia, feszultseg, aramer, fenyhang, kabmertek FROM kabito ORDER BY ID");

// Both ends count, which makes ten possible values. Text that is not a whole number fails through
// ok, whatever v then holds.
bool isProposedVoltage(const QString &text)
{
    bool ok = false;
    const qint64 v = TextValues::toWholeNumber(text, &ok);
    return ok && v >= 225 && v <= 234;
}

bool isProposedCurrent(const QString &text)
{
    // The pattern demands a point and exactly two decimals, so "1.3" and "1,30" both fail although
    // the amount lies in range.
    static const QRegularExpression twoDecimals(QStringLiteral("^1\\.[0-9]{2}$"));
    const double a = text.toDouble();
    return twoDecimals.match(text).hasMatch() && a >= 1.2 && a <= 1.4;
}

// Inserts directly, past the form, with the other four readings fixed. The arguments are pasted
// into the statement, so they must be plain ASCII without quotes.
void addCheck(const char *datum, const char *volts)
{
    TestDatabase::exec(QStringLiteral("INSERT INTO kabito (datum, frekvencia, feszultseg, aramer, fenyhang, kabmertek) "
                                      "VALUES ('%1', '50', '%2', '1.31', 'igen', 'megfelelő')")
                           .arg(QLatin1String(datum), QLatin1String(volts)));
}

} // namespace

class TestStunnerChecks : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program
    ConnectionParams params;

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("stunner_checks"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    void init() { TestDatabase::reset(); }

    // Every proposal is in range and written as the plant writes it; over many draws both ends of the
    // voltage range and currents on both sides of 1.3 come up.
    void proposalsStayInRangeAndFormat()
    {
        QSet<QString> volts;
        bool low = false, high = false;
        // With ten equally likely voltages, the chance that a given one stays away for 2000 draws
        // is 0.9 to the power of 2000, so a missing value points to the range and not to bad luck.
        for (int i = 0; i < 2000; ++i) {
            const QString v = ProposedReadings::voltage();
            const QString a = ProposedReadings::current();
            QVERIFY2(isProposedVoltage(v), qPrintable(v));
            QVERIFY2(isProposedCurrent(a), qPrintable(a));
            volts << v;
            // Comparing as text gives the numeric order here because the check above has just
            // fixed the shape to 1.xx. A draw of "1.30" itself sets neither flag.
            low = low || a < QStringLiteral("1.30");
            high = high || a > QStringLiteral("1.30");
        }
        // The set drops duplicates, and each member has already passed the range check, so a size
        // of ten means that every value from 225 to 234 came up.
        QCOMPARE(volts.size(), 10);
        QVERIFY(low && high);
    }

    void opensWithProposalsAndTheLog()
    {
        addCheck("2024-03-01", "230");
        addCheck("2024-03-05", "228");
        Form f;
        QCOMPARE(f.text("LabeledEdit1"), QStringLiteral("50"));
        QVERIFY(isProposedVoltage(f.text("LabeledEdit2")));
        QVERIFY(isProposedCurrent(f.text("LabeledEdit3")));
        QCOMPARE(f.control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("igen"));
        QCOMPARE(f.control<QComboBox>("ComboBox2")->currentText(), QStringLiteral("megfelelő"));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate::currentDate());
        // Compares the text on display, not the date behind it, so the picker has to show dates in
        // the database's own form.
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->text(), TextValues::dbDate(QDate::currentDate()));
        // The earlier check was inserted first, so this order shows that the grid lists the newest
        // date first.
        QCOMPARE(GridClicks::column(f.grid(), QStringLiteral("datum")), (QStringList{"2024-03-05", "2024-03-01"}));
        QCOMPARE(f.grid()->rows()->columns(),
                 (QStringList{"datum", "frekvencia", "feszultseg", "aramer", "fenyhang", "kabmertek", "ID"}));
        // Column 6 is ID, the last of the seven: the rows carry it, but the user does not see it.
        QVERIFY(f.grid()->isColumnHidden(6));
        Screenshot::save(f.form.get(), QStringLiteral("tform56"));
    }

    // The six texts are stored as they stand; then new proposals, the rest kept, no message.
    void recordStoresTheTextsAndProposesAgain()
    {
        Form f;
        // Has to exist before the button is pressed, so that a message raised by the save is
        // caught and the list can be checked for emptiness.
        MessageBoxes boxes;
        f.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 2, 29));
        // The blanks and the decimal comma are deliberate: trimming or converting the text on its
        // way to the table would change the expected row.
        f.edit("LabeledEdit1")->setText(QStringLiteral(" 49,8 "));
        f.edit("LabeledEdit2")->setText(QStringLiteral("231"));
        f.edit("LabeledEdit3")->setText(QStringLiteral("1,27"));
        // Index 1 is the negative answer in both boxes, while the form opens with the positive
        // ones, so a form that returned to its opening state after the save would be noticed.
        f.control<QComboBox>("ComboBox1")->setCurrentIndex(1);
        f.control<QComboBox>("ComboBox2")->setCurrentIndex(1);
        f.press("BitBtn2");
        QCOMPARE(TestDatabase::rows(kChecks),
                 QStringList{QStringLiteral("2024-02-29| 49,8 |231|1,27|nem|nem megfelelő")});
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
        QCOMPARE(f.text("LabeledEdit1"), QStringLiteral(" 49,8 "));
        QVERIFY(isProposedVoltage(f.text("LabeledEdit2")));
        // The typed "1,27" fails this pattern because of its comma, so the line passes only once a
        // new current has been proposed.
        QVERIFY(isProposedCurrent(f.text("LabeledEdit3")));
        QCOMPARE(f.control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("nem"));
        QCOMPARE(f.control<QComboBox>("ComboBox2")->currentText(), QStringLiteral("nem megfelelő"));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 2, 29));
    }

    // A look at another window keeps the measurement being typed; the log shows what others recorded.
    void returnFromAnotherWindowKeepsTheTypedReadings()
    {
        Form f(Form::Shown::Active);
        f.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 1, 15));
        // 219 and 1.05 lie outside the proposed ranges, so a fresh proposal could not be mistaken
        // for the typed values.
        f.edit("LabeledEdit2")->setText(QStringLiteral("219"));
        f.edit("LabeledEdit3")->setText(QStringLiteral("1.05"));
        // The form is already open with an empty log, so the single row expected below can only
        // come from reading the table again on return.
        addCheck("2024-01-14", "230");
        FormControls::returnFromAnotherWindow(f.form.get());
        QCOMPARE(f.text("LabeledEdit2"), QStringLiteral("219"));
        QCOMPARE(f.text("LabeledEdit3"), QStringLiteral("1.05"));
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate(2024, 1, 15));
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
    }

    void navigatorDeletesOneOfTwoIdenticalChecks()
    {
        addCheck("2024-03-01", "230");
        addCheck("2024-03-01", "230");
        Form f;
        MessageBoxes boxes(QMessageBox::Yes);
        // Selects the second of two rows that differ only in ID, because the navigator deletes the
        // selected row.
        f.grid()->setCurrentIndex(f.grid()->rows()->index(1, 0));
        f.control<DbNavigator>("DBNavigator1")->button(DbNavigator::Delete)->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Törli a kijelölt sort?")});
        // A delete that matched on the visible values would have taken both rows and left this
        // list empty.
        QCOMPARE(TestDatabase::rows(kChecks), QStringList{QStringLiteral("2024-03-01|50|230|1.31|igen|megfelelő")});
        QCOMPARE(f.grid()->rows()->rowCount(), 1);
    }

    // Both end days are in, newest first; the range is printed as typed.
    void printsTheRangeWithBothEndDays()
    {
        // The first and last days lie one day outside the range typed below, and the second and
        // fourth are its end days, so an error of one day at either end changes the list.
        for (const char *day : {"2022-12-31", "2023-01-01", "2023-01-17", "2023-01-31", "2023-02-01"})
            addCheck(day, "229");
        Form f;
        f.edit("Edit1")->setText(QStringLiteral("2023-01-01"));
        f.edit("Edit2")->setText(QStringLiteral("2023-01-31"));
        PreviewCapture capture;
        f.press("BitBtn1");
        QCOMPARE(capture.last().templateName, QStringLiteral("kabito.lrf"));
        const QStringList lines = PdfReader::lines(PdfReader::text(capture.last().pdf));
        QStringList days;
        // Picks out the table rows: they start with the year and hold the result. The line with
        // the range starts with its label and is passed over; the first ten characters of a row
        // are its date.
        for (const QString &line : lines)
            if (line.startsWith(QStringLiteral("20")) && line.contains(QStringLiteral("megfelelő")))
                days << line.left(10);
        QCOMPARE(days, (QStringList{"2023-01-31", "2023-01-17", "2023-01-01"}));
        const QString printed = lines.join(QLatin1Char('\n'));
        for (const char *text : {"Veltamar Kft.", "Kábítóeszköz ellenőrzés", "Időszak: 2023-01-01 - 2023-01-31",
                                 "2023-01-31 50 229 1.31 igen megfelelő", "Nyomtatva:", "1/1. oldal"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), text);
    }
};

QTEST_MAIN(TestStunnerChecks)
#include "tst_stunner_checks.moc"
