// The gate forms' own texts, odd blanks included, and their rows of the control panel's form table.
#include "app/form_table.h"
#include "forms/labeled_edit.h"
#include "gates/clean_zone_form.h"
#include "gates/dirty_zone_form.h"
#include "gates/gate_printing_form.h"
#include "gates/new_company_form.h"
#include "gates/new_name_form.h"
#include "gates/staff_entrance_form.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/test_database.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<FormBase> make(const QString &form)
{
    // Form names from the data rows are matched one by one. A row for a further form needs its own
    // branch here, because every name not listed ends up as TForm33.
    if (form == QLatin1String("TForm25"))
        return std::make_unique<TForm25>();
    if (form == QLatin1String("TForm26"))
        return std::make_unique<TForm26>();
    if (form == QLatin1String("TForm28"))
        return std::make_unique<TForm28>();
    if (form == QLatin1String("TForm29"))
        return std::make_unique<TForm29>();
    if (form == QLatin1String("TForm31"))
        return std::make_unique<TForm31>();
    if (form == QLatin1String("TForm32"))
        return std::make_unique<TForm32>();
    return std::make_unique<TForm33>();
}

// The text a control shows: a group box's title, a label's or button's text, a labelled edit's caption.
QString shownText(QObject *control)
{
    // Each cast gives null when the control is of another type, and the next one is tried.
    if (auto *box = qobject_cast<QGroupBox *>(control))
        return box->title();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<LabeledEdit *>(control))
        return edit->caption();
    // The question mark equals none of the expected texts, so a control of another type, or a null
    // one, fails the comparison instead of crashing.
    return QStringLiteral("?");
}

} // namespace

