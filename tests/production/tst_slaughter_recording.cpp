// The slaughter recording form against the real database: choosing a delivery, the proposal, batches
// with running serial ranges, the "fully slaughtered" mark, the daily count and refused counts.
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "production/handover_count.h"
#include "production/slaughter_recording_form.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/production_rows.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using ProductionRows::addDelivery;
using ProductionRows::Delivery;

namespace {

// Opens the form as the active window, because Qt gives a widget keyboard focus only in an active
// window and several tests check or use the focus.
struct Form : FormUnderTest<TForm16>
{
    Form() : FormUnderTest(Shown::Active) {}
    QPushButton *record() const { return button("BitBtn1"); }
    // Replaces the count that choosing a delivery proposed and records it. Tests that want the
    // proposal itself recorded press record() directly.
    void hand(const QString &count) const
    {
        edit("LabeledEdit4")->setText(count);
        record()->click();
    }
};

// Gives the batches of one delivery as "date|count|serial range" in the order they were stored, so
// last() is the newest. The serial range is the third field, which section('|', 2) picks out.
QStringList batches(const QString &id)
{
    Sql q(QStringLiteral("SELECT datum, db, sorszam FROM vagas WHERE sorsz_intra = :p ORDER BY ID"));
    q.bind(QStringLiteral("p"), id).exec();
    QStringList out;
    while (q.next())
        out << q.text(0) + QLatin1Char('|') + q.text(1) + QLatin1Char('|') + q.text(2);
    return out;
}

} // namespace

// Most tests follow the same path: add deliveries, open the form, choose one, hand over a count,
// then compare the stored batches and the "fully slaughtered" mark with the figures on the form.
class TestSlaughterRecording : public QObject
{
    Q_OBJECT

    ConnectionParams params;

private slots:
    // The connection data is kept because one test opens a second connection with it to act as
    // another workstation.
    void initTestCase() { params = TestDatabase::create(QStringLiteral("slaughter_recording")); }
    void init() { TestDatabase::reset(); }

