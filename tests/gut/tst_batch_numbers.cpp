// Gut batch numbers: issuing (the offer kept, typed over, empty; the year from the issue date), outside
// batches, the workers list, two workstations never taking one number, the traceability view's release,
// and the workers and traceability windows over the modal batch-number form.
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "forms/labeled_edit.h"
#include "gut/batch_number_form.h"
#include "gut/batch_trace_form.h"
#include "gut/gut_data.h"
#include "gut/workers_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QToolButton>
#include <QtTest>

#include <optional>

#include <set>

namespace {

// Drives the batch-number form and GutData against a test database, comparing what the windows
// show with the rows in belsorsz and the counter in belsor. init() restores the tables, sets the
// counter to 125 and adds two workers before a test runs. The form tests then call open(), which
// builds the form in f; number() and issue() reach through f, so they need open() first. The two
// tests that show no form call GutData::issue directly or through Workstation threads with
// connections of their own. cleanup() closes and destroys whatever form is left.
const QString kBatchColumns =
    QStringLiteral("SELECT sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, cimzett, kidatum, keszito, db, "
                   "gyarto, gyartazon FROM belsorsz ORDER BY id");

// sor holds the next number to offer, not the last one issued: it reads 126 once 125 is taken.
// With no row, value(0) gives an empty string instead of an index failure.
QString counterRow() { return TestDatabase::rows(QStringLiteral("SELECT sor FROM belsor WHERE ID = 1")).value(0); }

// Sets the number and date and leaves the other fields at their defaults. The caller supplies the
// year suffix, and the fixed 2021 date agrees with the "/21" the tests pass.
GutData::NewBatch numbered(const QString &sorszam)
{
    GutData::NewBatch batch;
    batch.sorszam = sorszam;
    batch.kdatum = QStringLiteral("2021-02-23");
    return batch;
}

// An UPDATE, so the row with ID 1 must already exist; init() therefore calls this after
// TestDatabase::reset().
void setCounter(int value) { TestDatabase::exec(QStringLiteral("UPDATE belsor SET sor = %1 WHERE ID = 1").arg(value)); }

// A workstation of its own: takes numbers on its own connection as the form does, until it has taken count.
class Workstation : public QThread
{
public:
    // n goes into the connection name, so stations running together need different values: Qt
    // connection names are shared by the whole process.
    Workstation(ConnectionParams params, int n, int count) : m_params(std::move(params)), m_n(n), m_count(count) {}
    QStringList taken;
    // Written by the thread in run(), so the test reads it after wait() has returned. Empty means
    // that no AppError ended the loop early.
    QString error;

protected:
    void run() override
    {
        try {
            // Opened inside run() because Qt allows a database connection to be used just from the
            // thread that created it; opening it in the constructor would tie it to the test's
            // thread.
            QSqlDatabase db = Database::openNamed(m_params, QStringLiteral("station%1").arg(m_n));
            QString remembered = GutData::counter(db);
            while (taken.size() < m_count) {
                const GutData::NewBatch batch = numbered(remembered + QStringLiteral("/21"));
                // If the other station took the number after remembered was read, issued is false
                // and the number is not added to taken. The loop then reads the counter again:
                // when both hold 125, one stores 125/21 and the other goes on with a later number.
                const GutData::IssueOutcome outcome = GutData::issue(batch, true, remembered, db);
                if (outcome.issued)
                    taken << batch.sorszam;
                remembered = GutData::counter(db);
            }
        } catch (const AppError &e) {
            // An exception must not leave QThread::run(), so the text is kept for the main thread,
            // which compares it with an empty string.
            error = e.text();
        }
    }

private:
    ConnectionParams m_params;
    int m_n;
    int m_count;
};

} // namespace