// Two data-driven tests and one plain test. texts() builds a form by name and reads one control.
// formTableRows() goes through the form table, as the control panel's buttons do, and opens the
// form from its entry. smallFormsCaptions() builds its two forms directly.
class TestGateTexts : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so a database is in place when the first form is built.
    void initTestCase() { TestDatabase::create(QStringLiteral("gate_texts")); }

    // Each row names a form, a control and its exact text. Leading, trailing and doubled blanks
    // count: " Eddigi adatok " has one on both sides, "Távozás:  Óra : perc" two in the middle.
    // Trimming an expected text makes its row fail.
    void texts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("TForm25 departure") << "TForm25"
                                           << "Label5"
                                           << "Távozás:  Óra : perc";
        QTest::newRow("TForm25 entry") << "TForm25"
                                       << "GroupBox1"
                                       << " Személyek érkezési adatai ";
        QTest::newRow("TForm25 log") << "TForm25"
                                     << "GroupBox2"
                                     << " Eddigi adatok ";
        QTest::newRow("TForm25 name") << "TForm25"
                                      << "Label1"
                                      << "Név: ";
        // TForm26 and TForm28 are held to the same six texts, "Belföldi beérkezések" included. The
        // form's name goes into each row's name so that a failure tells which of the two it was.
        for (const char *twin : {"TForm26", "TForm28"}) {
            const QByteArray t(twin);
            QTest::newRow((t + " filter").constData()) << twin << "LabeledEdit1"
                                                       << "Szűrés dátumra:  ";
            QTest::newRow((t + " hint").constData()) << twin << "Label5"
                                                     << "Pl: ÉÉÉÉ vagy ÉÉÉÉ-HH vagy ÉÉÉÉ-HH-NN";
            QTest::newRow((t + " deliveries").constData()) << twin << "GroupBox1"
                                                           << " Összes beérkezés: ";
            QTest::newRow((t + " log").constData()) << twin << "GroupBox2"
                                                    << " Belföldi beérkezések:  ";
            QTest::newRow((t + " time spent").constData()) << twin << "RadioGroup1"
                                                           << "Itt töltött idő: ";
            QTest::newRow((t + " day").constData()) << twin << "LabeledEdit2"
                                                    << "Beérkezés dátuma: ";
        }
        QTest::newRow("TForm31 log") << "TForm31"
                                     << "GroupBox2"
                                     << "Rögzített adatok: ";
        QTest::newRow("TForm31 company") << "TForm31"
                                         << "Label1"
                                         << "Cégnév: ";
        QTest::newRow("TForm31 plate") << "TForm31"
                                       << "Label7"
                                       << "Rendszám: ";
        QTest::newRow("TForm31 time spent") << "TForm31"
                                            << "RadioGroup1"
                                            << "Itt töltött idő: ";
        // The blanks differ among the four group titles of TForm29: both ends on the first, the
        // end only on the second, the start only on the third, none on the fourth. They can't be
        // built from one pattern.
        QTest::newRow("TForm29 staff") << "TForm29"
                                       << "GroupBox1"
                                       << " Személyi bejáraton érkezés ";
        QTest::newRow("TForm29 domestic") << "TForm29"
                                          << "GroupBox2"
                                          << "Szennyes Övezet - Belföldi belépések ";
        QTest::newRow("TForm29 foreign") << "TForm29"
                                         << "GroupBox3"
                                         << " Szennyes Övezet - Külföldi belépések";
        QTest::newRow("TForm29 clean") << "TForm29"
                                       << "GroupBox4"
                                       << "Tiszta Övezeti kapu - Hússzállítás forgalom";
        QTest::newRow("TForm29 period") << "TForm29"
                                        << "LabeledEdit4"
                                        << "Időszak: ";
        QTest::newRow("TForm29 export") << "TForm29"
                                        << "BitBtn2"
                                        << "XLS mentés";
        QTest::newRow("TForm32 name") << "TForm32"
                                      << "LabeledEdit1"
                                      << "Név megadása:";
        QTest::newRow("TForm33 plate") << "TForm33"
                                       << "LabeledEdit2"
                                       << "Rendszám: ";
    }
    void texts()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // Set up before the form, so that a message box raised while the form is being built is
        // caught as well.
        MessageBoxes boxes;
        const std::unique_ptr<FormBase> f = make(form);
        QCOMPARE(shownText(FormControls::find<QWidget>(f.get(), qPrintable(control))), text);
    }

    // The ribbon's rows: new per press, modal, with the captions of the control panel; the small forms
    // carry their own captions.
    void formTableRows_data()
    {
        // The button is the key looked up in the form table; the other three columns are what its
        // entry must hold.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        // The title is the caption between " -= " and " =- ".
        QTest::newRow("19") << "SpkLargeButton19"
                            << "TForm25"
                            << "Személyi bejáraton érkezés"
                            << " -= Személyi bejáraton érkezés =- ";
        QTest::newRow("24") << "SpkLargeButton24"
                            << "TForm26"
                            << "Szennyes Övezet - Belföldi belépések"
                            << " -= Szennyes Övezet - Belföldi belépések =- ";
        QTest::newRow("25") << "SpkLargeButton25"
                            << "TForm28"
                            << "Szennyes Övezet - Külföldi belépések"
                            << " -= Szennyes Övezet - Külföldi belépések =- ";
        QTest::newRow("26") << "SpkLargeButton26"
                            << "TForm29"
                            << "Kapun belépések nyomtatása"
                            << " -= Kapun belépések nyomtatása =- ";
        // Here the title is more than the framed caption: it adds "forgalma". That is why caption
        // and title are separate columns and neither is worked out from the other.
        QTest::newRow("28") << "SpkLargeButton28"
                            << "TForm31"
                            << "Tiszta övezeti kapu"
                            << " -= Tiszta övezeti kapu forgalma =- ";
    }
    void formTableRows()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        const FormEntry *entry = FormTable::find(button);
        // Stops the test here when the table has no such button, before the entry is dereferenced
        // below.
        QVERIFY(entry);
        QCOMPARE(QString::fromLatin1(entry->form), form);
        // Captions and titles hold accented letters and are read as UTF-8; for the plain form name
        // Latin-1 is enough.
        QCOMPARE(QString::fromUtf8(entry->caption), caption);
        QCOMPARE(QString::fromUtf8(entry->title), title);
        QVERIFY(entry->modal);
        // Opened without a parent, so nothing else deletes the form. The QPointer turns null if
        // the form goes away by itself.
        QPointer<FormBase> opened = entry->open(nullptr);
        QVERIFY(opened->testAttribute(Qt::WA_DeleteOnClose));
        // The second form is opened while the first still exists. Two live objects can't share an
        // address, so different pointers prove that each press builds a new form.
        QPointer<FormBase> again = entry->open(nullptr);
        QVERIFY(again != opened);
        QVERIFY(opened->windowFlags() & Qt::WindowStaysOnTopHint);
        // The forms are never closed here, so delete-on-close does not come into play and the test
        // frees both itself. Deleting through a pointer that has turned null does nothing.
        delete opened.data();
        delete again.data();
    }

    // These two forms have no row in the table test above, so their window titles are read from
    // forms built on the spot. Each is a temporary that lasts until its comparison has the title.
    void smallFormsCaptions()
    {
        QCOMPARE(TForm32().windowTitle(), QStringLiteral("Új név rögzítése:"));
        QCOMPARE(TForm33().windowTitle(), QStringLiteral("Új Cégnév vagy Rendszám felvitele"));
    }
};

// Supplies main() with an application object, which widgets need before they can be built.
QTEST_MAIN(TestGateTexts)
#include "tst_gate_texts.moc"
