// The maintenance log's floor plan against the real database: the lamps and icons a refresh sets, the
// countdown, the activation refresh, the windows it opens and lets go, and its two prints read back from PDF.
#include "maintenance/floor_plan.h"
#include "maintenance/station_widgets.h"
#include "support/form_controls.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/screenshot.h"

#include "maintenance_fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace MaintenanceFixture;

namespace {

const QString kToday = QDate::currentDate().toString(Qt::ISODate);

QSet<QString> redLamps(const TForm49 *form)
{
    QSet<QString> red;
    for (const StatusLamp *lamp : form->plan()->findChildren<StatusLamp *>())
        if (lamp->state() == StatusLamp::State::OpenFault)
            red << lamp->objectName();
    return red;
}

QString iconOf(const TForm49 *form, const char *image)
{
    return FormControls::find<StationIcon>(form, image)->fileName();
}

StatusLamp *lamp(const TForm49 *form, const char *name) { return FormControls::find<StatusLamp>(form, name); }

// Painted texts of a label, in order: what the user saw, not only what it held at the end.
class PaintedTexts : public QObject
{
public:
    explicit PaintedTexts(QLabel *label) : m_label(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != m_label->text()))
            texts << m_label->text();
        return false;
    }

private:
    QLabel *m_label;
};

} // namespace