    // The order goes by date and then by hour: AFTERNOON at 14 stands before MORNING at 7 on the
    // same day. DONE has the newest date of all but is left out, because it is already marked as
    // slaughtered.
    void opensWithThePendingDeliveriesNewestFirst()
    {
        addDelivery(Delivery("OLD").on("2024-03-01"));
        addDelivery(Delivery("MORNING").on("2024-03-04").at(7));
        addDelivery(Delivery("AFTERNOON").on("2024-03-04").at(14));
        addDelivery(Delivery("DONE").on("2024-03-05").slaughtered());
        Form f;
        DataGrid *pending = f.grid("DBGrid1");
        QCOMPARE(pending->rows()->columns(),
                 (QStringList{"datum", "kod", "sorsz_intra", "tenyeszet", "cim", "db", "szallas", "bervagas"}));
        QCOMPARE(GridClicks::column(pending, "sorsz_intra"), (QStringList{"AFTERNOON", "MORNING", "OLD"}));
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("0"));
        QVERIFY(f.label("Label4")->isHidden());
        // The name label is hidden and holds the text "nev" while no delivery is chosen. Recording
        // a batch brings it back to this same state.
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("nev"));
        for (const char *name : {"LabeledEdit4", "LabeledEdit8"})
            QVERIFY2(!f.edit(name)->isEnabled(), name);
        QVERIFY(!f.record()->isEnabled());
        for (const char *name : {"Edit1", "Edit2", "LabeledEdit1", "LabeledEdit2", "LabeledEdit5", "LabeledEdit6"})
            QVERIFY2(f.text(name).isEmpty(), name);
        QCOMPARE(f.control<QDateEdit>("DateTimePicker1")->date(), QDate::currentDate());
        // every column as wide as its widest text plus 10 pixels
        const QFontMetrics metrics(pending->font());
        QCOMPARE(pending->columnWidth(2), metrics.horizontalAdvance(QStringLiteral("AFTERNOON")) + 10);
    }

    // Handing over the full count in one step goes through everything a recording does: one batch
    // with all its fields, the mark, the shorter pending list, the daily count and the emptied
    // form.
    void fortyHandedOverAtOnce()
    {
        addDelivery(Delivery("AB100").on("2024-03-04").count(40).pens(" 2").contract());
        addDelivery(Delivery("AB101").on("2024-03-03").count(10));
        Form f;
        // A date that differs both from today and from the delivery's, so the stored row shows
        // which is which: datum takes the picker's 2024-03-06 and bdatum the delivery's
        // 2024-03-04.
        f.control<QDateEdit>("DateTimePicker1")->setDate(QDate(2024, 3, 6));
        f.choose("AB100");
        QCOMPARE(f.text("Edit2"), QStringLiteral("0"));
        QCOMPARE(f.text("Edit1"), QStringLiteral("40"));
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("40"));
        QCOMPARE(f.text("LabeledEdit8"), QStringLiteral("2")); // a single pen is proposed
        QVERIFY(f.label("Label4")->isVisible());
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("Kiss Tanya"));
        QVERIFY(f.edit("LabeledEdit4")->hasFocus());
        QVERIFY(f.record()->isEnabled());
        Screenshot::save(f.form.get(), QStringLiteral("tform16_chosen"));

        f.record()->click();
        // The columns are named in a fixed order because the comparison below goes by position.
        Sql q(
            QStringLiteral("SELECT datum,kod,sorsz_intra,tenyeszet,cim,db,bdatum,szallas,sorszam,bervagas FROM vagas"));
        q.exec();
        QVERIFY(q.next());
        QStringList stored;
        for (int c = 0; c < 10; ++c)
            stored << q.text(c);
        QCOMPARE(stored, (QStringList{"2024-03-06", "12", "AB100", "Kiss Tanya", QStringLiteral("Bácsalmás"), "40",
                                      "2024-03-04", "2", "1 - 40", QStringLiteral("Bérvágás")}));
        // The single batch of 40 equals the delivery's count, so AB100 gets its mark; AB101,
        // pending beside it, must keep its N.
        QCOMPARE(ProductionRows::levagott("AB100"), QStringLiteral("Y"));
        QCOMPARE(ProductionRows::levagott("AB101"), QStringLiteral("N"));
        QCOMPARE(GridClicks::column(f.grid("DBGrid1"), "sorsz_intra"), QStringList{"AB101"});
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("40"));
        for (const char *name : {"LabeledEdit4", "Edit1", "Edit2", "LabeledEdit1", "LabeledEdit2", "LabeledEdit5",
                                 "LabeledEdit6", "LabeledEdit7", "LabeledEdit8", "LabeledEdit9"})
            QVERIFY2(f.text(name).isEmpty(), name);
        QVERIFY(f.label("Label4")->isHidden());
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("nev"));
        // The button stays enabled although the form is now empty, so it is the check of the count
        // that has to stop a second press.
        QVERIFY(f.record()->isEnabled());
    }

    // Two partial handovers that complete a delivery. The serials run on from batch to batch: 25
    // animals take 1 to 25, the next 15 start at 26 and end at 25 + 15 = 40. The mark comes only
    // with the second batch.
    void twentyFiveThenFifteen()
    {
        addDelivery(Delivery("AB200").count(40).pens(" 2 5"));
        Form f;
        // The date picker is left at its starting value here, so both batches carry the current
        // day.
        const QString today = TextValues::dbDate(QDate::currentDate());
        f.choose("AB200");
        QCOMPARE(f.text("LabeledEdit8"), QString()); // two pens: the user types the batch's pen
        f.edit("LabeledEdit8")->setText(QStringLiteral("5"));
        f.hand(QStringLiteral("25"));
        QCOMPARE(ProductionRows::levagott("AB200"), QStringLiteral("N"));
        // Choosing the delivery again reads its batches: 25 were handed over, so 40 - 25 = 15 is
        // proposed and the earlier batch appears in DBGrid2.
        f.choose("AB200");
        QCOMPARE(f.text("Edit2"), QStringLiteral("25"));
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("15"));
        QCOMPARE(GridClicks::column(f.grid("DBGrid2"), "db"), QStringList{"25"});
        f.edit("LabeledEdit8")->setText(QStringLiteral("2"));
        f.record()->click();
        QCOMPARE(batches("AB200"), (QStringList{today + "|25|1 - 25", today + "|15|26 - 40"}));
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("40"));
        QCOMPARE(ProductionRows::levagott("AB200"), QStringLiteral("Y"));
        QVERIFY(f.grid("DBGrid1")->rows()->rowCount() == 0);
    }

    // The daily count belongs to one opening; the serials are the day's and run on: the second opening's
    // batch is not numbered 1 again.
    void reopeningRestartsTheDailyCountNotTheSerials()
    {
        addDelivery(Delivery("AB300").count(40));
        {
            // The inner block destroys the first form before the second one opens, which makes
            // this a real closing and reopening.
            Form f;
            f.choose("AB300");
            f.hand(QStringLiteral("10"));
            QCOMPARE(f.label("Label3")->text(), QStringLiteral("10"));
        }
        Form f;
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("0"));
        f.choose("AB300");
        f.hand(QStringLiteral("5"));
        QCOMPARE(batches("AB300").last().section(QLatin1Char('|'), 2), QStringLiteral("11 - 15"));
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("5"));
    }

    // More than remains is not refused: stored, not marked, and the delivery stays with a negative rest.
    void overHandingStaysPending()
    {
        addDelivery(Delivery("AB400").count(40));
        addDelivery(Delivery("AB401").on("2024-03-01").count(10));
        Form f;
        f.choose("AB400");
        f.hand(QStringLiteral("50"));
        QCOMPARE(ProductionRows::levagott("AB400"), QStringLiteral("N"));
        QCOMPARE(batches("AB400").size(), 1);
        // Choosing another delivery in between makes the next choice of AB400 read its figures
        // anew, and leaves the button enabled.
        f.choose("AB401");
        QVERIFY(f.record()->isEnabled());
        f.choose("AB400");
        QCOMPARE(f.text("Edit2"), QStringLiteral("50"));
        // With nothing left to hand over, the proposal is empty rather than a negative number.
        QCOMPARE(f.text("LabeledEdit4"), QString());
        QVERIFY(f.record()->isEnabled()); // as the previous choice left it
    }

    // Only a plain positive whole number is taken. " 5" and "+5" are refused as well, although an
    // ordinary conversion such as QString::toInt would read both of them as 5.
    void refusedCounts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "negyven";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-5";
        QTest::newRow("blank before") << " 5";
        QTest::newRow("decimal") << "2.5";
        QTest::newRow("sign") << "+5";
    }

    // All refusals share one message and leave everything as it was: no batch, an unchanged daily
    // count, and the delivery still chosen.
    void refusedCounts()
    {
        QFETCH(QString, typed);
        addDelivery(Delivery("AB500").count(40));
        Form f;
        f.choose("AB500");
        MessageBoxes boxes;
        f.hand(typed);
        QCOMPARE(boxes.texts(), QStringList{HandoverCount::invalidMessage()});
        QVERIFY(boxes.last().contains(QStringLiteral("Kiadható:")));
        QCOMPARE(ProductionRows::count("vagas"), 0);
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("0"));
        QCOMPARE(f.text("LabeledEdit2"), QStringLiteral("AB500")); // the choice stays for a corrected count
    }

    // Pressing "Rögzít" again right after a recording: the fields are empty, nothing is written twice.
    void secondPressAfterRecordingWritesNothing()
    {
        addDelivery(Delivery("AB600").count(40));
        Form f;
        f.choose("AB600");
        f.hand(QStringLiteral("10"));
        MessageBoxes boxes;
        f.record()->click();
        QCOMPARE(boxes.texts(), QStringList{HandoverCount::invalidMessage()});
        QCOMPARE(batches("AB600").size(), 1);
    }

    // Moving with the arrow key does less than choosing with f.choose(): it fills the fields and
    // counts of the new row, but the pen and the list of earlier batches stay as the last choice
    // left them.
    void keyboardUpdatesCountsButNotTheEarlierBatches()
    {
        // FIRST has the newer date and so stands on top, which makes SECOND the row that one press
        // of Key_Down reaches. The different pens, 7 and 3, show whose pen is in the field.
        addDelivery(Delivery("FIRST").on("2024-03-05").count(30).pens(" 7"));
        addDelivery(Delivery("SECOND").on("2024-03-04").count(20).pens(" 3"));
        ProductionRows::addBatch("SECOND", "2024-03-05", 8, "1 - 8");
        Form f;
        f.choose("FIRST");
        QCOMPARE(f.text("LabeledEdit8"), QStringLiteral("7"));
        QCOMPARE(f.grid("DBGrid2")->rows()->rowCount(), 0);
        f.grid("DBGrid1")->setFocus();
        QTest::keyClick(f.grid("DBGrid1"), Qt::Key_Down);
        QCOMPARE(f.text("LabeledEdit2"), QStringLiteral("SECOND"));
        QCOMPARE(f.text("Edit2"), QStringLiteral("8"));
        // 20 in the delivery less the 8 already handed over leaves 12.
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("12"));
        QCOMPARE(f.label("Label4")->text(), QStringLiteral("Kiss Tanya"));
        QCOMPARE(f.text("LabeledEdit8"), QStringLiteral("7")); // pens neither emptied nor proposed
        QCOMPARE(f.grid("DBGrid2")->rows()->rowCount(), 0);    // earlier batches not refreshed
    }

    // Without an earlier choice the name label is still hidden, and the arrow key does not bring
    // it up. In the test before, it was visible only because FIRST had been chosen.
    void keyboardDoesNotShowTheName()
    {
        addDelivery(Delivery("ONLY").count(30));
        Form f;
        f.grid("DBGrid1")->setFocus();
        QTest::keyClick(f.grid("DBGrid1"), Qt::Key_Down);
        QCOMPARE(f.text("LabeledEdit2"), QStringLiteral("ONLY"));
        QVERIFY(f.label("Label4")->isHidden());
    }

    // Another workstation handed over 15 of the 40 after this form read the counts: the first "Rögzít" stores
    // nothing, says that 25 are left and shows the fresh figures; the next stores the 25, and the mark follows
    // the database's sum, completing the delivery.
    void handoverElsewhereMeanwhileIsToldThenRecorded()
    {
        addDelivery(Delivery("AB700").count(40));
        Form f;
        f.choose("AB700");
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("40"));
        {
            // The inner block ends the life of this connection object before removeDatabase() is
            // called; Qt warns that a connection is still in use if a handle to it remains.
            QSqlDatabase other = Database::openNamed(params, QStringLiteral("other-workstation"));
            // The query is a temporary that is gone at the end of the statement, so nothing still
            // uses the connection when it is closed.
            Sql(QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db, sorszam) VALUES ('2024-03-05', 'AB700', 15, "
                               "'1 - 15')"),
                other)
                .exec();
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other-workstation"));
        MessageBoxes boxes;
        // The form still believes that all 40 are available. Before storing, the database's
        // figures are compared with those shown, and the batch is held back because they differ.
        f.hand(QStringLiteral("40"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(QStringLiteral("eddig 15 állat került kiadásra, 25 maradt")),
                 qPrintable(boxes.last()));
        // The one batch is the other workstation's 15; the refused 40 did not get in.
        QCOMPARE(batches("AB700").size(), 1);
        QCOMPARE(f.text("Edit2"), QStringLiteral("15"));
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("25"));
        // The form now shows the fresh figures, so the proposed 25 is stored without another
        // message. 15 + 25 = 40 completes the delivery, although this form recorded only 25 of
        // them.
        f.record()->click();
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(batches("AB700").size(), 2);
        QCOMPARE(ProductionRows::levagott("AB700"), QStringLiteral("Y"));
        QCOMPARE(f.grid("DBGrid1")->rows()->rowCount(), 0);
    }

    // The database refuses the batch: the error is shown, nothing is stored, no serial is used up, the count
    // stays, and the choice stays on the form.
    void refusedBatchKeepsTheSerials()
    {
        addDelivery(Delivery("AB800").count(40));
        // The trigger makes each insert into vagas fail with a known text, so the test can
        // recognise the database's own message in the box.
        TestDatabase::exec(QStringLiteral("CREATE TRIGGER refuse_vagas BEFORE INSERT ON vagas FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'vagas is closed'"));
        Form f;
        f.choose("AB800");
        MessageBoxes boxes;
        f.hand(QStringLiteral("40"));
        // Removed right after the refused press, because the second attempt below has to succeed.
        TestDatabase::exec(QStringLiteral("DROP TRIGGER refuse_vagas"));
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(QStringLiteral("vagas is closed")));
        QCOMPARE(ProductionRows::count("vagas"), 0);
        QCOMPARE(ProductionRows::levagott("AB800"), QStringLiteral("N"));
        QCOMPARE(f.label("Label3")->text(), QStringLiteral("0"));
        QCOMPARE(f.text("LabeledEdit4"), QStringLiteral("40"));
        // Pressed without choosing again: the delivery and the count of 40 are still on the form.
        // The range then starts at 1, which shows that the failed attempt took no serials.
        f.record()->click();
        QCOMPARE(batches("AB800").value(0).section(QLatin1Char('|'), 2), QStringLiteral("1 - 40"));
    }
};

QTEST_MAIN(TestSlaughterRecording)
#include "tst_slaughter_recording.moc"
