// The ribbon buttons of the slaughter forms: which form each opens, with which captions, and that every
// press makes a fresh form that is freed when it closes.
#include "app/form_table.h"
#include "forms/form_base.h"
#include "support/form_controls.h"
#include "support/test_database.h"

#include <QLabel>
#include <QtTest>

// Runs one test body over a row for each ribbon button, giving the button's name and the class,
// window title and title label text expected of its form. The body looks the button up in
// FormTable, opens two forms through the entry, puts the entry's own texts on the first and
// compares them with the row, then closes both and waits until they are destroyed. No ribbon is
// built and no button clicked: the table entry alone links button to form.
class TestSlaughterRibbon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestDatabase::create(QStringLiteral("slaughter_ribbon")); }

    void buttonsOpenTheirForms_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("titlePanel");
        QTest::addColumn<QString>("title");
        QTest::newRow("recording") << "SpkLargeButton15"
                                   << "TForm16"
                                   << "Vágás rögzítése"
                                   << "Panel4"
                                   << " -= Vágás rögzítése =- ";
        QTest::newRow("tracking") << "SpkLargeButton16"
                                  << "TForm17"
                                  << "Vágásra adás nyomonkövetés"
                                  << "Panel2"
                                  << " -= Vágásra adás nyomonkövetés =- ";
        // The one row whose title is not simply its caption between " -= " and " =- ", which is
        // why the two texts have separate columns.
        QTest::newRow("lists") << "SpkLargeButton18"
                               << "TForm18"
                               << "Listák"
                               << "Panel4"
                               << " -= VágásListák =- ";
        QTest::newRow("intake traceability") << "SpkLargeButton21"
                                             << "TForm22"
                                             << "Nyomonkövetés - élőállat átvétel"
                                             << "BGRAPanel1"
                                             << " -= Nyomonkövetés - élőállat átvétel =- ";
        QTest::newRow("slaughter traceability") << "SpkLargeButton22"
                                                << "TForm23"
                                                << "Nyomonkövetés - vágásra adás"
                                                << "Panel1"
                                                << " -= Nyomonkövetés - vágásra adás =- ";
        QTest::newRow("daily listing") << "SpkLargeButton23"
                                       << "TForm24"
                                       << "Napi vágás kiírás"
                                       << "Panel2"
                                       << " -= Napi vágás kiírás =- ";
        QTest::newRow("weekend") << "SpkLargeButton27"
                                 << "TForm30"
                                 << "Hétvégére maradó tételek"
                                 << "Panel3"
                                 << " -= Hétvégére maradó tételek =- ";
    }

    void buttonsOpenTheirForms()
    {
        QFETCH(QString, button);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, titlePanel);
        QFETCH(QString, title);
        const FormEntry *entry = FormTable::find(button);
        QVERIFY(entry);
        QVERIFY(entry->modal);
        // QPointer turns null when its form is destroyed; the check at the end relies on that.
        QPointer<FormBase> first = entry->open(nullptr);
        QPointer<FormBase> second = entry->open(nullptr);
        // Both forms are alive here, so differing addresses prove that the second call made a new
        // form.
        QVERIFY(first && second && first != second);
        QCOMPARE(QString::fromLatin1(first->metaObject()->className()), form);
        QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
        // The texts come from the table entry, so the comparisons below check the table's captions
        // against the row.
        first->setWindowTitle(QString::fromUtf8(entry->caption));
        // An entry may have no title; the form's own title label is then what gets compared.
        if (entry->title)
            first->setCaptions(first->windowTitle(), QString::fromUtf8(entry->title));
        QCOMPARE(first->windowTitle(), caption);
        QCOMPARE(FormControls::find<QLabel>(first, titlePanel)->text(), title);
        QVERIFY(first->windowFlags() & Qt::WindowStaysOnTopHint);
        first->show();
        first->close();
        second->close();
        // Deletion on close is deferred to the event loop, so this has to keep processing events
        // until both pointers are null.
        QTRY_VERIFY(!first && !second);
    }
};

QTEST_MAIN(TestSlaughterRibbon)
#include "tst_slaughter_ribbon.moc"
