// The staff entrance against the real database: a visit recorded from the lists, the name list starting
// with nothing chosen and a visit of nobody refused, a new name stored trimmed and offered by the open entry form at
// once, and the navigator deleting exactly the chosen log row.
#include "forms/db_navigator.h"
#include "gates/new_name_form.h"
#include "gates/staff_entrance_form.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>

#include <QDateEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

const QString kLog = QStringLiteral("SELECT datum,nev,erkezes,tavozas FROM tszemelyek ORDER BY ID");

struct Entrance : FormUnderTest<TForm25>
{
    Entrance() { waitLoaded(); }
    void waitLoaded() const { QTRY_VERIFY_WITH_TIMEOUT(!grid()->isLoading(), 20000); }
    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QComboBox *names() const { return list("DBLookupComboBox1"); }
    QStringList nameItems() const
    {
        QStringList items;
        for (int i = 0; i < names()->count(); ++i)
            items << names()->itemText(i);
        return items;
    }
};

// Runs work once the new-name form is open (it is modal, so it must be driven from the event loop).
void whenNameFormOpens(const std::function<void(TForm32 *)> &work)
{
    QTimer::singleShot(0, [work] {
        QTRY_VERIFY(Form32 && Form32->isVisible());
        work(Form32);
    });
}

} // namespace

