// The program started on a workstation whose locale is English writes every date the Hungarian way, the same
// as every other desk: the short date "2026. 12. 16." in the pickers, the dirty-zone gate, the fault entry and
// the printed daily list; the intake's arrival day in digits; the messenger's stored time; Hungarian month
// and day names in the calendars. Lists show the day as the database holds it, the same on every desk.
#include "app/startup.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "gates/dirty_zone_form.h"
#include "maintenance/fault_entry_form.h"
#include "maintenance/maintenance_forms.h"
#include "messaging/messenger_form.h"
#include "production/daily_listing_form.h"
#include "production/delivery_tag_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/preview_capture.h"
#include "support/production_rows.h"
#include "support/program_folder.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QDate kDay(2026, 12, 16);
const QString kShortDay = QStringLiteral("2026. 12. 16.");

} // namespace

class TestEnglishWorkstation : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    void initTestCase()
    {
        // What the machine says, before the program says otherwise.
        QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
        params = TestDatabase::create(QStringLiteral("english_workstation"));
    }

    void init() { TestDatabase::reset(); }

    void shortDateAndNames()
    {
        QCOMPARE(TextValues::shortDate(kDay), kShortDay);
        QCOMPARE(TextValues::fromShortDate(kShortDay), kDay);
        QCOMPARE(QLocale().monthName(12), QStringLiteral("december"));
        QCOMPARE(QLocale().dayName(kDay.dayOfWeek()), QStringLiteral("szerda"));
        std::unique_ptr<QDateEdit> picker(datePicker(QStringLiteral("DateTimePicker1"), nullptr));
        picker->setDate(kDay);
        QCOMPARE(picker->text(), kShortDay);
        QCOMPARE(picker->calendarWidget()->locale().monthName(12), QStringLiteral("december"));
    }

    // Both days of the intake in digits, "-" between them.
    void intakeDays()
    {
        MessageBoxes boxes; // the item lists are not beside the test
        FormUnderTest<TForm10> f;
        for (const char *name : {"DateTimePicker1", "DateTimePicker2"}) {
            auto *picker = f.control<QDateEdit>(name);
            picker->setDate(kDay);
            QCOMPARE(picker->text(), QStringLiteral("2026-12-16"));
        }
    }

    // The gate fills the day of the chosen delivery as the short date and stores it as the database's day;
    // its list shows the day as the database holds it.
    void dirtyZoneGate()
    {
        ProductionRows::addDelivery(
            ProductionRows::Delivery("B1").on("2026-12-16").at(7).count(40).byTruck("BAA-101", ""));
        FormUnderTest<TForm26> f;
        QTRY_VERIFY(!f.grid()->isLoading() && !f.grid("DBGrid2")->isLoading());
        QCOMPARE(GridClicks::column(f.grid(), QStringLiteral("datum")), QStringList{"2026-12-16"});
        GridClicks::clickRow(f.grid(), QStringLiteral("rendszam"), QStringLiteral("BAA-101"));
        QCOMPARE(f.text("LabeledEdit2"), kShortDay);
        f.press("Button2");
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT datum FROM szennyesbelfold")), QStringList{"2026-12-16"});
    }

    void faultEntry()
    {
        const ProgramFolder folder(params);
        MaintenanceForms::createForm50();
        Form50->setStation(QStringLiteral("3B"), QStringLiteral("Húsvizsgálat kézmosó"));
        Form50->showModeless();
        QVERIFY(QTest::qWaitForWindowExposed(Form50));
        QCOMPARE(FormControls::find<QLineEdit>(Form50.data(), "Edit1")->text(),
                 TextValues::shortDate(QDate::currentDate()));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}\\. \\d{2}\\. \\d{2}\\.$"))
                    .match(FormControls::find<QLineEdit>(Form50.data(), "Edit1")->text())
                    .hasMatch());
        delete Form50.data();
    }

    void printedDailyList()
    {
        const ProgramFolder folder(ProgramFolder::Templates::Built);
        FormUnderTest<TForm24> f;
        f.control<QDateEdit>("DateTimePicker1")->setDate(kDay);
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->text(), kShortDay);
        PreviewCapture capture;
        f.press("BitBtn1");
        const QString printed = capture.lastText();
        QVERIFY2(printed.contains(QStringLiteral("Vágás napja: ") + kShortDay + QLatin1Char('\n')),
                 qPrintable(printed));
    }

    // The time a message is stored with: the short date and the long time, as older rows and every other
    // desk write it.
    void messengerStoredTime()
    {
        const ProgramFolder folder(params, QStringLiteral("[CHAT]\nusername=iroda\n"));
        TestDatabase::exec(
            QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('iroda', 'Y'), ('raktar', 'Y')"));
        FormUnderTest<TForm34> f(FormUnderTest<TForm34>::Shown::Active);
        f.press("Button3");
        auto *receivers = f.control<QComboBox>("DBLookupComboBox1");
        receivers->setCurrentIndex(receivers->findText(QStringLiteral("raktar")));
        emit receivers->activated(receivers->currentIndex());
        FormControls::type(f.edit("Edit1"), QStringLiteral("Jöhet"));
        QTest::keyClick(f.edit("Edit1"), Qt::Key_Enter);
        const QString time = TestDatabase::rows(QStringLiteral("SELECT time FROM chatdb")).value(0);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}\\. \\d{2}\\. \\d{2}\\. \\d{1,2}:\\d{2}:\\d{2}$"))
                     .match(time)
                     .hasMatch(),
                 qPrintable(time));
        QVERIFY2(time.startsWith(TextValues::shortDate(QDate::currentDate())), qPrintable(time));
    }
};

int main(int argc, char **argv)
{
    // An English workstation: the locale Qt reads from the environment, whatever the test run set.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    Startup::prepareApplication();
    TestEnglishWorkstation test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_english_workstation.moc"
