// The traceability report forms against the real database: the deliveries of a period, and their batches
// joined on the identifier alone.
#include "printing/report_document.h"
#include "printing/report_preview.h"
#include "production/intake_traceability_form.h"
#include "production/slaughter_traceability_form.h"
#include "support/form_controls.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/production_rows.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Returns the named column in row order, so a test can compare the values and their order
// together. With no rows the loop never runs, so an empty report gives an empty list whatever name
// is passed.
QStringList column(const ReportRows &rows, const QString &name)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, rows.columnIndex(name));
    return out;
}

// Starts the search from the keyboard, with Return in the period field;
// sharedIdentifiersMultiplyLines() takes the other way and clicks BitBtn1. It is a template so
// that it accepts both forms as well as the TraceabilityForm base used in reportShowsInTheForm().
template <typename Form>
void search(Form &form, const QString &period)
{
    auto *edit = FormControls::find<QLineEdit>(&form, "Edit1");
    edit->setText(period);
    QTest::keyClick(edit, Qt::Key_Return);
}

// One delivery in February and three in March, two of them on the same day at different hours, so
// that both the day and the hour decide the order. Only MAR-MORNING and FEB have batches; the
// other two must be missing from the batch report.
void addDeliveries()
{
    addDelivery(Delivery("FEB").on("2024-02-28"));
    addDelivery(Delivery("MAR-MORNING").on("2024-03-04").at(7));
    addDelivery(Delivery("MAR-AFTERNOON").on("2024-03-04").at(14));
    // No hour or count is given here. The printed report expects hour 7 and a total of 120 for the
    // three March deliveries, so these rows lean on the defaults of Delivery: 7 o'clock and 40
    // head.
    addDelivery(Delivery("MAR-LATE").on("2024-03-29"));
    ProductionRows::addBatch("MAR-MORNING", "2024-03-05", 10, "1 - 10", "3");
    // Slaughtered in April but delivered in March: a filter on the day of slaughter would lose
    // this line and the next.
    ProductionRows::addBatch("MAR-MORNING", "2024-04-02", 20, "1 - 20", "4");
    ProductionRows::addBatch("MAR-MORNING", "2024-04-03", 10, "21 - 30", "5");
    // The opposite case: slaughtered in March but delivered in February, so a search for 2024-03
    // must leave it out.
    ProductionRows::addBatch("FEB", "2024-03-01", 40, "1 - 40");
}

} // namespace

class TestTraceability : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program

