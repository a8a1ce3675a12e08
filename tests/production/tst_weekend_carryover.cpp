// The weekend carry-over form against the real database: the remaining count of a clicked delivery, lines
// added as the fields stand, "Töröl" for every workstation.
#include "core/database.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "production/weekend_carryover_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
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

// Adds to the shared form helper a way to read the entry fields as one list, so a test can compare
// them all at once or keep a snapshot for later.
struct Form : FormUnderTest<TForm30>
{
    // The order matters to the comparisons: code, producer, place, contract mark, delivered count,
    // count handed over, remaining count.
    QStringList fields() const
    {
        QStringList out;
        for (const char *name :
             {"LabeledEdit1", "LabeledEdit3", "LabeledEdit6", "LabeledEdit9", "Edit1", "Edit2", "LabeledEdit4"})
            out << text(name);
        return out;
    }
};

// Reads the table itself rather than the grid, so it shows what was really stored. Sorting by ID
// gives the lines in the order they were added.
QStringList weekendLines()
{
    return TestDatabase::rows(
        QStringLiteral("SELECT hkod, htenyeszto, hcim, hdb, hbervagas FROM temp_hetvege ORDER BY ID"));
}

} // namespace

class TestWeekendCarryover : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramFolder> programFolder; // the templates the build puts beside the program
    // Kept from the set-up so that a test can open a second connection to the same database.
    ConnectionParams params;

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("weekend_carryover"));
        programFolder = std::make_unique<ProgramFolder>(ProgramFolder::Templates::Built);
    }
    // Several tests count the lines of the weekend list, so each must start without those of the
    // test before it.
    void init() { TestDatabase::reset(); }

    // Worked example: 50 delivered, 30 handed over in a batch, so 20 remain, and 20 is the count
    // that goes into the list.
    void addsTheRemainingCount()
    {
        addDelivery(Delivery("AB50").count(50).from("Nagy Farm", "Baja", "31").contract());
        addDelivery(Delivery("AB10").on("2024-03-01").count(10));
        ProductionRows::addBatch("AB50", "2024-03-05", 30);
        Form f;
        // Seven empty texts: the form opens with no delivery loaded into the fields, even though
        // the grid already lists two.
        QCOMPARE(f.fields(), QStringList(7, QString()));
        QCOMPARE(GridClicks::column(f.grid("DBGrid1"), "sorsz_intra"), (QStringList{"AB50", "AB10"}));
        f.choose("AB50");
        QCOMPARE(f.fields(), (QStringList{"31", "Nagy Farm", "Baja", QStringLiteral("Bérvágás"), "50", "30", "20"}));
        f.press("BitBtn1");
        QCOMPARE(weekendLines(), QStringList{QStringLiteral("31|Nagy Farm|Baja|20|Bérvágás")});
        QCOMPARE(f.grid("DBGrid2")->rows()->columns(),
                 (QStringList{"hkod", "htenyeszto", "hcim", "hdb", "hbervagas", "ID"}));
        QCOMPARE(GridClicks::column(f.grid("DBGrid2"), "hdb"), QStringList{"20"});
        // A successful add empties the fields, so a delivery has to be chosen again before the
        // next add. A refused add leaves them filled, as emptyCountIsRefusedByTheDatabase()
        // checks.
        QCOMPARE(f.fields(), QStringList(7, QString()));

        // nothing handed over: "0" and the whole count
        f.choose("AB10");
        QCOMPARE(f.text("Edit2"), QStringLiteral("0"));
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("10"));
        f.press("BitBtn1");
        QCOMPARE(GridClicks::column(f.grid("DBGrid2"), "hdb"), (QStringList{"20", "10"}));
        Screenshot::save(f.form.get(), QStringLiteral("tform30_list"));
    }

    // Only a click loads a delivery into the fields. Moving through the grid with the arrow keys
    // changes the current row, but the fields still hold the delivery clicked before, and that is
    // what they show.
    void keyboardChangesNothing()
    {
        addDelivery(Delivery("FIRST").on("2024-03-05").count(30));
        addDelivery(Delivery("SECOND").on("2024-03-04").count(20));
        Form f;
        f.choose("FIRST");
        const QStringList chosen = f.fields();
        f.grid("DBGrid1")->setFocus();
        QTest::keyClick(f.grid("DBGrid1"), Qt::Key_Down);
        // Proves that the key did move the current row; without this the next check would pass
        // even if the key had no effect.
        QCOMPARE(f.grid("DBGrid1")->current(QStringLiteral("sorsz_intra")), QStringLiteral("SECOND"));
        QCOMPARE(f.fields(), chosen);
    }

    // A delivery with nothing left leaves "Kiadható:" empty; the database refuses the empty count, the
    // list and the fields stay as they were.
    void emptyCountIsRefusedByTheDatabase()
    {
        addDelivery(Delivery("FULL").count(30));
        ProductionRows::addBatch("FULL", "2024-03-05", 30);
        Form f;
        f.choose("FULL");
        // 30 - 30 leaves nothing, and the field shows that as empty text, not "0". The handed-over
        // field does the opposite and shows "0" when there is no batch.
        QCOMPARE(f.text("LabeledEdit4"), QString());
        const QStringList chosen = f.fields();
        // Has to exist before the button is pressed, so that it is in place when the message
        // appears.
        MessageBoxes boxes;
        f.press("BitBtn1");
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("Az adatbázis nem fogadta el a módosítást")));
        QCOMPARE(ProductionRows::count("temp_hetvege"), 0);
        QCOMPARE(f.fields(), chosen);
    }

    void clearEmptiesTheListForEveryWorkstation()
    {
        addDelivery(Delivery("AB50").count(50));
        Form f;
        f.choose("AB50");
        f.press("BitBtn1");
        // Needed because the first add emptied the fields.
        f.choose("AB50");
        f.press("BitBtn1"); // the same delivery twice: nothing stops it
        QCOMPARE(f.grid("DBGrid2")->rows()->rowCount(), 2);
        // A second form opened afterwards shows both lines, since the list lives in a database
        // table and not in the form.
        Form other;
        QCOMPARE(other.grid("DBGrid2")->rows()->rowCount(), 2);
        f.press("Button1");
        QCOMPARE(f.grid("DBGrid2")->rows()->rowCount(), 0);
        QString seenElsewhere;
        {
            // A separate connection stands for another workstation and shows that the deletion
            // reached the database, not just the grid. The inner block destroys this handle before
            // removeDatabase() is called; Qt warns that the connection is still in use if a handle
            // remains.
            QSqlDatabase second = Database::openNamed(params, QStringLiteral("second-workstation"));
            seenElsewhere = Sql::scalar(QStringLiteral("SELECT COUNT(*) FROM temp_hetvege"), {}, second);
            second.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("second-workstation"));
        QCOMPARE(seenElsewhere, QStringLiteral("0"));
    }

    // The printed total is the sum of the remaining counts: 20 from AB50 and 10 from AB10 make 30.
    // AB10 is not contract slaughter, so its line ends with the count.
    void printsTheWeekendList()
    {
        addDelivery(Delivery("AB50").count(50).from("Nagy Farm", "Baja", "31").contract());
        addDelivery(Delivery("AB10").on("2024-03-01").count(10));
        ProductionRows::addBatch("AB50", "2024-03-05", 30);
        Form f;
        for (const char *id : {"AB50", "AB10"}) {
            f.choose(QString::fromLatin1(id));
            f.press("BitBtn1");
        }
        // Created before the print button is pressed, so that it can catch the report that the
        // press produces.
        PreviewCapture capture;
        f.press("Button2");
        QCOMPARE(capture.last().templateName, QStringLiteral("hetvege.lrf"));
        const QString printed = capture.lastText();
        for (const char *text : {"Veltamar Kft.", "Hétvégére maradó tételek", "Kód", "Tenyésztő", "Cím", "Darab",
                                 "Bérvágás", "31 Nagy Farm Baja 20 Bérvágás", "12 Kiss Tanya Bácsalmás 10",
                                 "Összesen: 30", "Nyomtatva:", "1/1. oldal"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), text);
    }
};

QTEST_MAIN(TestWeekendCarryover)
#include "tst_weekend_carryover.moc"
