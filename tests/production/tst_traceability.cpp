// The traceability report forms against the real database: the deliveries of a period, and their batches
// joined on the identifier alone.
#include "app/printing/report_document.h"
#include "app/printing/report_preview.h"
#include "production/intake_traceability.h"
#include "production/slaughter_traceability.h"
#include "support/production_rows.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

QStringList column(const ReportRows &rows, const QString &name)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, rows.columnIndex(name));
    return out;
}

template <typename Form>
void search(Form &form, const QString &period)
{
    auto *edit = form.template findChild<QLineEdit *>(QStringLiteral("Edit1"));
    edit->setText(period);
    QTest::keyClick(edit, Qt::Key_Return);
}

void addDeliveries()
{
    addDelivery(Delivery("FEB").on("2024-02-28"));
    addDelivery(Delivery("MAR-MORNING").on("2024-03-04").at(7));
    addDelivery(Delivery("MAR-AFTERNOON").on("2024-03-04").at(14));
    addDelivery(Delivery("MAR-LATE").on("2024-03-29"));
    ProductionRows::addBatch("MAR-MORNING", "2024-03-05", 10, "1 - 10", "3");
    ProductionRows::addBatch("MAR-MORNING", "2024-04-02", 20, "1 - 20", "4");
    ProductionRows::addBatch("MAR-MORNING", "2024-04-03", 10, "21 - 30", "5");
    ProductionRows::addBatch("FEB", "2024-03-01", 40, "1 - 40");
}

} // namespace

class TestTraceability : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("traceability")); }
    void init() { TestDatabase::reset(); }

    void intakeOfAPeriodNewestFirst_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("deliveries");
        QTest::newRow("month") << "2024-03" << QStringList{"MAR-LATE", "MAR-AFTERNOON", "MAR-MORNING"};
        QTest::newRow("day") << "2024-03-04" << QStringList{"MAR-AFTERNOON", "MAR-MORNING"};
        QTest::newRow("year") << "2024" << QStringList{"MAR-LATE", "MAR-AFTERNOON", "MAR-MORNING", "FEB"};
        QTest::newRow("nothing typed: everything") << "" << QStringList{"MAR-LATE", "MAR-AFTERNOON", "MAR-MORNING", "FEB"};
        QTest::newRow("not a date") << "márc" << QStringList{};
    }

    void intakeOfAPeriodNewestFirst()
    {
        QFETCH(QString, period);
        QFETCH(QStringList, deliveries);
        addDeliveries();
        TForm22 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->hasFocus());
        search(form, period);
        QCOMPARE(form.reportRows().columns(), (QStringList{"datum", "ora", "sorsz_intra", "tenyeszet", "cim", "rendszam",
                                                            "pot", "db", "bervagas", "kod", "szallas", "integrator"}));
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
        QCOMPARE(rows.columns(), (QStringList{"datum", "ora", "sorsz_intra", "tenyeszet", "cim", "rendszam", "pot", "db",
                                               "bervagas", "kod", "szallas", "integrator", "vdatum", "vsorsz_intra",
                                               "vdb", "vszallas", "vsorszam"}));
        QCOMPARE(column(rows, "sorsz_intra"), (QStringList{"MAR-MORNING", "MAR-MORNING", "MAR-MORNING"}));
        QStringList batches = column(rows, "vdatum");
        batches.sort();
        QCOMPARE(batches, (QStringList{"2024-03-05", "2024-04-02", "2024-04-03"}));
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
        form.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("2024-03"));
        form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        QCOMPARE(form.reportRows().rowCount(), 4);
        QCOMPARE(column(form.reportRows(), "datum"), (QStringList{"2024-03-10", "2024-03-10", "2024-03-04", "2024-03-04"}));
        QStringList pairs;
        for (int r = 0; r < 4; ++r)
            pairs << column(form.reportRows(), "db").value(r) + QLatin1Char('/') + column(form.reportRows(), "vdb").value(r);
        pairs.sort();
        QCOMPARE(pairs, (QStringList{"12/12", "12/30", "30/12", "30/30"}));
    }
};

QTEST_MAIN(TestTraceability)
#include "tst_traceability.moc"
