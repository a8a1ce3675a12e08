// The supplier register maintenance form: single suppliers trimmed into their register, the CSV import in
// both encodings and all or nothing, files from other programs (mixed encodings, Macintosh line ends,
// UTF-16, values too long for their column, 200,000 lines with the progress window), a stopped import,
// emptying a register, the panel only level "0" sees, and which returns to the window empty its fields.
#include "app/control_panel_form.h"
#include "app/form_table.h"
#include "core/sql.h"
#include "forms/data_grid.h"
#include "forms/labeled_edit.h"
#include "forms/radio_group.h"
#include "production/supplier_register_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

QStringList rows(const QString &table)
{
    Sql q(QStringLiteral("SELECT CONCAT_WS('|', kod, beszallito, helyseg, megye) FROM %1 ORDER BY ID").arg(table));
    q.exec();
    QStringList out;
    while (q.next())
        out << q.text(0);
    return out;
}

// The three good lines every import file here holds; the locality of the second one keeps its blank.
const QString kLines = QStringLiteral("101;Kovács Béla;Szőreg;Csongrád-Csanád\n"
                                      "102;Győri Ödön; Ásotthalom;Győr-Moson-Sopron;megjegyzés\n"
                                      "103;Tóth Farm;Újszász;Jász-Nagykun-Szolnok\n");
const QStringList kStored{"101|Kovács Béla|Szőreg|Csongrád-Csanád", "102|Győri Ödön| Ásotthalom|Győr-Moson-Sopron",
                          "103|Tóth Farm|Újszász|Jász-Nagykun-Szolnok"};

// A register of count suppliers as a file (UTF-8, CR LF) and as the rows stored from it.
QString bigRegisterLine(int n)
{
    return QStringLiteral("%1;Őrségi Tenyésztő %1;Szőreg %2;Csongrád-Csanád").arg(n).arg(n % 50);
}
QByteArray bigRegisterFile(int count)
{
    QString text;
    for (int n = 1; n <= count; ++n)
        text += bigRegisterLine(n) + QStringLiteral("\r\n");
    return text.toUtf8();
}
QStringList bigRegisterRows(int count)
{
    QStringList rows;
    for (int n = 1; n <= count; ++n)
        rows << bigRegisterLine(n).replace(QLatin1Char(';'), QLatin1Char('|'));
    return rows;
}

QByteArray utf16(const QString &text, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

// What a progress window showed while a test's import ran; it can press "Mégse" on sight.
struct ProgressSeen
{
    QString label;
    bool importButtonEnabled = true;
};

} // namespace

class TestSupplierRegisterForm : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    QTemporaryDir files;
    std::unique_ptr<ProgramFolder> folder;
    std::optional<FormUnderTest<TForm20>> f;

    void press(const char *button) { f->control<QPushButton>(button)->click(); }

    // An import file in the test's folder; its path.
    QString importFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        FormControls::writeFile(path, bytes);
        return path;
    }

    // "Megnyit", and the file chosen in the open dialog.
    void choose(const QString &path)
    {
        QTimer::singleShot(0, this, [path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("OpenDialog1"));
            // (the dialog leaves a name typed by the user standing while its edit has the focus)
            FormControls::find<QLineEdit>(dialog, "fileNameEdit")->clearFocus();
            dialog->selectFile(path);
            QCOMPARE(dialog->selectedFiles(), QStringList{path});
            QMetaObject::invokeMethod(dialog, "accept");
        });
        press("Button3");
    }

    QStringList listLines() const
    {
        auto *list = f->control<QTableWidget>("ListView1");
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r) {
            QStringList fields;
            for (int c = 0; c < list->columnCount(); ++c)
                if (const QTableWidgetItem *item = list->item(r, c))
                    fields << item->text();
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // "Feltölt" while a watcher looks at the progress window whenever the import lets the windows paint:
    // its text, whether "Feltölt" can be pressed again (it is, once), and "Mégse" when stop is set.
    ProgressSeen importWatched(bool stop = false)
    {
        ProgressSeen seen;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *progress = qobject_cast<QProgressDialog *>(window);
                if (!progress || !progress->isVisible())
                    continue;
                if (seen.label.isEmpty()) {
                    Screenshot::save(progress, QStringLiteral("tform20_import_progress"));
                    Screenshot::save(f->form.get(), QStringLiteral("tform20_importing"));
                    seen.importButtonEnabled = f->control<QPushButton>("Button4")->isEnabled();
                    press("Button4");
                }
                seen.label = progress->labelText();
                if (stop)
                    for (QPushButton *button : progress->findChildren<QPushButton *>())
                        if (button->text() == QStringLiteral("Mégse"))
                            button->click();
            }
        });
        watcher.start(10);
        press("Button4");
        return seen;
    }

    void openActive()
    {
        f.emplace(FormUnderTest<TForm20>::Shown::Later);
        f->form->showImportPanel(true);
        f->show(FormUnderTest<TForm20>::Shown::Active);
    }