private slots:
    // Runs once, before the first test. The folder is held in a member so that it outlives this
    // function and is still there when the tests load their report templates.
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("traceability"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    // Qt Test calls this before each test function and again before each data row, so
    // addDeliveries() can run for every row without its deliveries piling up.
    void init() { TestDatabase::reset(); }

    // A period may be a year, a month or a day. The lists are in the expected order: for
    // "2024-03", the 29th comes first, then 14 o'clock on the 4th, then 7 o'clock on the 4th.
    void intakeOfAPeriodNewestFirst_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("deliveries");
        QTest::newRow("month") << "2024-03" << QStringList{"MAR-LATE", "MAR-AFTERNOON", "MAR-MORNING"};
        QTest::newRow("day") << "2024-03-04" << QStringList{"MAR-AFTERNOON", "MAR-MORNING"};
        QTest::newRow("year") << "2024" << QStringList{"MAR-LATE", "MAR-AFTERNOON", "MAR-MORNING", "FEB"};
        QTest::newRow("nothing typed: everything")
            << "" << QStringList{"MAR-LATE", "MAR-AFTERNOON", "MAR-MORNING", "FEB"};
        // Text that is not a date must find nothing; it must not fall back to the full list that
        // an empty field gives.
        QTest::newRow("not a date") << "márc" << QStringList{};
    }

    void intakeOfAPeriodNewestFirst()
    {
        QFETCH(QString, period);
        QFETCH(QStringList, deliveries);
        addDeliveries();
        TForm22 form;
        form.show();
        // Keyboard focus can only be checked once the window is on the screen, so the wait has to
        // come before the hasFocus() check.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(FormControls::find<QLineEdit>(&form, "Edit1")->hasFocus());
        search(form, period);
        // This runs for the "not a date" row too, so the report must keep its columns even when it
        // has no lines.
        QCOMPARE(form.reportRows().columns(),
                 (QStringList{"datum", "ora", "sorsz_intra", "tenyeszet", "cim", "rendszam", "pot", "db", "bervagas",
                              "kod", "szallas", "integrator"}));
        QCOMPARE(column(form.reportRows(), "sorsz_intra"), deliveries);
        Screenshot::save(&form, QStringLiteral("tform22"));
    }

    // One line a batch of the deliveries that arrived in the period, whatever the day of slaughter.
    void batchesOfThePeriodsDeliveries()
    {
        addDeliveries();
        TForm23 form;
        form.show();
        search(form, QStringLiteral("2024-03"));
        const ReportRows &rows = form.reportRows();
        // The twelve columns of the intake report come first, unchanged, followed by five more for
        // the batch.
        QCOMPARE(rows.columns(), (QStringList{"datum", "ora", "sorsz_intra", "tenyeszet", "cim", "rendszam", "pot",
                                              "db", "bervagas", "kod", "szallas", "integrator", "vdatum",
                                              "vsorsz_intra", "vdb", "vszallas", "vsorszam"}));
        // MAR-MORNING appears once for each of its three batches. MAR-AFTERNOON and MAR-LATE
        // arrived in the period too, but without a batch they get no line.
        QCOMPARE(column(rows, "sorsz_intra"), (QStringList{"MAR-MORNING", "MAR-MORNING", "MAR-MORNING"}));
        // Sorted before comparing, because the test does not fix the order of batches within one
        // delivery.
        QStringList batches = column(rows, "vdatum");
        batches.sort();
        QCOMPARE(batches, (QStringList{"2024-03-05", "2024-04-02", "2024-04-03"}));
        // "db" is the delivery's own count repeated on each line, not the batch's count. Adding it
        // up would give 120 for 40 head.
        QCOMPARE(column(rows, "db"), (QStringList{"40", "40", "40"}));
        QStringList ranges = column(rows, "vsorszam");
        ranges.sort();
        QCOMPARE(ranges, (QStringList{"1 - 10", "1 - 20", "21 - 30"}));
        Screenshot::save(&form, QStringLiteral("tform23"));
    }

    // Two deliveries with the same identifier, two batches: each delivery gets both batches.
    void sharedIdentifiersMultiplyLines()
    {
        addDelivery(Delivery("SAME").on("2024-03-04").count(30));
        addDelivery(Delivery("SAME").on("2024-03-10").count(12));
        ProductionRows::addBatch("SAME", "2024-03-05", 30);
        ProductionRows::addBatch("SAME", "2024-03-11", 12);
        TForm23 form;
        form.show();
        FormControls::find<QLineEdit>(&form, "Edit1")->setText(QStringLiteral("2024-03"));
        FormControls::find<QPushButton>(&form, "BitBtn1")->click();
        QCOMPARE(form.reportRows().rowCount(), 4);
        // The newer delivery comes first with both of its lines, then the older one.
        QCOMPARE(column(form.reportRows(), "datum"),
                 (QStringList{"2024-03-10", "2024-03-10", "2024-03-04", "2024-03-04"}));
        QStringList pairs;
        for (int r = 0; r < 4; ++r)
            pairs << column(form.reportRows(), "db").value(r) + QLatin1Char('/') +
                         column(form.reportRows(), "vdb").value(r);
        pairs.sort();
        // Each pair is delivery count/batch count. "12/30" and "30/12" are the crossed pairs: the
        // join sees only the identifier, so it cannot tell which batch came from which delivery.
        QCOMPARE(pairs, (QStringList{"12/12", "12/30", "30/12", "30/30"}));
    }

    // "Keres" shows the report inside the form, with the period and the period's lines.
    void reportShowsInTheForm_data()
    {
        QTest::addColumn<bool>("handover");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("printed");
        // The total adds the "db" of the three March deliveries: 3 x 40 = 120.
        QTest::newRow("intake") << false << "nyom_besz.lrf" << QStringList{"Nyomonkövetés - élőállat átvétel",
                                                                           "Időszak: 2024-03",
                                                                           "Integrátor",
                                                                           "2024-03-29 7 MAR-LATE Kiss Tanya",
                                                                           "2024-03-04 14 MAR-AFTERNOON",
                                                                           "Összesen: 120"};
        // The total adds the batch counts, 10 + 20 + 10 = 40, and not the repeated delivery count.
        // The batch line shows the day of slaughter, the identifier, then 10, "5" and "21 - 30" as
        // given to addBatch().
        QTest::newRow("handover") << true << "nyom_vagas.lrf" << QStringList{"Nyomonkövetés - vágásra adás",
                                                                             "Időszak: 2024-03",
                                                                             "Vágás napja",
                                                                             "Vágási sorszám",
                                                                             "2024-04-03 MAR-MORNING 10 5 21 - 30",
                                                                             "Összesen: 40"};
    }

    void reportShowsInTheForm()
    {
        QFETCH(bool, handover);
        QFETCH(QString, templateName);
        QFETCH(QStringList, printed);
        addDeliveries();
        std::unique_ptr<TraceabilityForm> form;
        if (handover)
            form = std::make_unique<TForm23>();
        else
            form = std::make_unique<TForm22>();
        form->show();
        auto *preview = FormControls::find<ReportPreview>(form.get(), "frPreview1");
        // The preview must be empty before the search; otherwise the check after it could pass on
        // a document that was already there.
        QVERIFY(!preview->document());
        search(*form, QStringLiteral("2024-03"));
        QVERIFY(preview->document());
        QCOMPARE(preview->document()->name(), templateName);
        PreviewCapture capture;
        // Lines are joined with a newline, so an expected text that spans several columns matches
        // only if those columns were printed on the same line.
        const QString text = PdfReader::lines(PdfReader::text(capture.save(*preview->document()))).join(u'\n');
        // The three added texts must appear on both reports, whichever form is tested.
        for (const QString &expected : printed + QStringList{"Veltamar Kft.", "Nyomtatva:", "1/1. oldal"})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
        Screenshot::save(form.get(), handover ? QStringLiteral("tform23_report") : QStringLiteral("tform22_report"));
    }
};

QTEST_MAIN(TestTraceability)
#include "tst_traceability.moc"