class TestStaffEntrance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("staff_entrance")); }
    void init()
    {
        TestDatabase::reset();
        TestDatabase::exec(QStringLiteral("INSERT INTO tszemelyeknev (nev) VALUES ('Szabó Éva'), ('Kovács Ádám')"));
    }

    // The lists start at "00", nothing chosen in "Név: ", the day as yyyy-MM-dd. A visit of nobody is refused
    // naming the field, and nothing is stored; the visit of a chosen person is stored with its times and shown
    // first in the log.
    void recordsAVisit()
    {
        MessageBoxes boxes;
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO tszemelyek (datum,nev,erkezes,tavozas) VALUES ('2020-03-04','Szabó Éva','06:00','14:00')"));
        Entrance e;
        QCOMPARE(e.nameItems(), (QStringList{"Kovács Ádám", "Szabó Éva"}));
        QCOMPARE(e.names()->currentIndex(), -1);
        for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
            QCOMPARE(e.list(name)->currentText(), QStringLiteral("00"));
        QCOMPARE(e.list("ComboBox1")->count(), 24);
        QCOMPARE(e.list("ComboBox2")->count(), 6);
        auto *day = e.control<QDateEdit>("DateTimePicker1");
        QCOMPARE(day->date(), QDate::currentDate());
        QCOMPARE(day->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));

        e.press("Button1");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A „Név:” mezőben nincs kiválasztva senki. Válassza ki a "
                                                           "személyt a listából! Nem történt rögzítés.")});
        QCOMPARE(TestDatabase::rows(kLog), QStringList{"2020-03-04|Szabó Éva|06:00|14:00"});
        QCOMPARE(e.form->focusWidget(), static_cast<QWidget *>(e.names()));
        boxes.clear();
        day->setDate(QDate(2020, 3, 5));
        e.names()->setCurrentIndex(1);
        e.list("ComboBox1")->setCurrentText(QStringLiteral("07"));
        e.list("ComboBox2")->setCurrentText(QStringLiteral("30"));
        e.list("ComboBox3")->setCurrentText(QStringLiteral("15"));
        e.list("ComboBox4")->setCurrentText(QStringLiteral("00"));
        e.press("Button1");
        QCOMPARE(TestDatabase::rows(kLog),
                 (QStringList{"2020-03-04|Szabó Éva|06:00|14:00", "2020-03-05|Szabó Éva|07:30|15:00"}));
        e.waitLoaded();
        QCOMPARE(e.grid()->rows()->value(0, QStringLiteral("datum")), QStringLiteral("2020-03-05"));
        QCOMPARE(e.grid()->rows()->value(0, QStringLiteral("erkezes")), QStringLiteral("07:30"));
        QVERIFY(e.grid()->isColumnHidden(e.grid()->rows()->columnIndex(QStringLiteral("ID"))));
        Screenshot::save(e.form.get(), QStringLiteral("TForm25"));

        // Enter in the lists never records.
        const int stored = TestDatabase::rows(kLog).size();
        for (const char *name : {"DBLookupComboBox1", "ComboBox1", "ComboBox4"}) {
            e.list(name)->setFocus();
            QTest::keyClick(e.list(name), Qt::Key_Return);
        }
        day->setFocus();
        QTest::keyClick(day, Qt::Key_Return);
        QVERIFY(!e.button("Button1")->autoDefault());
        QCOMPARE(TestDatabase::rows(kLog).size(), stored);
        QCOMPARE(boxes.texts(), QStringList());
    }

    // "Új név" stores the name trimmed, shows it as typed, and the open entry form offers it at once
    // (keeping the name already chosen).
    void newNameIsOfferedAtOnce()
    {
        MessageBoxes boxes;
        Entrance e;
        e.names()->setCurrentIndex(e.names()->findText(QStringLiteral("Szabó Éva")));
        whenNameFormOpens([](TForm32 *f) {
            Screenshot::save(f, QStringLiteral("TForm32"));
            FormControls::type(FormControls::find<QLineEdit>(f, "LabeledEdit1"), QStringLiteral("  Ács Ödön "));
            FormControls::find<QPushButton>(f, "BitBtn1")->click();
        });
        e.press("BitBtn1");
        QCOMPARE(boxes.texts(), QStringList{"\"  Ács Ödön \" személy felvételre került."});
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT nev FROM tszemelyeknev ORDER BY ID")),
                 (QStringList{"Szabó Éva", "Kovács Ádám", "Ács Ödön"}));
        QCOMPARE(e.nameItems(), (QStringList{"Ács Ödön", "Kovács Ádám", "Szabó Éva"}));
        QCOMPARE(e.names()->currentText(), QStringLiteral("Szabó Éva"));
        QTRY_VERIFY(!Form32);

        // A name typed with a quote or markup is shown as plain text.
        whenNameFormOpens([](TForm32 *f) {
            FormControls::find<QLineEdit>(f, "LabeledEdit1")->setText(QStringLiteral("<b>O'Neil</b>"));
            FormControls::find<QPushButton>(f, "BitBtn1")->click();
        });
        e.press("BitBtn1");
        QCOMPARE(boxes.last(), QStringLiteral("\"<b>O'Neil</b>\" személy felvételre került."));
        QVERIFY(e.nameItems().contains(QStringLiteral("<b>O'Neil</b>")));
    }

    // Of two identical rows the chosen one goes after "Igen", and the log is read again.
    void navigatorDeletesOneOfTwoIdenticalRows()
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO tszemelyek (datum,nev,erkezes,tavozas) VALUES "
                                          "('2024-01-02','Kovács Ádám','06:00','14:00'), "
                                          "('2024-01-02','Kovács Ádám','06:00','14:00'), "
                                          "('2024-01-01','Szabó Éva','07:00','15:00')"));
        const QStringList before = TestDatabase::rows(QStringLiteral("SELECT ID FROM tszemelyek ORDER BY ID"));
        MessageBoxes boxes(QMessageBox::Yes);
        Entrance e;
        QCOMPARE(e.grid()->rows()->rowCount(), 3);
        e.grid()->setCurrentIndex(e.grid()->rows()->index(1, 0));
        const QString chosen = e.grid()->current(QStringLiteral("ID"));
        QTest::mouseClick(e.control<DbNavigator>("DBNavigator1")->button(DbNavigator::Delete), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"Törli a kijelölt sort?"});
        QStringList after = before;
        after.removeOne(chosen);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT ID FROM tszemelyek ORDER BY ID")), after);
        e.waitLoaded();
        QCOMPARE(e.grid()->rows()->rowCount(), 2);
    }
};

QTEST_MAIN(TestStaffEntrance)
#include "tst_staff_entrance.moc"
