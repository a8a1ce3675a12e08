// The dirty-zone twins against the real database: a delivery chosen by a click fills the entry, the time
// spent gives the departure, "Rögzít" stores the entry in the twin's log, the hand-typed day, the origin
// filter by button and by Enter, and where the twins differ.
#include "forms/radio_group.h"
#include "gates/dirty_zone_form.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/production_rows.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QRadioButton>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Three domestic deliveries (two in May 2021) and a foreign one in May 2021, each with its own plate.
void addDeliveries()
{
    addDelivery(
        Delivery("B1").on("2021-05-03").at(7).count(40).from("Kiss Tanya", "Bácsalmás", "12").byTruck("BAA-101", ""));
    addDelivery(Delivery("B2").on("2021-05-20").at(23).count(25).from("Nagy Pál", "Baja", "7").byTruck("BAA-102", ""));
    addDelivery(Delivery("B3").on("2021-06-01").at(100).count(10).from("Tóth Béla", "Apc", "3").byTruck("BAA-103", ""));
    addDelivery(Delivery("K1")
                    .on("2021-05-10")
                    .at(14)
                    .count(180)
                    .from("Agro Farm s.r.o.", "Nitra", "901")
                    .byTruck("SK-555", "")
                    .set("orszag", "K"));
}

const QString kDomesticLog =
    QStringLiteral("SELECT datum,helyseg,rendszam,erkezes,tavozas FROM szennyesbelfold ORDER BY ID");
const QString kForeignLog =
    QStringLiteral("SELECT datum,helyseg,rendszam,erkezes,tavozas FROM szennyeskulfold ORDER BY ID");

template <typename Form>
struct Zone : FormUnderTest<Form>
{
    Zone() { waitLoaded(); }