private slots:
    void initTestCase()
    {
        params = TestDatabase::create(QStringLiteral("supplier_register_form"));
        folder = std::make_unique<ProgramFolder>(params);
    }

    void init() { TestDatabase::reset(); }
    void cleanup() { f.reset(); }

    // The ribbon button shows the form made at start-up, modal, and it keeps living when closed.
    void ribbonButtonShowsTheStartupForm()
    {
        Form20 = new TForm20;
        QTimer::singleShot(0, this, [] {
            QVERIFY(Form20->isVisible() && Form20->isModal());
            QCOMPARE(Form20->windowTitle(), QStringLiteral("Karbantartás"));
            QCOMPARE(FormControls::find<QLabel>(Form20, "Panel2")->text(), QStringLiteral(" -= Karbantartás =- "));
            Form20->close();
        });
        FormTable::open(QStringLiteral("SpkLargeButton20"), nullptr);
        QVERIFY(Form20);
        delete Form20;
    }

    void singleSupplierIsTrimmedIntoItsRegister_data()
    {
        QTest::addColumn<bool>("contract");
        QTest::newRow("Bérvágatók") << true;
        QTest::newRow("Saját vágásra") << false;
    }
    void singleSupplierIsTrimmedIntoItsRegister()
    {
        QFETCH(bool, contract);
        openActive();
        const auto edit = [this, contract](int n) {
            return f->control<LabeledEdit>(qPrintable(QStringLiteral("LabeledEdit%1").arg(contract ? n : n + 3)));
        };
        QCOMPARE(edit(2)->caption(), QStringLiteral("Tenyésztő"));
        edit(1)->setText(QStringLiteral(" 101 "));
        edit(2)->setText(QStringLiteral("  Nagy János"));
        edit(3)->setText(QStringLiteral("Kiskőrös "));
        auto *county = f->control<QComboBox>(contract ? "ComboBox1" : "ComboBox2");
        QCOMPARE(county->count(), 26);
        QCOMPARE(county->currentText(), QStringLiteral("Bács-Kiskun"));
        county->setCurrentText(QStringLiteral("SK"));
        QCOMPARE(f->control<QPushButton>(contract ? "Button1" : "Button2")->text(), QStringLiteral("Rögít"));
        press(contract ? "Button1" : "Button2");

        QCOMPARE(rows(contract ? QStringLiteral("bervagas") : QStringLiteral("sajatvagas")),
                 QStringList{"101|Nagy János|Kiskőrös|SK"});
        QCOMPARE(rows(contract ? QStringLiteral("sajatvagas") : QStringLiteral("bervagas")), QStringList());
        auto *grid = f->control<DataGrid>(contract ? "DBGrid1" : "DBGrid2");
        QCOMPARE(grid->rows()->rowCount(), 1);
        QCOMPARE(grid->rows()->value(0, QStringLiteral("beszallito")), QStringLiteral("Nagy János"));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(edit(n)->text(), QString());
    }

    void importPanelIsForLevelZeroOnly_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("3") << "3" << false;
    }
    void importPanelIsForLevelZeroOnly()
    {
        QFETCH(QString, level);
        QFETCH(bool, shown);
        TForm1 panel;
        Form1 = &panel;
        f.emplace(FormUnderTest<TForm20>::Shown::Later);
        QVERIFY(f->control("Panel1")->isHidden());
        QVERIFY(!f->control("Panel1")->isEnabled());
        panel.logIn(level, QStringLiteral("próba"));
        QCOMPARE(!f->control("Panel1")->isHidden(), shown);
        QCOMPARE(f->control<QPushButton>("Button5")->isEnabled(), shown);
        f.reset();
    }

    void importsEitherEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("contract");
        QTest::newRow("UTF-8") << kLines.toUtf8() << false;
        QTest::newRow("UTF-8 with BOM, CR LF")
            << QByteArray("\xEF\xBB\xBF") + QString(kLines).replace("\n", "\r\n").toUtf8() << true;
        QStringEncoder windows1250("windows-1250");
        QTest::newRow("Windows-1250") << QByteArray(windows1250(kLines)) << false;
    }
    void importsEitherEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, contract);
        openActive();
        const QString path = importFile(QStringLiteral("beszallitok.csv"), bytes);
        choose(path);
        QCOMPARE(f->control<LabeledEdit>("LabeledEdit7")->text(), QDir::toNativeSeparators(path));
        // The dialog closing gave the window back: that is no return of the user, the list stays.
        QTest::qWait(100);
        QCOMPARE(listLines(), (QStringList{"101|Kovács Béla|Szőreg|Csongrád-Csanád",
                                           "102|Győri Ödön| Ásotthalom|Győr-Moson-Sopron|megjegyzés",
                                           "103|Tóth Farm|Újszász|Jász-Nagykun-Szolnok"}));
        Screenshot::save(f->form.get(), QStringLiteral("tform20_import_list"));

        if (contract)
            f->control<RadioGroup>("RadioGroup1")->item(1)->setChecked(true);
        MessageBoxes boxes;
        press("Button4");
        QCOMPARE(boxes.texts(), QStringList{contract ? QStringLiteral("A bérvágás beszállítók feltöltése sikerült.")
                                                     : QStringLiteral("A saját beszállítók feltöltése sikerült.")});
        QCOMPARE(rows(contract ? QStringLiteral("bervagas") : QStringLiteral("sajatvagas")), kStored);
        QCOMPARE(rows(contract ? QStringLiteral("sajatvagas") : QStringLiteral("bervagas")), QStringList());
        QCOMPARE(f->control<DataGrid>(contract ? "DBGrid1" : "DBGrid2")->rows()->rowCount(), 3);
        QCOMPARE(listLines(), QStringList());
    }

    // Files as other programs write them: each read whole into the register, or refused with the line
    // and the reason before anything is stored. The list keeps a refused file's lines to be looked at,
    // unless the file could not be read at all. A value as long as its column in accented letters fits:
    // the width counts characters, not bytes.
    void filesFromOtherPrograms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("progress");
        const QString success = QStringLiteral("A saját beszállítók feltöltése sikerült.");
        QStringEncoder windows1250("windows-1250");
        const QStringList lines = kLines.split(QLatin1Char('\n'));
        QTest::newRow("UTF-8, one line in Windows-1250")
            << (lines.at(0) + '\n' + lines.at(1) + '\n').toUtf8() + QByteArray(windows1250(lines.at(2) + '\n'))
            << "A(z) 3. sorban érvénytelen bájt áll (0xF3): a fájlban UTF-8 kódolású ékezetes betűk is vannak"
            << QStringList() << 0 << false;
        QTest::newRow("CSV (Macintosh), CR only")
            << QByteArray(windows1250(QString(kLines).replace('\n', '\r'))) << success << kStored << 0 << false;
        QTest::newRow("UTF-16 LE with BOM") << utf16(QString(kLines).replace("\n", "\r\n"), QStringEncoder::Utf16LE)
                                            << success << kStored << 0 << false;
        QTest::newRow("UTF-16 BE with BOM")
            << utf16(kLines, QStringEncoder::Utf16BE) << success << kStored << 0 << false;
        const QString widest = QString(64, QChar(u'ő'));
        QTest::newRow("accented letters as many as the column holds")
            << (kLines + widest + QStringLiteral(";Kiss Tanya;Szeged;%1\n").arg(widest)).toUtf8() << success
            << kStored + QStringList{widest + QStringLiteral("|Kiss Tanya|Szeged|") + widest} << 0 << false;
        QTest::newRow("a value longer than its column")
            << (kLines + QStringLiteral("104;Kiss Tanya;Szeged;Pest\n105;Nagy Tanya;Baja;%1ő\n").arg(widest)).toUtf8()
            << "A(z) 5. sorban túl hosszú a „Megye:” mező: 65 karakter, legfeljebb 64 fér el benne." << QStringList()
            << 5 << false;
        QTest::newRow("200,000 lines") << bigRegisterFile(200000) << success << bigRegisterRows(200000) << 0 << true;
    }
    void filesFromOtherPrograms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        QFETCH(int, listed);
        QFETCH(bool, progress);
        openActive();
        MessageBoxes boxes;
        choose(importFile(QStringLiteral("masik_program.csv"), bytes));
        const ProgressSeen seen = boxes.texts().isEmpty() ? importWatched() : ProgressSeen();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(message), qPrintable(boxes.last()));
        QCOMPARE(rows(QStringLiteral("sajatvagas")), stored);
        QCOMPARE(f->control<QTableWidget>("ListView1")->rowCount(), listed);
        if (progress) {
            QVERIFY2(seen.label.startsWith(QStringLiteral("Feltöltés: ")) &&
                         seen.label.endsWith(QStringLiteral(" / 200000 sor")),
                     qPrintable(seen.label));
            QVERIFY(!seen.importButtonEnabled);
            QVERIFY(f->control<QPushButton>("Button4")->isEnabled());
        }
    }

    // The widths are the database's own: a plant whose county column is narrower is told its width.
    void widthsAreTheTablesOwn()
    {
        TestDatabase::exec(QStringLiteral("ALTER TABLE sajatvagas MODIFY megye VARCHAR(10) NOT NULL DEFAULT ''"));
        const auto restore = qScopeGuard([] {
            TestDatabase::exec(QStringLiteral("ALTER TABLE sajatvagas MODIFY megye VARCHAR(64) NOT NULL DEFAULT ''"));
        });
        openActive();
        choose(importFile(QStringLiteral("szuk.csv"), kLines.toUtf8()));
        MessageBoxes boxes;
        press("Button4");
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A(z) 1. sorban túl hosszú a „Megye:” mező: 15 karakter, "
                                                        "legfeljebb 10 fér el benne.")),
                 qPrintable(boxes.last()));
        QCOMPARE(rows(QStringLiteral("sajatvagas")), QStringList());
    }

    // "Mégse" in the progress window takes back every row already written; the list stays for another go.
    void stoppedImportStoresNothing()
    {
        openActive();
        choose(importFile(QStringLiteral("nagy.csv"), bigRegisterFile(100000)));
        MessageBoxes boxes;
        const ProgressSeen seen = importWatched(true);
        QVERIFY(!seen.label.isEmpty());
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("A feltöltés megszakítva, semmi sem került feltöltésre.")});
        QCOMPARE(rows(QStringLiteral("sajatvagas")), QStringList());
        QCOMPARE(f->control<QTableWidget>("ListView1")->rowCount(), 100000);
    }

    // A short line stops the import before the first row: nothing is stored, the list stays to be seen.
    // The next file chosen replaces the refused lines, so a file still wrong is named with its own line,
    // and the fixed one goes in once; after that, files join the list again.
    void shortLineStoresNothing()
    {
        openActive();
        const QString path =
            importFile(QStringLiteral("hibas.csv"), (kLines + QStringLiteral("104;Kiss Tanya\n")).toUtf8());
        choose(path);
        MessageBoxes boxes;
        press("Button4");
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A(z) 4. sorban kevés az adat: „104;Kiss Tanya”.")),
                 qPrintable(boxes.last()));
        QCOMPARE(rows(QStringLiteral("sajatvagas")), QStringList());
        QTest::qWait(100);
        QCOMPARE(listLines().size(), 4);

        const QString stillWrong = importFile(QStringLiteral("masik.csv"), "952;Hiányos\n953;Jó;Baja;Bács\n");
        choose(stillWrong);
        QCOMPARE(listLines().size(), 2);
        press("Button4");
        QCOMPARE(boxes.texts().size(), 2);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A(z) 1. sorban kevés az adat: „952;Hiányos”.")),
                 qPrintable(boxes.last()));
        QVERIFY(boxes.last().contains(QDir::toNativeSeparators(stillWrong)));

        choose(importFile(QStringLiteral("javitott.csv"), kLines.toUtf8()));
        QCOMPARE(listLines().size(), 3);
        press("Button4");
        QCOMPARE(rows(QStringLiteral("sajatvagas")), kStored);

        const QString first = importFile(QStringLiteral("elso.csv"), kLines.section('\n', 0, 0).toUtf8() + "\n");
        const QString rest = importFile(QStringLiteral("tobbi.csv"), kLines.section('\n', 1).toUtf8());
        choose(first);
        choose(rest);
        QCOMPARE(listLines().size(), 3);
    }

    // The file name typed into the open dialog, which offers its completion, then taken: one click on
    // "Feltölt" imports; nothing of the dialog is left to swallow the click.
    void typedFileThenOneClickImports()
    {
        openActive();
        const QString path = importFile(QStringLiteral("gepelt.csv"), kLines.toUtf8());
        bool completionShown = false;
        QTimer::singleShot(0, this, [path, &completionShown] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *name = FormControls::find<QLineEdit>(dialog, "fileNameEdit");
            QTest::keyClicks(name, path.chopped(3));
            completionShown = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
            name->setText(path); // the rest typed; an earlier test's file no longer chosen in the list
            FormControls::find<QListView>(dialog, "listView")->clearSelection();
            QCOMPARE(dialog->selectedFiles(), QStringList{path});
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(f->control<QPushButton>("Button3"), Qt::LeftButton);
        QVERIFY(completionShown);
        QCOMPARE(listLines().size(), 3);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        MessageBoxes boxes;
        QTest::mouseClick(f->control<QPushButton>("Button4"), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"A saját beszállítók feltöltése sikerült."});
        QCOMPARE(rows(QStringLiteral("sajatvagas")), kStored);
    }

    // A refused row leaves the register as it was: the rows before it are not kept either.
    void refusedRowStoresNothing()
    {
        openActive();
        const QString tooLong = QString(300, QLatin1Char('x'));
        choose(importFile(QStringLiteral("hosszu.csv"),
                          (kLines + QStringLiteral("104;%1;Szeged;Pest\n").arg(tooLong)).toUtf8()));
        MessageBoxes boxes;
        press("Button4");
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(rows(QStringLiteral("sajatvagas")), QStringList());
    }

    void importingTheFileTwiceStoresEverySupplierTwice()
    {
        openActive();
        const QString path = importFile(QStringLiteral("ketszer.csv"), kLines.toUtf8());
        MessageBoxes boxes;
        choose(path);
        press("Button4");
        choose(path);
        press("Button4");
        QCOMPARE(rows(QStringLiteral("sajatvagas")), kStored + kStored);
    }

    void emptiesTheChosenRegisterOnly_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("Sajátvágás") << 0 << "sajatvagas"
                                    << "bervagas"
                                    << "sajatvagas tábla törölve";
        QTest::newRow("Bérvágás") << 1 << "bervagas"
                                  << "sajatvagas"
                                  << "bervagas tábla törölve";
    }
    void emptiesTheChosenRegisterOnly()
    {
        QFETCH(int, choice);
        QFETCH(QString, emptied);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        for (const char *table : {"sajatvagas", "bervagas"})
            TestDatabase::exec(QStringLiteral("INSERT INTO %1 (kod, beszallito, helyseg, megye) VALUES "
                                              "('7', 'Hét Kft.', 'Pécs', 'Baranya')")
                                   .arg(QString::fromLatin1(table)));
        TestDatabase::exec(QStringLiteral("INSERT INTO beszallitasok (datum, ora, db, kod, tenyeszet) VALUES "
                                          "('2024-03-04', 7, 12, '7', 'Hét Kft.')"));
        openActive();
        f->control<RadioGroup>("RadioGroup2")->item(choice)->setChecked(true);
        MessageBoxes boxes;
        press("Button5");
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(rows(emptied), QStringList());
        QCOMPARE(rows(kept).size(), 1);
        QCOMPARE(f->control<DataGrid>(choice == 0 ? "DBGrid2" : "DBGrid1")->rows()->rowCount(), 0);
        QCOMPARE(Sql::scalar(QStringLiteral("SELECT tenyeszet FROM beszallitasok")), QStringLiteral("Hét Kft."));
    }

    // Coming back from another window reads the registers again and empties fields and list.
    void returnFromAnotherWindowStartsAfresh()
    {
        openActive();
        choose(importFile(QStringLiteral("lista.csv"), kLines.toUtf8()));
        f->control<LabeledEdit>("LabeledEdit1")->setText(QStringLiteral("55"));
        TestDatabase::exec(QStringLiteral("INSERT INTO bervagas (kod, beszallito, helyseg, megye) VALUES "
                                          "('9', 'Más gépről', 'Baja', 'Bács-Kiskun')"));
        FormControls::returnFromAnotherWindow(f->form.get());
        QTRY_COMPARE(listLines(), QStringList());
        QCOMPARE(f->control<LabeledEdit>("LabeledEdit1")->text(), QString());
        QCOMPARE(f->control<LabeledEdit>("LabeledEdit7")->text(), QString());
        QCOMPARE(f->control<DataGrid>("DBGrid1")->rows()->rowCount(), 1);
    }
};

QTEST_MAIN(TestSupplierRegisterForm)
#include "tst_supplier_register_form.moc"
