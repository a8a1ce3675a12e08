// The delivery-tag form choosing its supplier: register picks and look-ups with the household and foreign
// rules, the number's label, the description presets, the pens, the item lists, the year's deliveries and
// the detail window.
#include "app/form_table.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/labeled_edit.h"
#include "forms/radio_group.h"
#include "production/delivery_detail_form.h"
#include "production/delivery_tag_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// The register rows the tests pick from, in kod order.
void addSuppliers()
{
    // The tests address these rows by their position in the grid: 0 is code 100, 1 is code 101 and
    // 2 is "1x", which sorts last because its second character is a letter. A new row must not
    // shift these positions.
    TestDatabase::exec(QStringLiteral(
        "INSERT INTO bervagas (kod, beszallito, helyseg, megye) VALUES "
        "('100', 'Kovács Farm', 'Bácsalmás', 'Bács-Kiskun'), ('101', 'Nagy János', 'Kiskőrös', 'Bács-Kiskun'), "
        "('1x', 'Hibás Kód', 'Sehol', 'Pest')"));
    // The second register has positions of its own: 0 is the foreign supplier from SK, 1 the one
    // from RO and 2 the one with a Hungarian county. All three codes begin with "50", which the
    // look-up tests rely on.
    TestDatabase::exec(
        QStringLiteral("INSERT INTO sajatvagas (kod, beszallito, helyseg, megye) VALUES "
                       "('501', 'Agro Slovakia s.r.o.', 'Komárno', 'SK'), ('502', 'Ferma Arad', 'Arad', 'RO'), "
                       "('503', 'Alföld Kft.', 'Kecskemét', 'Bács-Kiskun')"));
}

} // namespace