class TestBatchNumbers : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // Optional because the form has to be built after init() has prepared the rows, and because a
    // test may destroy and rebuild it midway.
    std::optional<FormUnderTest<TForm42>> f;

    LabeledEdit *number() const { return f->control<LabeledEdit>("LabeledEdit1"); }
    void issue() const { f->control<QPushButton>("BitBtn1")->click(); }

    // Leaves the form active with its grid loaded, so a test can compare or click rows straight
    // away.
    void open()
    {
        f.emplace(FormUnderTest<TForm42>::Shown::Active);
        QVERIFY(f->control<DataGrid>("DBGrid1")->waitUntilLoaded());
        // A fixed date makes the issued numbers end in "/21" whatever day the tests run on; the
        // form takes the year from this field.
        f->control<QDateEdit>("DateTimePicker1")->setDate(QDate(2021, 2, 23));
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        // Kept so that staleOffer() and the Workstation threads can open further connections to
        // the same test database.
        params = TestDatabase::create(QStringLiteral("gut_batch_numbers"));
    }

    void init()
    {
        TestDatabase::reset();
        setCounter(125);
        TestDatabase::exec(QStringLiteral("INSERT INTO bdolgozo (nev) VALUES ('Nagy Béla'), ('Kiss Anna')"));
    }

    void cleanup()
    {
        // f is empty after the tests that never open a form, and after windowsOverTheModalForm(),
        // which resets it itself.
        if (f)
            f->form->close();
        f.reset();
    }

    // 125 offered and kept; then 126 typed over with 90; then nothing typed.
    void issuing()
    {
        MessageBoxes boxes;
        open();
        QCOMPARE(number()->text(), QStringLiteral("125"));
        QCOMPARE(f->control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("gyomor"));
        QCOMPARE(f->control<QComboBox>("ComboBox2")->currentText(), QStringLiteral("láda"));
        QCOMPARE(f->control<QComboBox>("DBLookupComboBox1")->currentIndex(), -1);
        // The offer is kept: 125 with the date 2021-02-23 is stored as 125/21, and the counter
        // moves to 126.
        issue();
        QCOMPARE(counterRow(), QStringLiteral("126"));
        QCOMPARE(number()->text(), QStringLiteral("126"));
        // A number typed over the offer of 126 still uses that offer up: 90 is stored with the
        // year of the new date as 90/22, and the next offer is 127, not 91.
        number()->setText(QStringLiteral("90"));
        f->control<QDateEdit>("DateTimePicker1")->setDate(QDate(2022, 1, 3));
        issue();
        QCOMPARE(number()->text(), QStringLiteral("127"));
        // An empty number is refused with a message. The two stored rows and the counter, still
        // 127, show that nothing was written.
        number()->clear();
        issue();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Meg kell adni a sorszámot!!!")});
        // The seven bars after láda enclose six empty columns, lezarva to db: a batch of the
        // default producer starts open, without addressee, workers or quantity.
        QCOMPARE(TestDatabase::rows(kBatchColumns),
                 (QStringList{"125/21|2021-02-23|gyomor|láda|||||||Veltamar Kft.|V-LT1",
                              "90/22|2022-01-03|gyomor|láda|||||||Veltamar Kft.|V-LT1"}));
        QCOMPARE(counterRow(), QStringLiteral("127"));
        // The grid is polled because it may still be loading. The later batch comes first although
        // 90 is less than 125, so the order does not follow the number.
        QTRY_COMPARE(GridClicks::column(f->control<DataGrid>("DBGrid1"), QStringLiteral("sorszam")),
                     (QStringList{"90/22", "125/21"}));
        Screenshot::save(f->form.get(), QStringLiteral("TForm42"));
    }

    void responsibleWorkers_data()
    {
        QTest::addColumn<QStringList>("picks"); // "+name" appends a pick, "=text" types the list
        QTest::addColumn<QString>("keszito");
        QTest::newRow("built list") << QStringList{"+Kiss Anna", "+Nagy Béla"} << "Kiss Anna, Nagy Béla";
        // Typed text has no separator at its end, so nothing may be cut off when the list is
        // stored.
        QTest::newRow("typed name keeps its last letter") << QStringList{"=Kiss Anna"} << "Kiss Anna";
        QTest::newRow("appended with nothing picked") << QStringList{"+"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void responsibleWorkers()
    {
        QFETCH(QStringList, picks);
        QFETCH(QString, keszito);
        open();
        auto *lookup = f->control<QComboBox>("DBLookupComboBox1");
        for (const QString &pick : picks) {
            if (pick.startsWith(QLatin1Char('='))) {
                f->control<QLineEdit>("Edit1")->setText(pick.mid(1));
                continue;
            }
            // For the pick "+" the name is empty, findText() returns -1 and the list stays without
            // a choice; pressing the append button must then add nothing.
            lookup->setCurrentIndex(lookup->findText(pick.mid(1)));
            f->control<QPushButton>("BitBtn2")->click();
        }
        issue();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT keszito FROM belsorsz")), QStringList{keszito});
        // The field is emptied after issuing, so one batch's workers do not carry over to the
        // next.
        QCOMPARE(f->control<QLineEdit>("Edit1")->text(), QString());
    }

    void outsideBatches_data()
    {
        QTest::addColumn<QString>("consumable");
        QTest::addColumn<QString>("produced");
        QTest::addColumn<QString>("stored");
        // Just digits are typed and the mask supplies the hyphens, so 20220301 becomes 2022-03-01.
        // In stored the order turns round: the production date goes into lezarva and comes first,
        // the consumption date into fogyaszthato.
        QTest::newRow("filled") << "20220301"
                                << "20210220"
                                << "2021-02-20|2022-03-01";
        // Untouched masks are stored with their blanks and hyphens, not as empty strings. That
        // keeps lezarva filled, so the batch does not count as open.
        QTest::newRow("blank") << ""
                               << ""
                               << "    -  -  |    -  -  ";
    }
    void outsideBatches()
    {
        QFETCH(QString, consumable);
        QFETCH(QString, produced);
        QFETCH(QString, stored);
        open();
        // These controls belong to outside producers: hidden while the default producer is chosen,
        // shown for another one, and hidden again when issuing puts the default back.
        const char *outside[] = {"Label6", "Label7", "Label8", "Label9", "Edit2", "Edit3", "MaskEdit1", "MaskEdit2"};
        for (const char *name : outside)
            QVERIFY(!f->control(name)->isVisible());
        auto *producer = f->control<QComboBox>("ComboBox3");
        producer->setCurrentText(QStringLiteral("Dravola s.r.o."));
        for (const char *name : outside)
            QVERIFY(f->control(name)->isVisible());
        f->control<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("vékonybél"));
        f->control<QLineEdit>("Edit2")->setText(QStringLiteral("40"));
        // Typed in lower case to show that the field turns the letters into capitals.
        FormControls::type(f->control<QLineEdit>("Edit3"), QStringLiteral("sk-dr 12"));
        QCOMPARE(f->control<QLineEdit>("Edit3")->text(), QStringLiteral("SK-DR 12"));
        for (const auto &[mask, text] : {std::pair{"MaskEdit1", consumable}, std::pair{"MaskEdit2", produced}}) {
            f->control<QLineEdit>(mask)->setFocus();
            // Keys typed into a masked field land at the cursor, so it is put at the first
            // position; otherwise the digits could fill the wrong part of the date.
            f->control<QLineEdit>(mask)->home(false);
            QTest::keyClicks(f->control<QLineEdit>(mask), text);
        }
        issue();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT CONCAT(lezarva, '|', fogyaszthato), db, gyarto, gyartazon, "
                                                   "tartalom, kidatum FROM belsorsz")),
                 QStringList{stored + QStringLiteral("|40|Dravola s.r.o.|SK-DR 12|vékonybél|")});
        // Born closed: never among the open batches.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sorszam FROM belsorsz WHERE lezarva = ' '")), QStringList());
        QCOMPARE(producer->currentText(), QStringLiteral("Veltamar Kft."));
        for (const char *name : outside)
            QVERIFY(!f->control(name)->isVisible());
        for (const char *name : {"Edit2", "Edit3"})
            QCOMPARE(f->control<QLineEdit>(name)->text(), QString());
        // displayText() includes the mask's blanks, so an emptied date reads as spaces and hyphens
        // rather than as an empty string.
        QCOMPARE(f->control<QLineEdit>("MaskEdit1")->displayText(), QStringLiteral("    -  -  "));
    }

    // Another workstation took the offered number meanwhile: nothing is written, the new offer is shown and
    // taken at the next press. A number typed over never moves the counter down.
    void staleOffer()
    {
        MessageBoxes boxes;
        open();
        QSqlDatabase other = Database::openNamed(params, QStringLiteral("other"));
        // Plays the other workstation: the counter goes from 125 to 126 in the database while the
        // open form still offers 125.
        QVERIFY(GutData::issue(numbered(QStringLiteral("125/21")), true, QStringLiteral("125"), other).issued);
        issue();
        QCOMPARE(boxes.last(), QStringLiteral("A felajánlott sorszámot közben egy másik gépen kiadták. Az új sorszám: "
                                              "126. Nem történt rögzítés."));
        QCOMPARE(number()->text(), QStringLiteral("126"));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sorszam FROM belsorsz")), QStringList{"125/21"});
        // The form now holds the fresh offer, so the same button stores 126/21 and the counter
        // becomes 127.
        issue();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sorszam FROM belsorsz ORDER BY id")),
                 (QStringList{"125/21", "126/21"}));
        QCOMPARE(counterRow(), QStringLiteral("127"));

        // The form still offers 127 while the counter jumps to 500. Issuing the typed 90 must
        // leave 500 in place, and the form then shows 500 as its next offer.
        setCounter(500);
        number()->setText(QStringLiteral("90"));
        issue();
        QCOMPARE(counterRow(), QStringLiteral("500"));
        QCOMPARE(number()->text(), QStringLiteral("500"));
    }

    void twoWorkstationsAtOnce()
    {
        // Both stations start from the counter at 125 and take 25 numbers each, so they compete
        // for the same number again and again.
        Workstation a(params, 1, 25), b(params, 2, 25);
        a.start();
        b.start();
        QVERIFY(a.wait(120000) && b.wait(120000));
        QCOMPARE(a.error, QString());
        QCOMPARE(b.error, QString());
        const QStringList stored = TestDatabase::rows(QStringLiteral("SELECT sorszam FROM belsorsz"));
        QCOMPARE(stored.size(), 50);
        // A set drops duplicates, so 50 entries here as well as in the list mean that no number
        // was stored twice.
        QCOMPARE(int(std::set<QString>(stored.begin(), stored.end()).size()), 50);
        // 125 + 50 = 175: refused attempts used up no number.
        QCOMPARE(counterRow(), QStringLiteral("175"));
    }

    void noCounterRow()
    {
        TestDatabase::exec(QStringLiteral("DELETE FROM belsor"));
        // Without its counter row, issue() has to throw rather than invent a start, and the empty
        // belsorsz afterwards shows that no batch was left behind.
        QVERIFY_THROWS_EXCEPTION(AppError,
                                 GutData::issue(numbered(QStringLiteral("1/21")), false, QStringLiteral("1")));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sorszam FROM belsorsz")), QStringList());
    }

    // The traceability view: the batch's details and days, a day's slaughter, the release answered No and Yes.
    void traceAndRelease()
    {
        // A closed and delivered batch with quantity 40, so that the release has values to clear.
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, cimzett, kidatum, "
            "keszito, "
            "db, gyarto, gyartazon) VALUES ('7/21', '2021-02-01', 'gyomor', 'hordó', '2021-03-01', '2022-03-01', "
            "'Bél-Trade Kft.', '2021-03-05', '', '40', 'Veltamar Kft.', 'V-LT1')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO beltetel (sorszam, tdatum) VALUES ('7/21', '2021-02-01'), "
                                          "('7/21', '2021-02-02')"));
        // datum and bdatum differ on purpose: the row must be found by its datum, 2021-02-02.
        TestDatabase::exec(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, kod, tenyeszet, cim, db, bdatum) "
                                          "VALUES ('2021-02-02', 'B-12', '4410', 'Kovács Farm', 'Baja', 20, "
                                          "'2021-02-01')"));
        MessageBoxes boxes(QMessageBox::No);
        open();
        GridClicks::doubleClick(f->control<DataGrid>("DBGrid1"), 0);
        QTRY_VERIFY(Form46 && Form46->isVisible());
        const auto label = [](const char *name) { return FormControls::find<QLabel>(Form46.data(), name)->text(); };
        QCOMPARE(label("Label1"), QStringLiteral("7/21"));
        QCOMPARE(label("Label10"), QStringLiteral("gyomor (V-LT1)"));
        QCOMPARE(label("Label14"), QStringLiteral("Bél-Trade Kft."));
        QCOMPARE(label("Label17"), QStringLiteral("Nincs rögzítve"));
        auto *days = FormControls::find<DataGrid>(Form46.data(), "DBGrid1");
        QCOMPARE(GridClicks::column(days, QStringLiteral("tdatum")), (QStringList{"2021-02-02", "2021-02-01"}));
        // Days are listed newest first, so row 0 is 2021-02-02, the day that has a slaughter row.
        GridClicks::click(days, 0);
        auto *slaughter = FormControls::find<DataGrid>(Form46.data(), "DBGrid2");
        QCOMPARE(GridClicks::column(slaughter, QStringLiteral("tenyeszet")), QStringList{"Kovács Farm"});
        QCOMPARE(slaughter->rows()->columnIndex(QStringLiteral("bdatum")), -1);
        Screenshot::save(Form46, QStringLiteral("TForm46"));

        auto *release = FormControls::find<QPushButton>(Form46.data(), "Button1");
        release->click();
        QCOMPARE(boxes.last(), QStringLiteral("Biztosan meg akarod szüntetni a lezárást?"));
        // After No the closing date is still shown.
        QCOMPARE(label("Label12"), QStringLiteral("2021-03-01"));
        boxes.setAnswer(QMessageBox::Yes);
        boxes.clear();
        release->click();
        QCOMPARE(boxes.texts(), (QStringList{QStringLiteral("Biztosan meg akarod szüntetni a lezárást?"),
                                             QStringLiteral("A 7/21 sorszámú tároló lezárása feloldva.")}));
        // The release empties lezarva, fogyaszthato, cimzett and kidatum, and the quantity 40 as
        // well; number, date, content, container and producer stay. The recorded days in beltetel
        // are untouched too, as the count of 2 below shows.
        QCOMPARE(TestDatabase::rows(kBatchColumns),
                 QStringList{"7/21|2021-02-01|gyomor|hordó|||||||Veltamar Kft.|V-LT1"});
        for (const char *name : {"Label12", "Label13", "Label14", "Label15", "Label19"})
            QCOMPARE(label(name), QStringLiteral("-"));
        QCOMPARE(label("Label17"), QStringLiteral("Nincs rögzítve"));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM beltetel")), QStringList{"2"});
        // This window is not part of f, so cleanup() would not close it.
        Form46->close();
    }

    // The workers and traceability windows opened from the modal form take input, a new worker is offered at
    // once, and both windows outlive the form.
    void windowsOverTheModalForm()
    {
        open();
        f->form->close();
        // Built without being shown, because window modality takes effect when a window is shown;
        // setting it on a visible form would come too late.
        f.emplace(FormUnderTest<TForm42>::Shown::Later);
        Form42 = f->form.get(); // as the ribbon button makes it
        f->form->setWindowModality(Qt::ApplicationModal);
        f->show(FormUnderTest<TForm42>::Shown::Active);
        f->control<QPushButton>("BitBtn3")->click();
        QTRY_VERIFY(Form54 && Form54->isActiveWindow());
        auto *name = FormControls::find<LabeledEdit>(Form54.data(), "LabeledEdit1");
        QTest::mouseClick(name, Qt::LeftButton);
        FormControls::type(name, QStringLiteral("Szabó Éva"));
        QTest::mouseClick(FormControls::find<QPushButton>(Form54.data(), "BitBtn1"), Qt::LeftButton);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT nev FROM bdolgozo ORDER BY nev")),
                 (QStringList{"Kiss Anna", "Nagy Béla", "Szabó Éva"}));
        auto *lookup = f->control<QComboBox>("DBLookupComboBox1");
        QCOMPARE(lookup->count(), 3);
        QVERIFY(lookup->findText(QStringLiteral("Szabó Éva")) >= 0);
        // Reloading the list for the new worker must not choose anybody.
        QCOMPARE(lookup->currentIndex(), -1);
        Screenshot::save(Form54, QStringLiteral("TForm54"));

        {
            MessageBoxes boxes(QMessageBox::Yes);
            auto *workers = FormControls::find<DataGrid>(Form54.data(), "DBGrid1");
            // the key column ID comes first and is hidden: the name's cell is clicked
            GridClicks::click(workers, workers->rowOf(QStringLiteral("nev"), QStringLiteral("Nagy Béla")), 1);
            FormControls::find<DbNavigator>(Form54.data(), "DBNavigator1")->button(DbNavigator::Delete)->click();
            QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT nev FROM bdolgozo ORDER BY nev")),
                     (QStringList{"Kiss Anna", "Szabó Éva"}));
            // The deletion reaches the open form's list too: three workers become two.
            QCOMPARE(lookup->count(), 2);
        }

        f->form->close();
        f.reset();
        QVERIFY(Form54);
        // With a parent, Qt would have destroyed the workers window together with the form.
        QCOMPARE(Form54->parentWidget(), nullptr);
        QVERIFY(Form54->isVisible());
        Form54->close();
    }
};

QTEST_MAIN(TestBatchNumbers)
#include "tst_batch_numbers.moc"
