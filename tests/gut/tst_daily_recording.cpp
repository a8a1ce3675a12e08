// Daily gut recording: the newest open batch chosen at opening and recorded into at once, no open batch,
// picking a batch, a day recorded twice, one of two identical days deleted, a day's slaughter, a batch closed
// elsewhere, and a long batch number shown whole.
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/db_navigator.h"
#include "gut/daily_recording_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/screenshot.h"
#include "support/test_database.h"
#include "support/text_fit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <optional>

// Runs the daily recording form on a small known set of batches, days and slaughter rows, and
// checks that the batch list, the details, the day grid and the rows in beltetel agree. init()
// rebuilds the data before a test; rows that should be seen at opening must be inserted before
// open(), which builds the form in f. pick() and record() then act as a user would, choosing a
// batch and storing a day for it. The helpers reach through f, which is empty until open() and
// again after cleanup().
class TestDailyRecording : public QObject
{
    Q_OBJECT

    std::optional<FormUnderTest<TForm43>> f;

    QComboBox *batches() const { return f->control<QComboBox>("DBLookupComboBox1"); }
    DataGrid *days() const { return f->control<DataGrid>("DBGrid2"); }
    QString text(const char *label) const { return f->control<QLabel>(label)->text(); }

    void open() { f.emplace(FormUnderTest<TForm43>::Shown::Active); }

    // Chooses a batch by its full number and fails the test if the list does not offer it.
    void pick(const QString &sorszam)
    {
        const int index = batches()->findText(sorszam);
        QVERIFY(index >= 0);
        batches()->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
        // user, so it is sent by hand. This also covers picking the batch already shown, where the
        // index does not change.
        emit batches()->activated(index);
    }

    // Stores a day for whichever batch the form has chosen; the date is set first because the
    // field starts at today.
    void record(const QDate &day)
    {
        f->control<QDateEdit>("DateTimePicker1")->setDate(day);
        f->control<QPushButton>("BitBtn1")->click();
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        TestDatabase::create(QStringLiteral("gut_daily_recording"));
    }