// The database, program folder and working directory are made once and shared, while rows, list
// files and the form are new for each test. A test prepares its rows and files first and calls
// openForm afterwards, because the form reads them as it opens.
class TestDeliveryTagPicking : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // Holds the three list files. It becomes the current directory of the process, so the form
    // finds them by their bare names.
    QTemporaryDir workDir;
    std::unique_ptr<ProgramFolder> folder;
    // Empty until openForm is called. The accessors below dereference it without a check, so they
    // may only be used while a form is open.
    std::optional<FormUnderTest<TForm10>> f;

    LabeledEdit *edit(const char *name) const { return f->control<LabeledEdit>(name); }
    bool checked(const char *name) const { return f->control<QCheckBox>(name)->isChecked(); }

    // What the supplier part of the form holds, to compare before and after a step.
    QStringList supplierState() const
    {
        // The order matters: the expected lists in lookUpByCode_data are compared position by
        // position with five texts, the number's label, four check boxes as "1" or "0", and last
        // whether CheckBox7 is shown.
        QStringList s;
        for (const char *name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit10", "LabeledEdit7"})
            s << edit(name)->text();
        s << edit("LabeledEdit4")->caption();
        for (const char *name : {"CheckBox1", "CheckBox2", "CheckBox6", "CheckBox7"})
            s << QString::number(checked(name));
        // Shown and checked are recorded separately, since a hidden box can still be checked.
        // isVisible is true only while the window around the box is shown too.
        s << QString::number(f->control<QCheckBox>("CheckBox7")->isVisible());
        return s;
    }

    // Calling this again in the same test would destroy the previous form before the new one is
    // built.
    void openForm() { f.emplace(); }

    // Searches the way a user does: choose the register, type the code, press Return. Index 0
    // searches the contract register (bervagas) and 1 the plant's own (sajatvagas). The answer can
    // be read as soon as this returns.
    void lookUp(int registerIndex, const QString &code)
    {
        f->control<RadioGroup>("RadioGroup1")->item(registerIndex)->setChecked(true);
        auto *search = f->control<QLineEdit>("Edit1");
        search->setText(code);
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        params = TestDatabase::create(QStringLiteral("delivery_tag_picking"));
        // The holding code written here is the one that opensWithTodayListsAndPresets expects to
        // find in LabeledEdit11.
        folder = std::make_unique<ProgramFolder>(params, QStringLiteral("[plant]\nholding_code=4401234\n"));
        QDir::setCurrent(workDir.path());
    }

    void init()
    {
        // The reset removes the suppliers as well, so they are added again each time. The list
        // files are also written again, because one test deletes one of them.
        TestDatabase::reset();
        addSuppliers();
        FormControls::writeFile(workDir.filePath(QStringLiteral("integrator.txt")), "-\nBábolna Integráció Zrt.\n");
        // This file has Windows line ends while the other two have plain ones. The tests expect
        // "KLM-456" without a trailing carriage return, so both kinds must be read alike.
        FormControls::writeFile(workDir.filePath(QStringLiteral("b_rendszam.txt")), "ABC-123\r\nKLM-456\r\n");
        FormControls::writeFile(workDir.filePath(QStringLiteral("b_pot.txt")), "XYZ-987\n");
    }

    // Qt Test calls this after a failed test too, so no form is left open on the database when the
    // next init resets it.
    void cleanup() { f.reset(); }

    // The ribbon button makes a fresh form each time, modal, freed when it closes.
    void ribbonButtonOpensAFreshModalForm()
    {
        QPointer<TForm10> opened;
        // The checks are queued before the form is opened, because the opening call does not
        // return while the modal form runs. They are carried out inside its event loop, and
        // closing the form there lets the call below return.
        QTimer::singleShot(0, this, [&] {
            opened = Form10;
            QVERIFY(opened && opened->isVisible() && opened->isModal());
            QCOMPARE(opened->windowTitle(), QStringLiteral("Bárca rögzítés"));
            QCOMPARE(FormControls::find<QLabel>(opened, "Panel5")->text(), QStringLiteral(" -= Bárca rögzítés =- "));
            opened->close();
        });
        FormTable::open(QStringLiteral("SpkLargeButton12"), nullptr);
        // The guarded pointer becomes null when the form is destroyed. The check keeps processing
        // events while it waits, since the deletion may only happen after the opening call has
        // returned.
        QTRY_VERIFY(!opened);
    }

    void opensWithTodayListsAndPresets()
    {
        // The years are taken from today's date because the grid shows the current year only;
        // fixed dates would drop out of it when the year changes.
        const QString year = QString::number(QDate::currentDate().year());
        const QString lastYear = QString::number(QDate::currentDate().year() - 1);
        // R1 belongs to last year and must not be listed. A0 has the same late hour as A2 but lies
        // a day earlier, so it shows whether the day is sorted before the hour.
        TestDatabase::exec(
            QStringLiteral("INSERT INTO beszallitasok (datum, ora, db, sorsz_intra, tenyeszet) VALUES "
                           "('%1-01-05', 7, 10, 'R1', 'Régi'), ('%2-01-05', 7, 20, 'A1', 'Első'), "
                           "('%2-01-05', 14, 30, 'A2', 'Délutáni'), ('%2-01-04', 14, 5, 'A0', 'Korábbi')")
                .arg(lastYear, year));
        openForm();
        Screenshot::save(f->form.get(), QStringLiteral("tform10_open"));
        QCOMPARE(f->control<QDateEdit>("DateTimePicker1")->date(), QDate::currentDate());
        QCOMPARE(f->control<QDateEdit>("DateTimePicker2")->date(), QDate::currentDate());
        QCOMPARE(edit("LabeledEdit11")->text(), QStringLiteral("4401234"));
        QCOMPARE(edit("LabeledEdit13")->text(), QStringLiteral("0"));
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("Sorszám:"));
        QVERIFY(!f->control<QCheckBox>("CheckBox7")->isVisible());
        QCOMPARE(f->control<QComboBox>("ComboBox4")->currentText(), QStringLiteral("BEJELENTES"));
        QCOMPARE(f->control<QComboBox>("ComboBox5")->currentText(), QStringLiteral("HU"));

        auto *deliveries = f->control<DataGrid>("DBGrid1");
        // The grid fills in the background, so its rows may only be read after this wait.
        QVERIFY(deliveries->waitUntilLoaded());
        QStringList ids;
        for (int r = 0; r < deliveries->rows()->rowCount(); ++r)
            ids << deliveries->rows()->value(r, QStringLiteral("sorsz_intra"));
        // The newest day comes first and, within a day, the later hour: A2 at 14 on the 5th, then
        // A1 at 7, then A0 from the 4th in spite of its hour 14.
        QCOMPARE(ids, (QStringList{"A2", "A1", "A0"}));
        QCOMPARE(deliveries->rows()->columns().size(), 27);
        // DBGrid3 shows the contract register and DBGrid2 the plant's own. The numbers do not
        // follow the order of the registers, so they are easily mixed up.
        QCOMPARE(f->control<DataGrid>("DBGrid3")->rows()->value(0, QStringLiteral("kod")), QStringLiteral("100"));
        QCOMPARE(f->control<DataGrid>("DBGrid2")->rows()->value(2, QStringLiteral("beszallito")),
                 QStringLiteral("Alföld Kft."));

        // The file's two lines become two entries and the first one is preselected, so "-" stands
        // for no choice as long as it is the first line of the file.
        auto *integrators = f->control<QComboBox>("ComboBox1");
        QCOMPARE(integrators->count(), 2);
        QCOMPARE(integrators->currentText(), QStringLiteral("-"));
        QCOMPARE(f->control<QComboBox>("ComboBox2")->itemText(1), QStringLiteral("KLM-456"));
        QCOMPARE(f->control<QComboBox>("ComboBox3")->currentText(), QStringLiteral("XYZ-987"));
    }

    // The intake by keyboard: Tab from field to field, each day typed as digits (the arrival day too), the
    // hour, integrator, plates, count and weight each landing in its own field.
    void keyboardWalksTheFieldsByTab()
    {
        openForm();
        // Keyboard focus only exists in an active window. Without this wait focusWidget could
        // return null and the first field check would fail.
        f->form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
        // Compares the focused widget with the expected name before typing, so a wrong tab order
        // is reported at the field where it happens. The parent's name counts too, because focus
        // can sit in an inner editor of a combined control.
        const auto typeAndTab = [](const char *expected, const QString &text) {
            QWidget *field = QApplication::focusWidget();
            QVERIFY2(field && (field->objectName() == QLatin1String(expected) ||
                               field->parentWidget()->objectName() == QLatin1String(expected)),
                     qPrintable(QStringLiteral("%1 instead of %2")
                                    .arg(field ? field->objectName() : QString(), QLatin1String(expected))));
            FormControls::type(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        };
        edit("LabeledEdit14")->setFocus();
        QTest::keyClick(edit("LabeledEdit14"), Qt::Key_Tab);
        // The eight digits are typed without separators and have to be read as year, month and
        // day: 20261216 becomes 16 December 2026.
        typeAndTab("DateTimePicker1", QStringLiteral("20261216"));
        typeAndTab("SpinEdit1", QStringLiteral("9"));
        typeAndTab("ComboBox1", QStringLiteral("Kisalföldi Integráció"));
        // The plates are typed in lower case and must come out in capitals, while the integrator's
        // name above keeps the letters as typed.
        typeAndTab("ComboBox2", QStringLiteral("rst-555"));
        typeAndTab("ComboBox3", QStringLiteral("uvw-666"));
        typeAndTab("LabeledEdit6", QStringLiteral("20"));
        typeAndTab("LabeledEdit9", QStringLiteral("2400"));
        QCOMPARE(QApplication::focusWidget(), edit("LabeledEdit8"));
        QCOMPARE(f->control<QDateEdit>("DateTimePicker1")->date(), QDate(2026, 12, 16));
        QCOMPARE(f->control<QSpinBox>("SpinEdit1")->value(), 9);
        QCOMPARE(f->control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Kisalföldi Integráció"));
        QCOMPARE(f->control<QComboBox>("ComboBox2")->currentText(), QStringLiteral("RST-555"));
        QCOMPARE(f->control<QComboBox>("ComboBox3")->currentText(), QStringLiteral("UVW-666"));
        QCOMPARE(edit("LabeledEdit6")->text(), QStringLiteral("20"));
        QCOMPARE(edit("LabeledEdit9")->text(), QStringLiteral("2400"));

        // The second date field lies in another part of the tab order, so the walk starts again
        // just before it. Its day is the 15th rather than the 16th, so typing into the wrong date
        // field would be noticed.
        edit("LabeledEdit12")->setFocus();
        QTest::keyClick(edit("LabeledEdit12"), Qt::Key_Tab);
        typeAndTab("DateTimePicker2", QStringLiteral("20261215"));
        QCOMPARE(QApplication::focusWidget(), edit("LabeledEdit13"));
        QCOMPARE(f->control<QDateEdit>("DateTimePicker2")->date(), QDate(2026, 12, 15));
        Screenshot::save(f->form.get(), QStringLiteral("tform10_keyboard"));
    }

    // A list file that is not there is named, the other lists still load, and its drop-down takes typing.
    void missingListFileIsReportedAndTheFormStaysUsable()
    {
        QFile::remove(workDir.filePath(QStringLiteral("b_rendszam.txt")));
        // The catcher has to exist before the form is made, because the missing file is reported
        // while the form is opening.
        MessageBoxes boxes;
        openForm();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(QStringLiteral("b_rendszam.txt")), qPrintable(boxes.last()));
        QCOMPARE(f->control<QComboBox>("ComboBox2")->count(), 0);
        QCOMPARE(f->control<QComboBox>("ComboBox1")->count(), 2);
        QCOMPARE(f->control<QComboBox>("ComboBox3")->currentText(), QStringLiteral("XYZ-987"));
        auto *plate = f->control<QComboBox>("ComboBox2");
        // The list is empty here, so the text can only come from typing. The capitals show that
        // the conversion does not depend on loaded entries.
        QTest::keyClicks(plate, QStringLiteral("abc-12"));
        QCOMPARE(plate->currentText(), QStringLiteral("ABC-12"));
    }

    void contractPickAppliesTheHouseholdRule_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("household");
        // Codes 100 and 101 are neighbours on opposite sides of the household rule: 100 gets the
        // longer description and no household mark, 101 the short description and the mark.
        QTest::newRow("code 100: farm") << 0 << "fehér hús, vegyes ivar" << false;
        QTest::newRow("code 101: household") << 1 << "fehér hús" << true;
    }
    void contractPickAppliesTheHouseholdRule()
    {
        QFETCH(int, row);
        QFETCH(QString, description);
        QFETCH(bool, household);
        openForm();
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0); // a foreign supplier first: everything must turn over
        QVERIFY(checked("CheckBox2"));
        // Leaves a search text behind, so the later check for an empty field proves that the pick
        // clears it.
        f->control<QLineEdit>("Edit1")->setText(QStringLiteral("50"));

        GridClicks::click(f->control<DataGrid>("DBGrid3"), row);
        QCOMPARE(edit("LabeledEdit1")->text(), row == 0 ? QStringLiteral("100") : QStringLiteral("101"));
        QCOMPARE(edit("LabeledEdit3")->text(), row == 0 ? QStringLiteral("Bácsalmás") : QStringLiteral("Kiskőrös"));
        QCOMPARE(edit("LabeledEdit10")->text(), QStringLiteral("Bács-Kiskun"));
        QCOMPARE(edit("LabeledEdit7")->text(), description);
        QCOMPARE(checked("CheckBox6"), household);
        QVERIFY(checked("CheckBox1"));
        QVERIFY(!checked("CheckBox2"));
        QVERIFY(!checked("CheckBox7"));
        QVERIFY(!f->control<QCheckBox>("CheckBox7")->isVisible());
        // After a pick from the contract grid the label ends in a space; after an own pick or a
        // look-up by code it does not. The comparison is exact, so trimming either text breaks a
        // test.
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("Sorszám: "));
        QCOMPARE(f->control<QLineEdit>("Edit1")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("LabeledEdit4")));
    }

    // A code that is no whole number is reported before anything changes.
    void contractCodeThatIsNoNumberChangesNothing()
    {
        openForm();
        // A foreign supplier is picked first so that the state differs from that of a fresh form.
        // A pick that cleared the fields before checking the code would then show up as a change.
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        const QStringList before = supplierState();
        MessageBoxes boxes;
        // Row 2 is the supplier with code "1x". The message has to quote that code, so the user
        // can tell which register entry is wrong.
        GridClicks::click(f->control<DataGrid>("DBGrid3"), 2);
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(QStringLiteral("„1x”")), qPrintable(boxes.last()));
        QCOMPARE(supplierState(), before);
    }

    void ownPickTellsForeignFromDomestic_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("SK") << 0 << true;
        // Although RO is no Hungarian county, it gets neither the foreign mark nor the INTRA.EU.
        // label, so the rule is not simply that every country code is foreign.
        QTest::newRow("RO is domestic here") << 1 << false;
        QTest::newRow("Hungarian county") << 2 << false;
    }
    void ownPickTellsForeignFromDomestic()
    {
        QFETCH(int, row);
        QFETCH(bool, foreign);
        openForm();
        // The household pick checks CheckBox1 and CheckBox6 and sets the short description. The
        // own pick then has to undo all three, which a fresh form could not show.
        GridClicks::click(f->control<DataGrid>("DBGrid3"), 1); // a household contract supplier first
        GridClicks::click(f->control<DataGrid>("DBGrid2"), row);
        QCOMPARE(checked("CheckBox2"), foreign);
        QCOMPARE(edit("LabeledEdit4")->caption(), foreign ? QStringLiteral("INTRA.EU.") : QStringLiteral("Sorszám:"));
        // CheckBox7 is shown and checked together for a foreign supplier. For the others it must
        // be hidden and also unchecked, so no hidden mark stays behind.
        QCOMPARE(f->control<QCheckBox>("CheckBox7")->isVisible(), foreign);
        QCOMPARE(checked("CheckBox7"), foreign);
        QVERIFY(!checked("CheckBox1"));
        QVERIFY(!checked("CheckBox6"));
        QCOMPARE(edit("LabeledEdit7")->text(), QStringLiteral("fehér hús, vegyes ivar"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("LabeledEdit4")));
        if (foreign)
            Screenshot::save(f->form.get(), QStringLiteral("tform10_foreign_pick"));
    }

    void lookUpByCode_data()
    {
        QTest::addColumn<int>("registerIndex");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("state");
        // kod, name, locality, county, description, label, Bérvágás, Külföldi, Háztáji, Traces checked, shown
        QTest::newRow("Bér 101: household")
            << 0 << "101"
            << QStringList{
                   "101", "Nagy János", "Kiskőrös", "Bács-Kiskun", "fehér hús", "Sorszám:", "1", "0", "1", "0", "0"};
        QTest::newRow("Bér 100") << 0 << "100"
                                 << QStringList{
                                        "100",      "Kovács Farm", "Bácsalmás", "Bács-Kiskun", "fehér hús, vegyes ivar",
                                        "Sorszám:", "1",           "0",         "0",           "0",
                                        "0"};
        // For the foreign supplier the last two entries are both "1", as CheckBox7 is checked and
        // also shown. In the three other cases both are "0".
        QTest::newRow("Saját 501: foreign") << 1 << "501" << QStringList{"501",
                                                                         "Agro Slovakia s.r.o.",
                                                                         "Komárno",
                                                                         "SK",
                                                                         "fehér hús, vegyes ivar",
                                                                         "INTRA.EU.",
                                                                         "0",
                                                                         "1",
                                                                         "0",
                                                                         "1",
                                                                         "1"};
        QTest::newRow("Saját 502: RO") << 1 << "502"
                                       << QStringList{"502",      "Ferma Arad", "Arad", "RO", "fehér hús, vegyes ivar",
                                                      "Sorszám:", "0",          "0",    "0",  "0",
                                                      "0"};
    }
    void lookUpByCode()
    {
        QFETCH(int, registerIndex);
        QFETCH(QString, code);
        QFETCH(QStringList, state);
        openForm();
        // The look-up must lead to the same supplier rules as a pick from the grid, and like a
        // pick it moves the focus on to the number field.
        lookUp(registerIndex, code);
        QCOMPARE(supplierState(), state);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("LabeledEdit4")));
    }

    void lookUpThatFindsNothingOrNoNumberChangesNothing_data()
    {
        QTest::addColumn<int>("registerIndex");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such code") << 0 << "999"
                                      << "Nincs Eredmény!";
        // Codes 501 to 503 all begin with "50", so a search by prefix would find three suppliers.
        // Finding none shows that the whole code has to match.
        QTest::newRow("not exactly a code") << 1 << "50"
                                            << "Nincs Eredmény!";
        // Used as a pattern, "10%" would match 100 and 101. The text is refused as no number
        // instead, and the message quotes it.
        QTest::newRow("pattern in Bér") << 0 << "10%"
                                        << "„10%”";
    }
    void lookUpThatFindsNothingOrNoNumberChangesNothing()
    {
        QFETCH(int, registerIndex);
        QFETCH(QString, code);
        QFETCH(QString, message);
        openForm();
        // The foreign pick fills every supplier text and also shows CheckBox7, so anything the
        // failed look-up cleared or reset would make the two states differ.
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        const QStringList before = supplierState();
        MessageBoxes boxes;
        // The look-up itself changes the register choice and the search text. Neither is part of
        // supplierState, so the comparison covers the supplier fields only.
        lookUp(registerIndex, code);
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(message), qPrintable(boxes.last()));
        QCOMPARE(supplierState(), before);
    }

    void numberLabelFollowsForeign()
    {
        openForm();
        auto *foreign = f->control<QCheckBox>("CheckBox2");
        // A click by hand and a pick from a grid must both lead to the same label, so the test
        // goes through the two ways one after the other.
        foreign->click();
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("INTRA.EU."));
        foreign->click();
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("Sorszám:"));
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("INTRA.EU."));
        GridClicks::click(f->control<DataGrid>("DBGrid3"), 0);
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("Sorszám: "));
    }

    // Each click of a preset sets the description and clears the other box; neither sets the other.
    void descriptionPresetsReactToClicks()
    {
        openForm();
        auto *white = f->control<QCheckBox>("CheckBox3");
        auto *mixed = f->control<QCheckBox>("CheckBox4");
        // click() toggles the box and sends the clicked signal as a user's click does; setChecked
        // would not send it, so the form's reaction to the click would be skipped.
        white->click();
        QVERIFY(white->isChecked());
        QCOMPARE(edit("LabeledEdit7")->text(), QStringLiteral("fehér hús"));
        mixed->click();
        QVERIFY(mixed->isChecked());
        QVERIFY(!white->isChecked());
        QCOMPARE(edit("LabeledEdit7")->text(), QStringLiteral("fehér hús, vegyes ivar"));
        // Unchecking counts as a click too: the text stays as this preset sets it, and the other
        // box is not checked in exchange.
        mixed->click();
        QVERIFY(!mixed->isChecked());
        QVERIFY(!white->isChecked());
        QCOMPARE(edit("LabeledEdit7")->text(), QStringLiteral("fehér hús, vegyes ivar"));
    }

    void penButtonsAppendAndXEmpties()
    {
        openForm();
        // Each click appends a space and the pen's number, so the result begins with a space and a
        // pen clicked twice appears twice: " 2 2 5". This is also the form of the pen texts in the
        // delivery rows used below.
        for (const char *name : {"SpeedButton2", "SpeedButton2", "SpeedButton5"})
            QTest::mouseClick(f->control<QPushButton>(name), Qt::LeftButton);
        QCOMPARE(edit("LabeledEdit8")->text(), QStringLiteral(" 2 2 5"));
        QTest::mouseClick(f->control<QPushButton>("BitBtn2"), Qt::LeftButton);
        QCOMPARE(edit("LabeledEdit8")->text(), QString());
    }

    // The detail window lists the batches of exactly this identifier: "_" in it is no wildcard.
    void detailWindowShowsTheDelivery()
    {
        // The delivery has to lie in the current year, or the grid would not list it and there
        // would be no row to double-click.
        const QString year = QString::number(QDate::currentDate().year());
        TestDatabase::exec(
            QStringLiteral("INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, rendszam, pot, db, bervagas, kod, "
                           "sorsz_intra, szallas, integrator, levagott, orszag, ht, kg, megye, fert, intrakabo) VALUES "
                           "('%1-01-05', 14, 'Kiss Tanya', 'Bácsalmás', 'ABC-123', 'XYZ-987', 40, 'Bérvágás', '12', "
                           "'A_1', ' 2 5', '-', 'Y', 'K', 'I', 2450.50, 'SK', 'I', 'A_1')")
                .arg(year));
        // The AB1 batch is the counter-example: with "_" taken as a wildcard it would be a third
        // row, on the same day as the newest real one.
        TestDatabase::exec(
            QStringLiteral("INSERT INTO vagas (datum, sorsz_intra, db, sorszam, szallas) VALUES "
                           "('2024-03-06', 'A_1', 25, '1 - 25', ' 2'), ('2024-03-07', 'A_1', 15, '1 - 15', ' 5'), "
                           "('2024-03-07', 'AB1', 9, '16 - 24', ' 7')"));
        // The detail window is created separately from the form under test, and cleanup does not
        // touch it, so this test deletes it itself as its last step.
        Form27 = new TForm27;
        openForm();
        QVERIFY(f->control<DataGrid>("DBGrid1")->waitUntilLoaded());
        // The delivery is the only one in the table, so it is row 0 of the grid.
        GridClicks::doubleClick(f->control<DataGrid>("DBGrid1"), 0);
        QTRY_VERIFY(Form27->isVisible());
        const auto label = [](const char *name) {
            return FormControls::find<QLabel>(Form27, QString::fromLatin1(name))->text();
        };
        QCOMPARE(label("Label5"), year + QStringLiteral("-01-05"));
        QCOMPARE(label("Label6"), QStringLiteral("14"));
        QCOMPARE(label("Label8"), QStringLiteral("Kiss Tanya"));
        QCOMPARE(label("Label25"), QStringLiteral("Külföld"));
        QCOMPARE(label("Label12"), QStringLiteral("40"));
        // The weight keeps its decimal point and both decimals, as the database delivers it, and
        // is not rewritten with a decimal comma.
        QCOMPARE(label("Label18"), QStringLiteral("2450.50"));
        QCOMPARE(label("Label17"), QStringLiteral("A_1"));
        QCOMPARE(label("Label21") + "/" + label("Label22"), QStringLiteral("ABC-123/XYZ-987"));
        QCOMPARE(label("Label27"), QStringLiteral("Igen"));
        QCOMPARE(label("Label31"), QStringLiteral("Igen"));
        QCOMPARE(label("Label33"), QStringLiteral("Igen"));
        QVERIFY(FormControls::find<QWidget>(Form27, "Panel1")->isVisible());
        auto *batches = FormControls::find<DataGrid>(Form27, "DBGrid1");
        QCOMPARE(batches->rows()->columns(), (QStringList{"datum", "db", "sorszam", "szallas"}));
        // Two rows, newest day first: 15 animals on the 7th, then 25 on the 6th. Together they
        // make the 40 of the delivery.
        QCOMPARE(batches->rows()->rowCount(), 2);
        QCOMPARE(batches->rows()->value(0, QStringLiteral("datum")), QStringLiteral("2024-03-07"));
        QCOMPARE(batches->rows()->value(0, QStringLiteral("db")), QStringLiteral("15"));
        Screenshot::save(Form27, QStringLiteral("tform27_detail"));

        // The detail window outlives the form that filled it.
        f->form->close();
        // Closing alone would leave the form object in place. Destroying it as well shows that the
        // detail window is not owned by it and would not be deleted along with it.
        f.reset();
        QVERIFY(Form27);
        QVERIFY(Form27->isVisible());
        delete Form27;
    }
};

// These tests create real widgets, so they need the main function that sets up a full
// QApplication.
QTEST_MAIN(TestDeliveryTagPicking)
#include "tst_delivery_tag_picking.moc"
