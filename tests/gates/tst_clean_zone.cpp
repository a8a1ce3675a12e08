// The clean-zone gate against the real database: a passage recorded from the lists, the departure worked
// out from the time spent (past midnight too, in lists that take no typing), new companies and plates
// offered by the open entry form at once, and the navigator deleting exactly the chosen row.
#include "forms/db_navigator.h"
#include "forms/radio_group.h"
#include "gates/clean_zone_form.h"
#include "gates/new_company_form.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

const QString kLog = QStringLiteral("SELECT datum,ceg,rendszam,erkezes,tavozas FROM tisztaovezeti ORDER BY ID");

struct Gate : FormUnderTest<TForm31>
{
    Gate() { waitLoaded(); }
    void waitLoaded() const { QTRY_VERIFY_WITH_TIMEOUT(!grid()->isLoading(), 20000); }
    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QStringList items(const char *name) const
    {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i)
            out << list(name)->itemText(i);
        return out;
    }
    RadioGroup *stay() const { return control<RadioGroup>("RadioGroup1"); }
    void clickStay(int item) const
    {
        QRadioButton *b = stay()->item(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
};

} // namespace

class TestCleanZone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("clean_zone")); }
    void init()
    {
        TestDatabase::reset();
        TestDatabase::exec(QStringLiteral("INSERT INTO tceg (ceg) VALUES ('Pannon Hűtő Kft.'), ('Delikát Hús Zrt.')"));
        TestDatabase::exec(QStringLiteral("INSERT INTO trendszam (rendszam) VALUES ('MEAT-02'), ('MEAT-01')"));
    }

    // Nothing chosen in the lookups at first (stored empty), "09" : "40" with "+3 óra" leaves at
    // "12" : "40", the choice stays shown, the day is written as YYYY-MM-DD.
    void recordsAPassage()
    {
        MessageBoxes boxes;
        Gate g;
        QCOMPARE(g.items("DBLookupComboBox1"), (QStringList{"Delikát Hús Zrt.", "Pannon Hűtő Kft."}));
        QCOMPARE(g.items("DBLookupComboBox2"), (QStringList{"MEAT-01", "MEAT-02"}));
        QCOMPARE(g.list("DBLookupComboBox1")->currentIndex(), -1);
        QCOMPARE(g.list("DBLookupComboBox2")->currentIndex(), -1);
        QCOMPARE(g.stay()->itemIndex(), -1);
        QVERIFY(!g.list("ComboBox1")->isEditable());
        auto *day = g.control<QDateEdit>("DateTimePicker1");
        QCOMPARE(day->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
        g.press("Button1");

        day->setDate(QDate(2021, 12, 1));
        g.list("DBLookupComboBox1")->setCurrentIndex(1);
        g.list("DBLookupComboBox2")->setCurrentIndex(0);
        g.list("ComboBox1")->setCurrentText(QStringLiteral("09"));
        g.list("ComboBox2")->setCurrentText(QStringLiteral("40"));
        g.clickStay(2);
        QCOMPARE(g.list("ComboBox3")->currentText(), QStringLiteral("12"));
        QCOMPARE(g.list("ComboBox4")->currentText(), QStringLiteral("40"));
        QCOMPARE(g.stay()->itemIndex(), 2);
        Screenshot::save(g.form.get(), QStringLiteral("TForm31"));
        g.press("Button1");
        QCOMPARE(TestDatabase::rows(kLog),
                 (QStringList{QStringLiteral("%1|||00:00|00:00").arg(QDate::currentDate().toString(Qt::ISODate)),
                              "2021-12-01|Pannon Hűtő Kft.|MEAT-01|09:40|12:40"}));
        g.waitLoaded();
        QCOMPARE(g.grid()->rows()->rowCount(), 2);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // The departure hour past 23 is shown and stored as worked out, though the list holds "00" to "23"
    // only; three digits leave the hour as it was while the minute is still copied.
    void departureHour_data()
    {
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("departure");
        QTest::newRow("one digit") << "07" << 1 << "09";
        QTest::newRow("past midnight by one") << "23" << 0 << "24";
        QTest::newRow("past midnight by several") << "22" << 3 << "26";
    }
    void departureHour()
    {
        QFETCH(QString, arrival);
        QFETCH(int, item);
        QFETCH(QString, departure);
        Gate g;
        g.list("ComboBox1")->setCurrentText(arrival);
        g.list("ComboBox2")->setCurrentText(QStringLiteral("50"));
        g.clickStay(item);
        QCOMPARE(g.list("ComboBox3")->currentText(), departure);
        QCOMPARE(g.list("ComboBox4")->currentText(), QStringLiteral("50"));
        g.press("Button1");
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT erkezes, tavozas FROM tisztaovezeti")),
                 QStringList{arrival + ":50|" + departure + ":50"});
        // Back to an ordinary hour: the list holds "00" to "23" again.
        g.list("ComboBox1")->setCurrentText(QStringLiteral("08"));
        g.clickStay(0);
        QCOMPARE(g.list("ComboBox3")->currentText(), QStringLiteral("09"));
        QCOMPARE(g.list("ComboBox3")->count(), 24);
    }

    // "Új felvitel": companies and plates stored trimmed, each with its message showing the typed text, the
    // edits cleared, the form left open, and the entry form's lists offering them at once.
    void newCompaniesAndPlatesAreOfferedAtOnce()
    {
        MessageBoxes boxes;
        Gate g;
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(Form33 && Form33->isVisible());
            Screenshot::save(Form33, QStringLiteral("TForm33"));
            auto *company = FormControls::find<QLineEdit>(Form33, "LabeledEdit1");
            auto *plate = FormControls::find<QLineEdit>(Form33, "LabeledEdit2");
            company->setText(QStringLiteral(" Alföld Hús Kft.  "));
            plate->setText(QStringLiteral("zzz-999"));
            FormControls::find<QPushButton>(Form33, "BitBtn1")->click();
            QVERIFY(company->text().isEmpty() && plate->text().isEmpty());
            plate->setText(QStringLiteral(" ABC-321 "));
            FormControls::find<QPushButton>(Form33, "BitBtn2")->click();
            QVERIFY(Form33->isVisible());
            Form33->close();
        });
        g.press("BitBtn1");
        QCOMPARE(boxes.texts(), (QStringList{"\" Alföld Hús Kft.  \" CÉG felvételre került.",
                                             "\" ABC-321 \" RENDSZÁM felvételre került."}));
        QCOMPARE(g.items("DBLookupComboBox1"),
                 (QStringList{"Alföld Hús Kft.", "Delikát Hús Zrt.", "Pannon Hűtő Kft."}));
        QCOMPARE(g.items("DBLookupComboBox2"), (QStringList{"ABC-321", "MEAT-01", "MEAT-02"}));
        QCOMPARE(g.list("DBLookupComboBox1")->currentIndex(), -1);
    }

    // Of two identical passages the chosen one goes.
    void navigatorDeletesOneOfTwoIdenticalRows()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO tisztaovezeti (datum,ceg,rendszam,erkezes,tavozas) VALUES "
                                          "('2024-01-02','Delikát Hús Zrt.','MEAT-01','06:00','08:00'), "
                                          "('2024-01-02','Delikát Hús Zrt.','MEAT-01','06:00','08:00')"));
        const QStringList before = TestDatabase::rows(QStringLiteral("SELECT ID FROM tisztaovezeti ORDER BY ID"));
        MessageBoxes boxes(QMessageBox::Yes);
        Gate g;
        g.grid()->setCurrentIndex(g.grid()->rows()->index(1, 0));
        const QString chosen = g.grid()->current(QStringLiteral("ID"));
        QTest::mouseClick(g.control<DbNavigator>("DBNavigator1")->button(DbNavigator::Delete), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"Törli a kijelölt sort?"});
        QStringList after = before;
        after.removeOne(chosen);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT ID FROM tisztaovezeti ORDER BY ID")), after);
        g.waitLoaded();
        QCOMPARE(g.grid()->rows()->rowCount(), 1);
    }
};

QTEST_MAIN(TestCleanZone)
#include "tst_clean_zone.moc"
