// Fault completion against the real database: the completion day and the days elapsed, the action log's
// lines, how it is stored and saved again, and two workstations working on one fault.
#include "core/database.h"
#include "core/text_values.h"
#include "maintenance/action_log.h"
#include "maintenance/maintenance_data.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"

#include "maintenance_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>

using namespace MaintenanceFixture;

namespace {

const QDate kToday = QDate::currentDate();
const QString kDay = TextValues::shortDate(kToday);

} // namespace

class TestFaultCompletion : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    std::unique_ptr<Folder> folder;
    std::vector<std::unique_ptr<TForm51>> forms;

    // A completion form (a workstation of its own) holding the fault, as the open-fault list fills it.
    TForm51 *openFault(const QString &id)
    {
        DataGrid list;
        list.loadAndFit(MaintenanceData::openFaults());
        list.makeCurrent(QStringLiteral("ID"), id);
        forms.push_back(std::make_unique<TForm51>());
        TForm51 *form = forms.back().get();
        form->showFault(list, TForm51::Mode::Complete);
        form->show();
        return form;
    }

    template <typename T>
    static T *control(TForm51 *form, const char *name)
    {
        return FormControls::find<T>(form, name);
    }
    static QString memo(TForm51 *form, const char *name) { return control<QPlainTextEdit>(form, name)->toPlainText(); }
    static void addLine(TForm51 *form, int action, const QString &note)
    {
        control<QComboBox>(form, "ComboBox2")->setCurrentIndex(action);
        control<QLineEdit>(form, "LabeledEdit3")->setText(note);
        control<QPushButton>(form, "BitBtn2")->click();
    }
    static void press(TForm51 *form, const char *button) { control<QPushButton>(form, button)->click(); }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("fault_completion"));
        folder = std::make_unique<Folder>(params);
    }

    void init() { TestDatabase::reset(); }
    void cleanup() { forms.clear(); }

    void completion_data()
    {
        QTest::addColumn<int>("reportedDaysAgo");
        QTest::addColumn<int>("completedDaysAgo"); // -1: the day the form offers (today)
        QTest::newRow("today, reported today") << 0 << -1;
        QTest::newRow("today, reported 12 days ago") << 12 << -1;
        QTest::newRow("back-dated two days after the report") << 12 << 10;
        QTest::newRow("back-dated to the report day") << 12 << 12;
    }
    // The days shown follow the completion day chosen, and are what is stored with it and the worker.
    void completion()
    {
        QFETCH(int, reportedDaysAgo);
        QFETCH(int, completedDaysAgo);
        const QDate reported = kToday.addDays(-reportedDaysAgo);
        const QString id = insert({"5B", "Kuláré kivágás kézmosó", "Rozsdás", reported.toString(Qt::ISODate)});
        TForm51 *form = openFault(id);
        QCOMPARE(control<QDateEdit>(form, "DateTimePicker1")->date(), kToday);
        QCOMPARE(control<QLabel>(form, "Label3")->text(), QString::number(reportedDaysAgo));
        const QDate completed = completedDaysAgo < 0 ? kToday : kToday.addDays(-completedDaysAgo);
        control<QDateEdit>(form, "DateTimePicker1")->setDate(completed);
        const QString days = QString::number(reported.daysTo(completed));
        QCOMPARE(control<QLabel>(form, "Label3")->text(), days);
        QCOMPARE(FormControls::accessibleName(control<QLabel>(form, "Label3")),
                 QStringLiteral("Eltelt napok száma a bejelentéstől: ") + days);
        control<QComboBox>(form, "ComboBox1")->setCurrentText(QStringLiteral("János"));
        press(form, "Button1");
        QCOMPARE(column(id, "ldatum"), completed.toString(Qt::ISODate));
        QCOMPARE(column(id, "lezarva"), QStringLiteral("János"));
        QCOMPARE(column(id, "eltelt"), days);
        QVERIFY(!form->isVisible());
    }

    // Nobody is chosen in "Lezárást készítette:" until the user chooses: "Lezár" then says so, stores nothing
    // and leaves the fault in the form; once a worker is chosen it completes.
    void completionWithNobodyChosenIsRefused()
    {
        const QString id =
            insert({"5B", "Kuláré kivágás kézmosó", "Rozsdás", kToday.addDays(-3).toString(Qt::ISODate)});
        TForm51 *form = openFault(id);
        auto *worker = control<QComboBox>(form, "ComboBox1");
        QCOMPARE(worker->currentIndex(), -1);
        QCOMPARE(worker->count(), 3);
        Screenshot::save(form, QStringLiteral("tform51_nobody_chosen"));
        MessageBoxes boxes;
        press(form, "Button1");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A „Lezárást készítette:” mezőben nincs kiválasztva "
                                                           "senki. Válassza ki, ki zárja le a hibajegyet! Nem "
                                                           "történt lezárás.")});
        QCOMPARE((QStringList{column(id, "ldatum"), column(id, "lezarva"), column(id, "eltelt")}),
                 (QStringList{"", "", ""}));
        QVERIFY(form->isVisible());
        QCOMPARE(form->focusWidget(), static_cast<QWidget *>(worker));

        worker->setCurrentText(QStringLiteral("Gábor"));
        press(form, "Button1");
        QCOMPARE((QStringList{column(id, "lezarva"), column(id, "eltelt")}), (QStringList{"Gábor", "3"}));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(!form->isVisible());
    }

    // Lines: the short date, " -> ", action and note; an empty note ends in "()", no action gives "(note)".
    // Stored with CR LF between lines, no break at the end; saved twice, the same text.
    void actionLogLines()
    {
        const QString id = insert({"XH", "Vágócsarnok", "Világítás nem megfelelő", "2026-01-05", "", "", "",
                                   "01.05 -> egyéb (villanyszerelő)\r\n"});
        TForm51 *form = openFault(id);
        QCOMPARE(control<QTabWidget>(form, "PageControl1")->tabText(0), QStringLiteral("Lezárás..."));
        QCOMPARE(control<QTabWidget>(form, "PageControl1")->tabText(1), QStringLiteral("További..."));
        QVERIFY(control<QTabWidget>(form, "PageControl1")->isVisible());
        QCOMPARE(memo(form, "Memo2"), QStringLiteral("01.05 -> egyéb (villanyszerelő)"));
        Screenshot::save(form, QStringLiteral("tform51_completion"));
        control<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
        addLine(form, 0, QStringLiteral("szivattyú"));
        addLine(form, 1, QString());
        addLine(form, -1, QStringLiteral("lámpa rendelve"));
        QVERIFY(control<QLineEdit>(form, "LabeledEdit3")->text().isEmpty());
        const QStringList lines{"01.05 -> egyéb (villanyszerelő)", kDay + " -> alkatrész rendelés (szivattyú)",
                                kDay + " -> eszköz csere / új rendelés ()", kDay + " -> (lámpa rendelve)"};
        QCOMPARE(memo(form, "Memo3"), lines.join(QLatin1Char('\n')));
        Screenshot::save(form, QStringLiteral("tform51_log"));
        QCOMPARE(column(id, "muvelet"), QStringLiteral("01.05 -> egyéb (villanyszerelő)\r\n"));
        MessageBoxes boxes;
        press(form, "BitBtn1");
        QCOMPARE(column(id, "muvelet"), lines.join(QStringLiteral("\r\n")));
        QCOMPARE(memo(form, "Memo2"), memo(form, "Memo3"));
        press(form, "BitBtn1");
        QCOMPARE(column(id, "muvelet"), lines.join(QStringLiteral("\r\n")));
        QVERIFY(boxes.texts().isEmpty());

        // Another workstation reads the same log: LF or CR LF, no empty last line.
        TestDatabase::exec(QStringLiteral("UPDATE karbantartas SET muvelet = 'a\\nb\\n' WHERE ID = %1").arg(id));
        QCOMPARE(memo(openFault(id), "Memo3"), QStringLiteral("a\nb"));
        QCOMPARE(ActionLog::lines(QString()), QStringList());
    }

    // Two workstations add to one log: the second save finds the log changed (even in letter case only, which
    // SQL "=" would not see), reloads it with its own lines below, and the next save keeps both.
    void twoWorkstationsSaveOneLog()
    {
        const QString id = insert({"XM", "Árukiadó", "Kapcsoló törött", "2026-01-05", "", "", "", "csere"});
        TForm51 *here = openFault(id);
        TForm51 *there = openFault(id);
        control<QTabWidget>(there, "PageControl1")->setCurrentIndex(1);
        addLine(there, 2, QStringLiteral("villanyszerelő"));
        press(there, "BitBtn1");
        const QString theirs = QStringLiteral("csere\r\n") + kDay +
                               QStringLiteral(" -> külsős szakember bevonása "
                                              "(villanyszerelő)");
        QCOMPARE(column(id, "muvelet"), theirs);

        addLine(here, 0, QStringLiteral("kapcsoló"));
        MessageBoxes boxes;
        press(here, "BitBtn1");
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(column(id, "muvelet"), theirs);
        QCOMPARE(memo(here, "Memo2"), QString(theirs).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        const QString both =
            theirs + QStringLiteral("\r\n") + kDay + QStringLiteral(" -> alkatrész rendelés (kapcsoló)");
        QCOMPARE(memo(here, "Memo3"), QString(both).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

        // A second connection changes the letter case only.
        {
            QSqlDatabase other = Database::openNamed(params, QStringLiteral("other"));
            Sql(QStringLiteral("UPDATE karbantartas SET muvelet = :m WHERE ID = :i"), other)
                .bind("m", QString(theirs).replace(QStringLiteral("csere"), QStringLiteral("Csere")))
                .bind("i", id)
                .exec();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        press(here, "BitBtn1");
        QCOMPARE(boxes.texts().size(), 2);
        press(here, "BitBtn1");
        QCOMPARE(column(id, "muvelet"), QString(both).replace(QStringLiteral("csere"), QStringLiteral("Csere")));
    }

    // The same fault completed on two workstations: the first completion stays, the second says so.
    void completedTwiceKeepsTheFirst()
    {
        const QString id = insert({"IB", "Iroda", "Konnektor törött", "2026-01-05"});
        TForm51 *first = openFault(id);
        TForm51 *second = openFault(id);
        control<QComboBox>(first, "ComboBox1")->setCurrentText(QStringLiteral("Péter"));
        press(first, "Button1");
        control<QComboBox>(second, "ComboBox1")->setCurrentText(QStringLiteral("Gábor"));
        control<QDateEdit>(second, "DateTimePicker1")->setDate(kToday.addDays(-1));
        MessageBoxes boxes;
        press(second, "Button1");
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("Ezt a hibajegyet közben már lezárták, a lezárás nem módosult.")});
        QCOMPARE(column(id, "lezarva"), QStringLiteral("Péter"));
        QCOMPARE(column(id, "ldatum"), kToday.toString(Qt::ISODate));
    }
};

QTEST_MAIN(TestFaultCompletion)
#include "tst_fault_completion.moc"