class TestFloorPlan : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    std::unique_ptr<Folder> folder;
    QPointer<TForm49> form;

    // The floor plan as the ribbon opens it, active, after its first tick (the first full refresh).
    void openPlan()
    {
        Form49 = new TForm49;
        Form49->setAttribute(Qt::WA_DeleteOnClose);
        form = Form49;
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->Timer1Timer();
    }
    QString label5() const { return FormControls::find<QLabel>(form, "Label5")->text(); }
    QTimer *timer() const { return FormControls::find<QTimer>(form, "Timer1"); }
    DataGrid *grid() const { return FormControls::find<DataGrid>(form, "DBGrid1"); }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("floor_plan"));
        folder = std::make_unique<Folder>(params);
    }

    void init()
    {
        TestDatabase::reset();
        createStartupForms();
    }

    void cleanup()
    {
        if (form)
            form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void lampsFollowTheOpenFaults_data()
    {
        QTest::addColumn<QStringList>("openCodes");
        QTest::addColumn<QStringList>("completedCodes");
        QTest::addColumn<QStringList>("red");
        QTest::newRow("a listed code") << QStringList{"3B"} << QStringList{} << QStringList{"bgraLedEx8"};
        QTest::newRow("the code in another letter case") << QStringList{"3b", "xa"} << QStringList{} << QStringList{};
        QTest::newRow("an unlisted code") << QStringList{"99"} << QStringList{} << QStringList{};
        QTest::newRow("station 10, hidden") << QStringList{"10"} << QStringList{} << QStringList{"bgraLedEx19"};
        QTest::newRow("a room and an office")
            << QStringList{"XE", "IX", "XE"} << QStringList{"1"} << QStringList{"bgraLedEx28", "bgraLedEx36"};
        QTest::newRow("no open fault") << QStringList{} << QStringList{"3B", "XA"} << QStringList{};
    }
    // Red with "Settings.ico" exactly where a code of an open fault is a station's code; lime with
    // "Apply.ico" everywhere else. Every open fault shows in the grid, listed code or not.
    void lampsFollowTheOpenFaults()
    {
        QFETCH(QStringList, openCodes);
        QFETCH(QStringList, completedCodes);
        QFETCH(QStringList, red);
        for (const QString &code : openCodes)
            insert({code, "Állomás", "Rozsdás", "2026-01-05"});
        for (const QString &code : completedCodes)
            insert({code, "Állomás", "Rozsdás", "2026-01-05", "2026-01-07", "Péter", "2"});
        openPlan();
        QCOMPARE(redLamps(form), QSet<QString>(red.begin(), red.end()));
        for (const Stations::Station &s : Stations::all()) {
            const bool isRed = red.contains(QString::fromLatin1(s.lamp));
            QCOMPARE(iconOf(form, s.icon), isRed ? QStringLiteral("Settings.ico") : QStringLiteral("Apply.ico"));
            QCOMPARE(lamp(form, s.lamp)->accessibleDescription(),
                     isRed ? QStringLiteral("Javítás szükséges, hibabejelentés készült")
                           : QStringLiteral("Minden rendben működik"));
        }
        QCOMPARE(grid()->rows()->rowCount(), openCodes.size());
        QVERIFY(!FormControls::find<QWidget>(form, "J")->isVisibleTo(form));
        QVERIFY(!lamp(form, "bgraLedEx19")->isVisibleTo(form));
        if (red.size() == 2)
            Screenshot::save(form, QStringLiteral("tform49_lamps"));
    }

    // The first tick refreshes at once; a refresh the countdown starts shows "Frissítés" while it runs (painted
    // before the work); every full refresh ends with "300", then "300 mp" ... "0 mp" and the next refresh.
    void countdownRefreshesEvery301Ticks()
    {
        Form49 = new TForm49;
        Form49->setAttribute(Qt::WA_DeleteOnClose);
        form = Form49;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        timer()->stop();
        PaintedTexts painted(FormControls::find<QLabel>(form, "Label5"));
        form->Timer1Timer();
        QTRY_COMPARE(painted.texts, (QStringList{"Frissítés", "300"}));
        QCOMPARE(iconOf(form, "Image4"), QStringLiteral("Apply.ico"));
        QVERIFY(timer()->isActive());
        timer()->stop();

        insert({"1", "Lepucolás eszközfertőtlenítő", "Rozsdás", kToday});
        painted.texts.clear();
        for (int tick = 0; tick < 300; ++tick)
            form->Timer1Timer();
        QCOMPARE(label5(), QStringLiteral("1 mp"));
        QCOMPARE(lamp(form, "bgraLedEx4")->state(), StatusLamp::State::InOrder);
        form->Timer1Timer();
        QCOMPARE(label5(), QStringLiteral("300"));
        QCOMPARE(lamp(form, "bgraLedEx4")->state(), StatusLamp::State::OpenFault);
        form->Timer1Timer();
        QCOMPARE(label5(), QStringLiteral("300 mp"));

        // "Frissít" refreshes without saying so.
        painted.texts.clear();
        FormControls::find<QPushButton>(form, "Button1")->click();
        QVERIFY(!painted.texts.contains(QStringLiteral("Frissítés")));
        QCOMPARE(label5(), QStringLiteral("300"));
    }

    // A missing icon is the error dialog naming the file; the countdown stays stopped until "Frissít" works.
    void failedRefreshStopsTheCountdown()
    {
        openPlan();
        const QString apply = folder->path() + QStringLiteral("/Apply.ico");
        QVERIFY(QFile::rename(apply, apply + QStringLiteral(".off")));
        MessageBoxes boxes;
        FormControls::find<QPushButton>(form, "Button1")->click();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(apply));
        QVERIFY(!timer()->isActive());
        QVERIFY(QFile::rename(apply + QStringLiteral(".off"), apply));
        FormControls::find<QPushButton>(form, "Button1")->click();
        QVERIFY(timer()->isActive());
        QCOMPARE(label5(), QStringLiteral("300"));
    }

    // Back from another window only the station last opened for completion is reset: a fault completed
    // elsewhere keeps its lamp red until the next full refresh.
    void completedElsewhereStaysRedUntilFullRefresh()
    {
        const QString id = insert({"XC", "Szalonnahűtő", "Nem melegít", "2026-01-05"});
        openPlan();
        QCOMPARE(redLamps(form), QSet<QString>{"bgraLedEx24"});
        TestDatabase::exec(QStringLiteral("UPDATE karbantartas SET ldatum = '%1' WHERE ID = %2").arg(kToday, id));
        FormControls::returnFromAnotherWindow(form);
        QTRY_COMPARE(grid()->rows()->rowCount(), 0);
        QCOMPARE(redLamps(form), QSet<QString>{"bgraLedEx24"});
        FormControls::find<QPushButton>(form, "Button1")->click();
        QCOMPARE(redLamps(form), QSet<QString>{});
    }

    // Two open faults at one station: completing one keeps the lamp red from the other; completing the
    // second turns it lime once the completion form closes. The marker shows while a fault is open there.
    void twoFaultsAtOneStationCompletedOneAfterTheOther()
    {
        const QString first = insert({"1", "Lepucolás eszközfertőtlenítő", "Rozsdás", "2026-01-05"});
        const QString second = insert({"1", "Lepucolás eszközfertőtlenítő", "Lefolyó törött", "2026-01-06"});
        openPlan();
        for (const QString &id : {first, second}) {
            GridClicks::clickRow(grid(), QStringLiteral("ID"), id);
            QTRY_VERIFY(Form51->isActiveWindow());
            QCOMPARE(Form51->parentWidget(), form.data());
            QCOMPARE(iconOf(form, "Image4"), QStringLiteral("Left.ico"));
            if (id == first)
                Screenshot::save(form, QStringLiteral("tform49_marker"));
            FormControls::find<QComboBox>(Form51, "ComboBox1")->setCurrentText(QStringLiteral("Gábor"));
            FormControls::find<QPushButton>(Form51, "Button1")->click();
            QVERIFY(!Form51->isVisible());
            // The window system gives the activation back to the plan (the offscreen platform needs asking).
            form->activateWindow();
            QTRY_VERIFY(form->isActiveWindow());
            QTRY_COMPARE(grid()->rows()->rowCount(), id == first ? 1 : 0);
            QTRY_COMPARE(lamp(form, "bgraLedEx4")->state(),
                         id == first ? StatusLamp::State::OpenFault : StatusLamp::State::InOrder);
            QCOMPARE(iconOf(form, "Image4"),
                     id == first ? QStringLiteral("Settings.ico") : QStringLiteral("Apply.ico"));
        }
        QCOMPARE(column(first, "ldatum"), kToday);
    }

    // Stations 2, 2B and 55 keep their icon while one of their faults is open for completion.
    void stationsWithoutMarkerKeepTheirIcon()
    {
        insert({"2", "Leszalonnázás eszközfertőtlenítő", "Rozsdás", "2026-01-05"});
        openPlan();
        GridClicks::click(grid(), 0);
        QTRY_VERIFY(Form51->isVisible());
        QCOMPARE(iconOf(form, "Image7"), QStringLiteral("Settings.ico"));
    }

    // Back from another window both interval pickers show today; the plan's own preview closing is no return.
    void pickersAfterReturnFromAnotherWindow()
    {
        openPlan();
        auto *from = FormControls::find<QDateEdit>(form, "DateTimePicker1");
        auto *to = FormControls::find<QDateEdit>(form, "DateTimePicker2");
        from->setDate(QDate(2025, 3, 1));
        to->setDate(QDate(2025, 3, 31));
        {
            PreviewCapture capture;
            FormControls::find<QPushButton>(form, "BitBtn2")->click();
            QCOMPARE(capture.reports().size(), 1);
        }
        QTest::qWait(100);
        QCOMPARE(from->date(), QDate(2025, 3, 1));
        FormControls::returnFromAnotherWindow(form);
        QTRY_COMPARE(from->date(), QDate::currentDate());
        QCOMPARE(to->date(), QDate::currentDate());
    }

    // The plan lets the entry and completion forms go when it closes: hidden, without parent, alive with
    // their state; its timer stops.
    void closingReleasesTheFormsAndStopsTheTimer()
    {
        insert({"XA", "Testhűtő \"2\"", "Nem melegít", "2026-01-05"});
        openPlan();
        FormControls::find<QWidget>(form, "Panel8")->setFocus();
        QTest::keyClick(FormControls::find<QWidget>(form, "Panel8"), Qt::Key_Space);
        QTRY_VERIFY(Form50->isVisible());
        QCOMPARE(Form50->parentWidget(), form.data());
        GridClicks::click(grid(), 0);
        QTRY_VERIFY(Form51->isVisible());
        QPointer<QTimer> timer1 = timer();
        form->close();
        QVERIFY(!timer1 || !timer1->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form);
        QVERIFY(Form50 && Form51);
        QVERIFY(!Form50->isVisible() && !Form51->isVisible());
        QVERIFY(!Form50->parentWidget() && !Form51->parentWidget());
        QVERIFY(Form50->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(FormControls::find<QLineEdit>(Form50, "LabeledEdit1")->text(), QStringLiteral("XA"));
        QCOMPARE(FormControls::find<QLineEdit>(Form51, "LabeledEdit1")->text(), QStringLiteral("XA"));
    }

    // The open-fault list as the grid shows it, and the faults completed in the interval with both end days.
    void printsReadBackFromPdf()
    {
        insert({"3B", "Húsvizsgálat kézmosó", "Rozsdás", "2026-02-01"});
        insert({"xq", "Ismeretlen", "Törött lámpa búra", "2026-02-02"});
        insert({"4", "Hasítófűrész eszközfertőtlenítő", "Rozsdás", "2026-01-01", "2026-02-28", "Péter", "58"});
        insert({"5", "Kuláré kivágás eszközfertőtlenítő", "Törött csapágy", "2026-02-01", "2026-03-01", "János", "28"});
        insert({"6", "Belsőség darabolás eszközfertőtlenítő", "Kapcsoló törött", "2026-03-01", "2026-03-10", "Gábor",
                "9"});
        insert({"7", "Véreztetés eszközfertőtlenítő", "Lefolyó törött", "2026-03-01", "2026-03-11", "Gábor", "10"});
        openPlan();
        PreviewCapture capture;
        FormControls::find<QPushButton>(form, "BitBtn1")->click();
        QCOMPARE(capture.last().templateName, QStringLiteral("karbantartohibalista.lrf"));
        const QString open = PdfReader::text(capture.last().pdf);
        for (const char *text : {"Veltamar Kft.", "Nyitott eszközhibák", "Kód", "Eszköz megnevezése", "Hiba leírása",
                                 "Húsvizsgálat kézmosó", "Ismeretlen", "Törött lámpa búra", "1/1. oldal"})
            QVERIFY2(open.contains(QString::fromUtf8(text)), text);
        QVERIFY(!open.contains(QStringLiteral("Hasítófűrész")));
        QVERIFY(open.indexOf(QStringLiteral("Ismeretlen")) < open.indexOf(QStringLiteral("Húsvizsgálat")));

        FormControls::find<QDateEdit>(form, "DateTimePicker1")->setDate(QDate(2026, 3, 1));
        FormControls::find<QDateEdit>(form, "DateTimePicker2")->setDate(QDate(2026, 3, 10));
        FormControls::find<QPushButton>(form, "BitBtn2")->click();
        QCOMPARE(capture.last().templateName, QStringLiteral("karbantartoelvegzett.lrf"));
        const QString done = PdfReader::text(capture.last().pdf);
        for (const char *text : {"Elkészült javítások", "2026-03-01 - 2026-03-10", "Kuláré kivágás",
                                 "Belsőség darabolás", "Gábor", "Lezárta"})
            QVERIFY2(done.contains(QString::fromUtf8(text)), text);
        QVERIFY(!done.contains(QStringLiteral("Hasítófűrész")));
        QVERIFY(!done.contains(QStringLiteral("Véreztetés")));
        QVERIFY(done.indexOf(QStringLiteral("Kuláré")) < done.indexOf(QStringLiteral("Belsőség")));

        // The start after the end: an empty list.
        FormControls::find<QDateEdit>(form, "DateTimePicker1")->setDate(QDate(2026, 3, 10));
        FormControls::find<QDateEdit>(form, "DateTimePicker2")->setDate(QDate(2026, 3, 1));
        FormControls::find<QPushButton>(form, "BitBtn2")->click();
        const QString none = PdfReader::text(capture.last().pdf);
        QVERIFY(none.contains(QStringLiteral("2026-03-10 - 2026-03-01")));
        QVERIFY(!none.contains(QStringLiteral("Kuláré")) && !none.contains(QStringLiteral("Belsőség")));
    }
};

QTEST_MAIN(TestFloorPlan)
#include "tst_floor_plan.moc"