    // Open batches 1/21 and 3/21 (newest), closed 2/21, outside 4/21 born closed with blank masks, a
    // released 5/21 that is open again.
    void init()
    {
        TestDatabase::reset();
        // An empty lezarva marks an open batch. The blank mask of 4/21 contains hyphens, so it is
        // not empty and keeps that batch off the list.
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, gyarto, gyartazon) VALUES "
            "('1/21', '2021-02-01', 'gyomor', 'hordó', '', '', 'Veltamar Kft.', 'V-LT1'), "
            "('2/21', '2021-02-02', 'bélháj', 'láda', '2021-02-10', '2022-02-10', 'Veltamar Kft.', 'V-LT1'), "
            "('3/21', '2021-02-03', 'vékonybél', 'kád', '', '', 'Veltamar Kft.', 'V-LT1'), "
            "('4/21', '2021-02-04', 'vakbél', 'láda', '    -  -  ', '    -  -  ', 'Dravola s.r.o.', 'DR-1')"));
        // One day for each open batch, with different dates, so a grid showing the wrong batch's
        // days is noticed.
        TestDatabase::exec(QStringLiteral("INSERT INTO beltetel (sorszam, tdatum) VALUES ('3/21', '2021-02-03'), "
                                          "('1/21', '2021-02-01')"));
        // Both rows share the datum 2021-02-03 but differ in bdatum, which shows that a day's
        // slaughter is looked up by datum.
        TestDatabase::exec(
            QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, kod, tenyeszet, cim, db, bdatum) VALUES "
                           "('2021-02-03', 'B-12', '4410', 'Kovács Farm', 'Baja', 20, '2021-02-02'), "
                           "('2021-02-03', 'B-13', '4411', 'Tóth Tanya', 'Bácsalmás', 7, '2021-02-03')"));
    }

    // Destroys the form before the next init() resets the tables under it.
    void cleanup() { f.reset(); }

    // The blank the list is bound with selects the empty closing dates: open batches only, newest first. The
    // newest (the batch just issued) is chosen at once: its number, details and days, and "Rögzít" records
    // into it without a pick from the list.
    void opening()
    {
        open();
        QStringList listed;
        for (int i = 0; i < batches()->count(); ++i)
            listed << batches()->itemText(i);
        QCOMPARE(listed, (QStringList{"3/21", "1/21"}));
        QCOMPARE(batches()->currentText(), QStringLiteral("3/21"));
        QCOMPARE((QStringList{text("Label6"), text("Label7"), text("Label8")}),
                 (QStringList{"2021-02-03", "vékonybél", "kád"}));
        // The day of 1/21, 2021-02-01, must not appear: the grid is limited to the chosen batch.
        QCOMPARE(GridClicks::column(days(), QStringLiteral("tdatum")), QStringList{"2021-02-03"});
        QVERIFY(f->control<QLabel>("Label9")->isVisible());
        QCOMPARE(text("Label9"), QStringLiteral("3/21"));
        QVERIFY(f->control<QPushButton>("BitBtn1")->isEnabled());
        QCOMPARE(f->control<QDateEdit>("DateTimePicker1")->date(), QDate::currentDate());
        Screenshot::save(f->form.get(), QStringLiteral("TForm43"));

        record(QDate(2021, 2, 4));
        // Ordered by ID, the new day comes last, and it carries 3/21 although no batch was picked.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sorszam, tdatum FROM beltetel ORDER BY ID")),
                 (QStringList{"3/21|2021-02-03", "1/21|2021-02-01", "3/21|2021-02-04"}));
        // The grid is already refreshed and runs newest first, so the day just recorded is on top.
        QCOMPARE(GridClicks::column(days(), QStringLiteral("tdatum")), (QStringList{"2021-02-04", "2021-02-03"}));
    }

    // With no open batch nothing is chosen: empty details, no number, recording disabled.
    void openingWithoutOpenBatches()
    {
        // Closes 1/21 and 3/21, the two batches with an empty closing date, which leaves the list
        // with nothing to offer.
        TestDatabase::exec(QStringLiteral("UPDATE belsorsz SET lezarva = '2021-02-10' WHERE lezarva = ''"));
        open();
        QCOMPARE(batches()->count(), 0);
        QCOMPARE((QStringList{text("Label6"), text("Label7"), text("Label8")}), (QStringList{"", "", ""}));
        QCOMPARE(days()->rows()->rowCount(), 0);
        QVERIFY(!f->control<QLabel>("Label9")->isVisible());
        QVERIFY(!f->control<QPushButton>("BitBtn1")->isEnabled());
    }

    // The large red number of the chosen batch shows whole, a year's two-thousandth batch included, and
    // so does every other text of the form.
    void longBatchNumberShowsWhole()
    {
        // An open batch with a seven-character number, against four characters in the batches from
        // init().
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO belsorsz (sorszam, kdatum, tartalom, tarolo, lezarva, fogyaszthato, gyarto, gyartazon) VALUES "
            "('2532/26', '2026-12-16', 'vékonybél', 'hordó', '', '', 'Veltamar Kft.', 'V-LT1')"));
        open();
        pick(QStringLiteral("2532/26"));
        QCOMPARE(text("Label9"), QStringLiteral("2532/26"));
        Screenshot::save(f->form.get(), QStringLiteral("TForm43_2532"));
        const QStringList misfits = TextFit::misfits(f->form.get());
        // On failure the message lists the texts that do not fit, one on a line.
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
    }

    void pickingTheBatchShownAndRecordingTwice()
    {
        open();
        // 3/21 is already chosen at opening, so the index stays the same and the form reacts to
        // activated() alone. The number must stay visible and recording enabled.
        pick(QStringLiteral("3/21"));
        QVERIFY(f->control<QLabel>("Label9")->isVisible());
        QCOMPARE(text("Label9"), QStringLiteral("3/21"));
        QVERIFY(f->control<QPushButton>("BitBtn1")->isEnabled());
        record(QDate(2021, 2, 4));
        // The same day may be recorded again: the second press adds a row of its own instead of
        // being refused or merged.
        record(QDate(2021, 2, 4));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT tdatum FROM beltetel WHERE sorszam = '3/21' ORDER BY ID")),
                 (QStringList{"2021-02-03", "2021-02-04", "2021-02-04"}));
        QCOMPARE(GridClicks::column(days(), QStringLiteral("tdatum")),
                 (QStringList{"2021-02-04", "2021-02-04", "2021-02-03"}));

        // Changing the batch has to replace the details and the days together.
        pick(QStringLiteral("1/21"));
        QCOMPARE((QStringList{text("Label6"), text("Label7"), text("Label8")}),
                 (QStringList{"2021-02-01", "gyomor", "hordó"}));
        QCOMPARE(GridClicks::column(days(), QStringLiteral("tdatum")), QStringList{"2021-02-01"});
    }

    void deletingOneOfTwoIdenticalDays()
    {
        // Equals the day from init() in batch and date, so the two rows can be told apart by their
        // ID alone.
        TestDatabase::exec(QStringLiteral("INSERT INTO beltetel (sorszam, tdatum) VALUES ('3/21', '2021-02-03')"));
        MessageBoxes boxes(QMessageBox::Yes);
        open();
        pick(QStringLiteral("3/21"));
        QCOMPARE(days()->rows()->rowCount(), 2);
        // The second row is clicked. A deletion by batch and date would remove both rows; exactly
        // one has to remain.
        GridClicks::click(days(), 1);
        f->control<DbNavigator>("DBNavigator1")->button(DbNavigator::Delete)->click();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT tdatum FROM beltetel WHERE sorszam = '3/21'")),
                 QStringList{"2021-02-03"});
        QTRY_COMPARE(days()->rows()->rowCount(), 1);
    }

    void slaughterOfAClickedDay()
    {
        open();
        // The form opens on 3/21, whose single day, 2021-02-03, is row 0.
        GridClicks::click(days(), 0);
        auto *slaughter = f->control<DataGrid>("DBGrid1");
        QStringList rows;
        for (int row = 0; row < slaughter->rows()->rowCount(); ++row)
            rows << slaughter->rows()->value(row, QStringLiteral("sorsz_intra")) + QLatin1Char('|') +
                        slaughter->rows()->value(row, QStringLiteral("bdatum"));
        // Sorted because the order of the slaughter rows is not what is tested here.
        rows.sort();
        QCOMPARE(rows, (QStringList{"B-12|2021-02-02", "B-13|2021-02-03"}));
        Screenshot::save(f->form.get(), QStringLiteral("TForm43_slaughter"));
    }

    void batchClosedElsewhere()
    {
        MessageBoxes boxes;
        open();
        pick(QStringLiteral("3/21"));
        // Closed after the form has read its list, so the form still offers 3/21 as open.
        // Recording therefore has to look at the database again and not trust what is on the
        // screen.
        TestDatabase::exec(QStringLiteral("UPDATE belsorsz SET lezarva = '2021-02-05' WHERE sorszam = '3/21'"));
        record(QDate(2021, 2, 5));
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("A 3/21 sorszámú tároló már le van zárva, napi tétel nem rögzíthető.")});
        // The one day from init() is still alone: the refused day was not stored.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT COUNT(*) FROM beltetel WHERE sorszam = '3/21'")),
                 QStringList{"1"});
        // The refusal also reloads the list: 3/21 is gone and the form moves on to 1/21, the open
        // batch that is left.
        QCOMPARE(batches()->count(), 1);
        QCOMPARE(batches()->itemText(0), QStringLiteral("1/21"));
        // What the form shows is the batch the next "Rögzít" records into.
        QCOMPARE((QStringList{text("Label9"), text("Label6"), text("Label7"), text("Label8")}),
                 (QStringList{"1/21", "2021-02-01", "gyomor", "hordó"}));
        QCOMPARE(GridClicks::column(days(), QStringLiteral("tdatum")), QStringList{"2021-02-01"});
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(TestDailyRecording)
#include "tst_daily_recording.moc"