    void waitLoaded() const
    {
        QTRY_VERIFY_WITH_TIMEOUT(!this->grid()->isLoading() && !this->grid("DBGrid2")->isLoading(), 20000);
    }
    QComboBox *list(const char *name) const { return this->template control<QComboBox>(name); }
    RadioGroup *stay() const { return this->template control<RadioGroup>("RadioGroup1"); }
    void chooseDelivery(const QString &plate) const
    {
        GridClicks::clickRow(this->grid(), QStringLiteral("rendszam"), plate);
    }
    // Clicks "+N óra" on its mark, as the user does.
    void clickStay(int item) const
    {
        QRadioButton *b = stay()->item(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    QStringList plates() const { return GridClicks::column(this->grid(), QStringLiteral("rendszam")); }
};

} // namespace

class TestDirtyZone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("dirty_zone"));
        addDeliveries();
    }
    void init()
    {
        TestDatabase::exec(QStringLiteral("DELETE FROM szennyesbelfold"));
        TestDatabase::exec(QStringLiteral("DELETE FROM szennyeskulfold"));
    }

    // Each twin lists its own origin's deliveries newest day first and records into its own log; the
    // breeder and the count are shown only. "Rögzít" twice stores two rows and keeps the fields.
    void recordsTheChosenDeliveryIntoTheTwinsLog()
    {
        MessageBoxes boxes;
        {
            Zone<TForm26> z;
            QCOMPARE(z.plates(), (QStringList{"BAA-103", "BAA-102", "BAA-101"}));
            QCOMPARE(z.stay()->itemIndex(), -1);
            QCOMPARE(z.text("LabeledEdit6"), QStringLiteral("00"));
            z.chooseDelivery(QStringLiteral("BAA-101"));
            QCOMPARE(z.text("LabeledEdit3"), QStringLiteral("Kiss Tanya"));
            QCOMPARE(z.text("LabeledEdit4"), QStringLiteral("Bácsalmás"));
            QCOMPARE(z.text("LabeledEdit5"), QStringLiteral("BAA-101"));
            QCOMPARE(z.text("LabeledEdit6"), QStringLiteral("07"));
            QCOMPARE(z.text("LabeledEdit7"), QStringLiteral("40"));
            z.list("ComboBox1")->setCurrentText(QStringLiteral("20"));
            z.clickStay(1);
            QCOMPARE(z.list("ComboBox2")->currentText(), QStringLiteral("09"));
            QCOMPARE(z.list("ComboBox3")->currentText(), QStringLiteral("20"));
            Screenshot::save(z.form.get(), QStringLiteral("TForm26"));
            z.press("Button2");
            z.press("Button2");
            const QString row = QStringLiteral("2021-05-03|Bácsalmás|BAA-101|07:20|09:20");
            QCOMPARE(TestDatabase::rows(kDomesticLog), (QStringList{row, row}));
            QCOMPARE(TestDatabase::rows(kForeignLog), QStringList());
            z.waitLoaded();
            QCOMPARE(z.grid("DBGrid2")->rows()->rowCount(), 2);
            QCOMPARE(z.text("LabeledEdit5"), QStringLiteral("BAA-101"));
        }
        {
            Zone<TForm28> z;
            QCOMPARE(z.plates(), QStringList{"SK-555"});
            z.chooseDelivery(QStringLiteral("SK-555"));
            z.clickStay(3);
            Screenshot::save(z.form.get(), QStringLiteral("TForm28"));
            z.press("Button2");
            QCOMPARE(TestDatabase::rows(kForeignLog), QStringList{"2021-05-10|Nitra|SK-555|14:00|18:00"});
            QCOMPARE(TestDatabase::rows(kDomesticLog).size(), 2);
        }
        QCOMPARE(boxes.texts(), QStringList());
    }

    // The arrival hour: "ora" with a leading "0" when it has one digit, as it is with two, the field left
    // as it was with more. Only a mouse click chooses: keys moving the row choose nothing.
    void arrivalHourComesFromTheClickedDelivery()
    {
        Zone<TForm26> z;
        z.chooseDelivery(QStringLiteral("BAA-102"));
        QCOMPARE(z.text("LabeledEdit6"), QStringLiteral("23"));
        z.chooseDelivery(QStringLiteral("BAA-103"));
        QCOMPARE(z.text("LabeledEdit6"), QStringLiteral("23"));
        QCOMPARE(z.text("LabeledEdit5"), QStringLiteral("BAA-103"));
        z.grid()->setFocus();
        QTest::keyClick(z.grid(), Qt::Key_Down);
        QCOMPARE(z.grid()->current(QStringLiteral("rendszam")), QStringLiteral("BAA-102"));
        QCOMPARE(z.text("LabeledEdit5"), QStringLiteral("BAA-103"));
    }

    // Departure hour = arrival hour + k + 1, two digits, not wrapped; three digits leave it as it was while
    // the minute is still copied; a non-numeric hour is the error dialog and changes nothing. Both twins.
    void departureHour_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("departure"); // "" : the error dialog
        QTest::addColumn<QString>("minute");
        for (const bool foreign : {false, true}) {
            const char *twin = foreign ? "TForm28 " : "TForm26 ";
            QTest::newRow((twin + QByteArray("one digit")).constData()) << foreign << "7" << 1 << "09"
                                                                        << "40";
            QTest::newRow((twin + QByteArray("past midnight by one")).constData()) << foreign << "23" << 0 << "24"
                                                                                   << "40";
            QTest::newRow((twin + QByteArray("past midnight by several")).constData()) << foreign << "22" << 2 << "25"
                                                                                       << "40";
            QTest::newRow((twin + QByteArray("three digits")).constData()) << foreign << "99" << 0 << "05"
                                                                           << "40";
            QTest::newRow((twin + QByteArray("not a number")).constData()) << foreign << "7a" << 0 << ""
                                                                           << "10";
        }
    }
    void departureHour()
    {
        QFETCH(bool, foreign);
        QFETCH(QString, arrival);
        QFETCH(int, item);
        QFETCH(QString, departure);
        QFETCH(QString, minute);
        MessageBoxes boxes;
        const auto check = [&](auto &z) {
            z.list("ComboBox2")->setCurrentText(QStringLiteral("05"));
            z.list("ComboBox3")->setCurrentText(QStringLiteral("10"));
            z.list("ComboBox1")->setCurrentText(QStringLiteral("40"));
            z.list("ComboBox3")->setCurrentText(QStringLiteral("10"));
            z.edit("LabeledEdit6")->setText(arrival);
            z.clickStay(item);
            QCOMPARE(z.list("ComboBox2")->currentText(), departure.isEmpty() ? QStringLiteral("05") : departure);
            QCOMPARE(z.list("ComboBox3")->currentText(), minute);
            QCOMPARE(boxes.texts().size(), departure.isEmpty() ? 1 : 0);
        };
        if (foreign) {
            Zone<TForm28> z;
            check(z);
        } else {
            Zone<TForm26> z;
            check(z);
        }
    }

    // TForm26: a changed arrival minute is the departure minute at once, and the choice of time spent is
    // cleared right after each click. TForm28: the minute waits for a click, the choice stays shown until
    // "Rögzít" (the warning included), and a click on the item shown works the hour out again.
    void twinsDifferInMinuteAndChoice()
    {
        MessageBoxes boxes;
        {
            Zone<TForm26> z;
            z.list("ComboBox1")->setCurrentText(QStringLiteral("30"));
            QCOMPARE(z.list("ComboBox3")->currentText(), QStringLiteral("30"));
            z.edit("LabeledEdit6")->setText(QStringLiteral("08"));
            z.clickStay(2);
            QCOMPARE(z.list("ComboBox2")->currentText(), QStringLiteral("11"));
            QCOMPARE(z.stay()->itemIndex(), -1);
            z.edit("LabeledEdit6")->setText(QStringLiteral("09"));
            z.clickStay(2);
            QCOMPARE(z.list("ComboBox2")->currentText(), QStringLiteral("12"));
        }
        {
            Zone<TForm28> z;
            z.list("ComboBox1")->setCurrentText(QStringLiteral("30"));
            QCOMPARE(z.list("ComboBox3")->currentText(), QStringLiteral("00"));
            z.edit("LabeledEdit6")->setText(QStringLiteral("08"));
            z.clickStay(2);
            QCOMPARE(z.list("ComboBox2")->currentText(), QStringLiteral("11"));
            QCOMPARE(z.list("ComboBox3")->currentText(), QStringLiteral("30"));
            QCOMPARE(z.stay()->itemIndex(), 2);
            z.edit("LabeledEdit6")->setText(QStringLiteral("09"));
            z.clickStay(2);
            QCOMPARE(z.list("ComboBox2")->currentText(), QStringLiteral("12"));
            QCOMPARE(z.stay()->itemIndex(), 2);
            z.press("Button2");
            QCOMPARE(boxes.last(), QStringLiteral("Válassz beszállítást a lenti listából!"));
            QCOMPARE(z.stay()->itemIndex(), -1);
            z.chooseDelivery(QStringLiteral("SK-555"));
            z.clickStay(0);
            z.press("Button2");
            QCOMPARE(z.stay()->itemIndex(), -1);
            QCOMPARE(TestDatabase::rows(kForeignLog).size(), 1);
        }
    }

    // The day field holds the delivery's day in the short date format; a day typed there is read as a
    // short date or as ISO and stored as "YYYY-MM-DD"; anything else stores nothing and says why.
    void handTypedDay_data()
    {
        QTest::addColumn<QString>("typed"); // "=": as the form filled it
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        const QString invalid =
            QStringLiteral("A „Beérkezés dátuma:” mezőben nem érvényes dátum áll! Nem történt rögzítés.");
        QTest::newRow("short date") << "="
                                    << "2021-05-03"
                                    << "";
        QTest::newRow("ISO") << "2021-05-04"
                             << "2021-05-04"
                             << "";
        QTest::newRow("garbage") << "tegnap"
                                 << "" << invalid;
        QTest::newRow("impossible") << "2021-02-30"
                                    << "" << invalid;
        QTest::newRow("empty") << ""
                               << ""
                               << "Válassz beszállítást a lenti listából!";
    }
    void handTypedDay()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        MessageBoxes boxes;
        Zone<TForm26> z;
        z.chooseDelivery(QStringLiteral("BAA-101"));
        const QString shown = z.text("LabeledEdit2");
        QVERIFY2(shown.contains(QLatin1String("2021")), qPrintable(shown)); // the year in four digits
        if (typed != QLatin1String("="))
            z.edit("LabeledEdit2")->setText(typed);
        z.press("Button2");
        const QStringList days = TestDatabase::rows(QStringLiteral("SELECT datum FROM szennyesbelfold"));
        QCOMPARE(days, stored.isEmpty() ? QStringList() : QStringList{stored});
        QCOMPARE(boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // "2021-05" lists May 2021 of the form's origin only, by "Mehet" and by Enter: on TForm26 while "Mehet"
    // has the focus, on TForm28 while the form itself has it. An Enter an edit passes up does not filter.
    void originFilterByButtonAndEnter()
    {
        {
            Zone<TForm26> z;
            z.edit("LabeledEdit1")->setText(QStringLiteral("2021-05"));
            z.edit("LabeledEdit1")->setFocus();
            QTest::keyClick(z.edit("LabeledEdit1"), Qt::Key_Return);
            z.form->setFocus();
            QTest::keyClick(z.form.get(), Qt::Key_Return);
            z.waitLoaded();
            QCOMPARE(z.plates().size(), 3);
            z.button("Button1")->setFocus();
            QTest::keyClick(z.button("Button1"), Qt::Key_Return);
            QTRY_COMPARE(z.plates(), (QStringList{"BAA-102", "BAA-101"}));
            z.edit("LabeledEdit1")->setText(QStringLiteral(""));
            z.press("Button1");
            z.waitLoaded();
            QCOMPARE(z.plates().size(), 3);
        }
        for (const bool byEnter : {false, true}) {
            Zone<TForm28> z;
            z.edit("LabeledEdit1")->setText(QStringLiteral("2021-06"));
            z.edit("LabeledEdit1")->setFocus();
            QTest::keyClick(z.edit("LabeledEdit1"), Qt::Key_Return);
            z.waitLoaded();
            QCOMPARE(z.plates(), QStringList{"SK-555"});
            z.edit("LabeledEdit1")->setText(QStringLiteral("2021-05"));
            if (byEnter) {
                z.form->setFocus();
                QCOMPARE(z.form->focusWidget(), z.form.get());
                QTest::keyClick(z.form.get(), Qt::Key_Return);
            } else {
                z.press("Button1");
            }
            z.waitLoaded();
            QCOMPARE(z.plates(), QStringList{"SK-555"});
            z.edit("LabeledEdit1")->setText(QStringLiteral("2021-06"));
            if (byEnter)
                QTest::keyClick(z.form.get(), Qt::Key_Return);
            else
                z.press("Button1");
            QTRY_COMPARE(z.plates(), QStringList());
        }
    }

    // Enter in any entry field never records, on either twin.
    void enterInTheFieldsNeverRecords()
    {
        const auto check = [](auto &z) {
            z.chooseDelivery(z.plates().value(0));
            for (const char *name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit4", "LabeledEdit5", "LabeledEdit6"}) {
                z.edit(name)->setFocus();
                QTest::keyClick(z.edit(name), Qt::Key_Return);
                QTest::keyClick(z.edit(name), Qt::Key_Enter, Qt::KeypadModifier);
            }
            for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
                z.list(name)->setFocus();
                QTest::keyClick(z.list(name), Qt::Key_Return);
            }
            QVERIFY(!z.button("Button2")->autoDefault());
        };
        {
            Zone<TForm26> z;
            check(z);
        }
        {
            Zone<TForm28> z;
            check(z);
        }
        QCOMPARE(TestDatabase::rows(kDomesticLog), QStringList());
        QCOMPARE(TestDatabase::rows(kForeignLog), QStringList());
    }
};

QTEST_MAIN(TestDirtyZone)
#include "tst_dirty_zone.moc"
