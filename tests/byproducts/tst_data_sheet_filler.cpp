// The data-sheet filler with its list editor and declaration layout: the declaration's slots and fixed
// pieces, the PDF made and printed, file names that stay in the PDF folder, the lists reloaded on the
// user's return, the list editor's files, and the mail the "Email" button composes.
#include "byproducts/byproducts_forms.h"
#include "byproducts/data_sheet_filler_form.h"
#include "byproducts/data_sheet_mail_form.h"
#include "byproducts/declaration_layout_form.h"
#include "byproducts/list_editor_form.h"
#include "core/text_values.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Month and day both have one digit, so a leading zero printed in the declaration would show up.
const QDate kDay(2024, 3, 5);

// A missing file reads as empty, so comparing with non-empty bytes also proves that the file
// exists.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// One set of forms serves all the tests, which run in declaration order. init() resets the lists
// and the filler's fields, but the date, the mail form's attachments and the files in PDF/ carry
// over from one test to the next. A test that depends on those has to set or clear them itself.
class TestDataSheetFiller : public QObject
{
    Q_OBJECT

    QTemporaryDir workDir;
    std::unique_ptr<ProgramFolder> folder;

    // Both helpers search the filler only. Controls of the other forms have the same names, such
    // as ComboBox1 on Form7, and must be looked up through their own form.
    QLineEdit *edit(const char *name) const { return FormControls::find<QLineEdit>(Form3, name); }
    QComboBox *combo(const char *name) const { return FormControls::find<QComboBox>(Form3, name); }
    QString listFile(const QString &name) const { return QDir(folder->path()).filePath(name); }
    QStringList pdfFiles() const { return QDir(workDir.filePath(QStringLiteral("PDF"))).entryList(QDir::Files); }
    // Looks in the report of the layout form, not in the saved file. The text of the PDF is read
    // separately with PdfReader.
    bool layoutShows(const QString &text) const { return !Form12->RLReport1().document().find(text).isEmpty(); }

    // Puts the four lists back to known content of two, one, two and one entries. The counts
    // checked in the tests start from these: adding one plate to the first list makes three.
    void writeLists()
    {
        FormControls::writeFile(listFile(QStringLiteral("rendszam_a.txt")), "ABC-123\nKLM-456\n");
        FormControls::writeFile(listFile(QStringLiteral("rendszam_b.txt")), "XYZ-987\n");
        FormControls::writeFile(listFile(QStringLiteral("cimek.txt")), "Fő u. 12/B\nPriemyselná 4, Nitra\n");
        FormControls::writeFile(listFile(QStringLiteral("email.txt")), "zuzana@brenkor.example\n");
    }

    // The buyer of the first button, the day, and one shipment's fields.
    void fillIn(const QString &address, const QString &cmr)
    {
        Form3->setBuyer(QStringLiteral("Brenkor s.r.o."), QStringLiteral("SK2020123456"), QStringLiteral("SZLOVÁKIA"));
        FormControls::find<QDateEdit>(Form3, "DateTimePicker1")->setDate(kDay);
        edit("LabeledEdit1")->setText(QStringLiteral("VK-2024/118"));
        edit("LabeledEdit2")->setText(QStringLiteral("1500"));
        combo("ComboBox1")->setCurrentText(QStringLiteral("ABC-123"));
        combo("ComboBox2")->setCurrentText(QStringLiteral("XYZ-987"));
        // The address must be a line of cimek.txt as loaded. For any other text findText returns
        // -1 and nothing is chosen.
        combo("ComboBox3")->setCurrentIndex(combo("ComboBox3")->findText(address));
        edit("LabeledEdit3")->setText(cmr);
    }

private slots:
    void initTestCase()
    {
        // Comes before any form is made or date formatted, so that the forms and the expected
        // texts use the same short date.
        TextValues::useProgramLocale();
        // These settings come back in the checks: the VAT number in the declaration, Zuzana in the
        // greeting of the mail and Kati in its signature. The connection parameters stay empty
        // because no test here creates a database.
        folder = std::make_unique<ProgramFolder>(
            ConnectionParams{},
            QStringLiteral("\n[plant]\ncommunity_vat=HU11223344\n[datasheet]\ngreeting_name=Zuzana\n"
                           "sender_short_name=Kati\n"));
        // The PDF folder is expected under the current directory, which is why the tests look for
        // it in workDir. The lists are in the program folder, a different place.
        QDir::setCurrent(workDir.path());
        writeLists();
        // in the start-up order, which connects the list editor to the forms that offer its lists
        ByproductsForms::createForm3();
        ByproductsForms::createForm4();
        ByproductsForms::createForm7();
        ByproductsForms::createForm12();
        Form3->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
    }

    // Runs before every test. The files must be rewritten first, because it is the return to the
    // window that loads them. In the other order the filler would still offer what the previous
    // test left.
    void init()
    {
        writeLists();
        FormControls::returnFromAnotherWindow(Form3);
    }

    void cleanupTestCase()
    {
        // Deleted here, while QApplication and both temporary folders still exist.
        delete Form3;
        delete Form4;
        delete Form7;
        delete Form12;
    }

    // Every slot as the declaration prints it, every fixed piece with its blanks, the PDF's name and
    // message, and what the next shipment keeps.
    void pdfOnlyFillsEverySlot()
    {
        fillIn(QStringLiteral("Priemyselná 4, Nitra"), QStringLiteral("CMR7788"));
        MessageBoxes boxes;
        FormControls::find<QPushButton>(Form3, "BitBtn5")->click();

        // Built with the same shortDate call as the program's date text, so the expected name
        // holds whatever the locale's date format is. Only its "/" characters become "_".
        const QString expected = workDir.filePath(QStringLiteral("PDF/Priemyselná 4, Nitra - ")) +
                                 TextValues::shortDate(kDay).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                 QStringLiteral(" - CMR7788.pdf");
        QCOMPARE(Form3->lastPdf(), expected);
        QVERIFY(QFile::exists(expected));
        QCOMPARE(boxes.texts(),
                 QStringList{QStringLiteral("A PDF állomány \"") + expected + QStringLiteral("\" néven elkészült!")});
        // Equality with a single entry relies on this being the first test, as nothing has been
        // attached before it.
        QCOMPARE(Form7->attachments(), QStringList{expected});

        // Some pieces show how fields are put together: 1500 is printed as "1500 EUR", and the two
        // plates are joined by a comma without a blank. The blanks at the end of the fixed pieces
        // are part of what is searched for.
        for (const QString &text :
             {QStringLiteral("Brenkor s.r.o."), QStringLiteral("SK2020123456"), QStringLiteral("HU11223344"),
              QStringLiteral("SZLOVÁKIA"), QStringLiteral("VK-2024/118"), QStringLiteral("1500 EUR"),
              TextValues::shortDate(kDay), QStringLiteral("ABC-123,XYZ-987"), QStringLiteral("Priemyselná 4, Nitra"),
              QStringLiteral("2024."), QStringLiteral("CMR7788"), QStringLiteral("ÁTVÉTELI NYILATKOZAT"),
              QStringLiteral("közösségi adószámú vevője nyilatkozunk, hogy a "), QStringLiteral("dátumú, "),
              QStringLiteral("fuvareszközzel kiszállítottuk Magyarországról az eladó telephelyéről   "),
              QStringLiteral("Nyilatkozunk, hogy eladó közösségen belüli termékértékesítést teljesített, "),
              QStringLiteral("vevő cégszerű aláírása"), QStringLiteral("számú menetlevél")})
            QVERIFY2(layoutShows(text), qPrintable(text));
        // Month and day as plain numbers, no leading zeros (the short date printed beside them keeps its own).
        const QStringList words = PdfReader::lines(PdfReader::text(expected));
        // The extracted lines are joined with blanks first, so that a phrase running over a line
        // end is still found.
        QVERIFY(words.join(QLatin1Char(' ')).contains(QStringLiteral("2024. (év) 3. (hó) 5. (nap)")));
        QVERIFY(!words.join(QLatin1Char(' ')).contains(QStringLiteral("(év) 03.")));
        QVERIFY(!words.join(QLatin1Char(' ')).contains(QStringLiteral("(hó) 05.")));
        QVERIFY(words.join(QLatin1Char(' ')).contains(QStringLiteral("ABC-123,XYZ-987 rendszámú saját")));
        Screenshot::keepPdf(expected, QStringLiteral("declaration"));

        QCOMPARE(edit("LabeledEdit2")->text(), QString());
        QCOMPARE(edit("LabeledEdit3")->text(), QString());
        // An index of -1 means that no address is chosen, as opposed to the first one in the list.
        QCOMPARE(combo("ComboBox3")->currentIndex(), -1);
        QCOMPARE(edit("LabeledEdit1")->text(), QStringLiteral("VK-2024/118"));
        QCOMPARE(combo("ComboBox1")->currentText(), QStringLiteral("ABC-123"));
        QCOMPARE(combo("ComboBox2")->currentText(), QStringLiteral("XYZ-987"));
        QCOMPARE(FormControls::find<QDateEdit>(Form3, "DateTimePicker1")->date(), kDay);
    }

    // "Nyomtat és PDF": the PDF and one printed page; a second declaration of the same address, day and CMR
    // number replaces the first file and is not attached twice.
    void printsAndSaves()
    {
        const QString printed = workDir.filePath(QStringLiteral("printed.pdf"));
        const auto printer = PdfPrinter::to(printed);
        // A copy count left on the printer must not multiply the declaration: one page is still
        // expected below.
        printer->setCopyCount(3);
        // The form gets a plain pointer while the local variable keeps ownership. It is taken back
        // further down, before the printer is destroyed. No check stands in between, since a
        // failing one would return early and leave the form with a dangling pointer.
        Form12->setPrinter(printer.get());
        // Files and attachments of the earlier tests are removed so that both counts below come
        // from this test alone.
        QDir(workDir.filePath(QStringLiteral("PDF"))).removeRecursively();
        // Relies on every click removing at least one attachment. Otherwise the loop would not
        // end.
        while (Form7->attachments().size())
            FormControls::find<QPushButton>(Form7, "BitBtn3")->click();

        for (int i = 0; i < 2; ++i) {
            // Has to be repeated in each round, because making a declaration empties the address,
            // the amount and the CMR number. With the same values, both rounds arrive at the same
            // file name.
            fillIn(QStringLiteral("Priemyselná 4, Nitra"), QStringLiteral("CMR1"));
            FormControls::find<QPushButton>(Form3, "BitBtn3")->click();
        }
        Form12->setPrinter(nullptr);
        QCOMPARE(pdfFiles().size(), 1);
        QCOMPARE(Form7->attachments().size(), 1);
        QCOMPARE(PdfReader::pageCount(printed), 1);
        QVERIFY(PdfReader::text(printed).contains(QStringLiteral("Brenkor s.r.o.")));
        QCOMPARE(edit("LabeledEdit2")->text(), QString());
        QCOMPARE(combo("ComboBox3")->currentIndex(), -1);
    }

    // Separators, "..", and the "/" of the short date never make a path: one new file, inside PDF/.
    void unsafeNamesStayInThePdfFolder()
    {
        QDir(workDir.filePath(QStringLiteral("PDF"))).removeRecursively();
        // Taken after the PDF folder is removed, so the later count normally expects exactly one
        // new entry, the folder itself.
        const QStringList before = QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The lone dot of "u." stays, while "/" becomes "_". In the number, each ".." gives two
        // underscores and each backslash one, so "..\..\x" turns into six underscores, and the
        // letter comes out as a capital X.
        fillIn(QStringLiteral("Fő u. 12/B"), QStringLiteral("..\\..\\x"));
        MessageBoxes boxes;
        FormControls::find<QPushButton>(Form3, "BitBtn5")->click();
        QCOMPARE(pdfFiles(), QStringList{QStringLiteral("Fő u. 12_B - ") +
                                         TextValues::shortDate(kDay).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                         QStringLiteral(" - ______X.pdf")});
        // A file written beside the PDF folder instead of into it would make this count too high.
        // The condition covers the case where the folder was still there beforehand.
        QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                 before.size() + (before.contains(QStringLiteral("PDF")) ? 0 : 1));
    }

    // Coming back from another window reads the lists again, chooses nothing, empties the three edits and
    // keeps the date.
    void returningReloadsTheLists()
    {
        // Fills every field first, so that the emptying checked below has something to remove.
        fillIn(QStringLiteral("Fő u. 12/B"), QStringLiteral("CMR2"));
        // The file starts with a UTF-8 byte order mark, which must not end up in the entry. The
        // escape ends at "K" only because K is no hex digit; an address starting with A to F would
        // need the literal split after the mark.
        FormControls::writeFile(listFile(QStringLiteral("cimek.txt")), "\xEF\xBB\xBFKossuth tér 1.\n");
        FormControls::returnFromAnotherWindow(Form3);
        // One entry, not three: a reload replaces the old list and does not add to it.
        QCOMPARE(combo("ComboBox3")->count(), 1);
        QCOMPARE(combo("ComboBox3")->itemText(0), QStringLiteral("Kossuth tér 1."));
        for (const char *name : {"ComboBox1", "ComboBox2", "ComboBox3"})
            QCOMPARE(combo(name)->currentIndex(), -1);
        for (const char *name : {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3"})
            QCOMPARE(edit(name)->text(), QString());
        QCOMPARE(FormControls::find<QDateEdit>(Form3, "DateTimePicker1")->date(), kDay);
    }

    // A missing list is named; the others still load.
    void missingListIsNamed()
    {
        QFile::remove(listFile(QStringLiteral("rendszam_b.txt")));
        MessageBoxes boxes;
        // The filler has to lose activation to a real window first, since it is becoming active
        // again that makes it read the lists.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        QTest::qWait(600);
        Form3->activateWindow();
        // Waits for the message, which comes while events are processed and not inside
        // activateWindow(). Exactly one is expected for the one missing file.
        QTRY_COMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().contains(QStringLiteral("rendszam_b.txt")));
        // One list before the missing one and one after it are checked, so a load that stops at
        // the gap would fail.
        QCOMPARE(combo("ComboBox1")->count(), 2);
        QCOMPARE(combo("ComboBox3")->count(), 2);
    }

    // The list editor appends as typed and rewrites the files; the filler's lists follow at once.
    void listEditorWritesItsFiles()
    {
        Form4->show();
        FormControls::returnFromAnotherWindow(Form4);
        // The newline at the end of the file must not show as an empty last line in the memo.
        QCOMPARE(FormControls::find<QPlainTextEdit>(Form4, "Memo1")->toPlainText(), QStringLiteral("ABC-123\nKLM-456"));
        // The leading blank is deliberate: it must reach the file unchanged, as the bytes below
        // show.
        FormControls::find<QLineEdit>(Form4, "LabeledEdit1")->setText(QStringLiteral(" NEW-001"));
        FormControls::find<QPushButton>(Form4, "BitBtn1")->click();
        QCOMPARE(readFile(listFile(QStringLiteral("rendszam_a.txt"))), QByteArray("ABC-123\nKLM-456\n NEW-001\n"));
        // Nothing was entered for the second list, so it must not gain an empty line.
        QCOMPARE(readFile(listFile(QStringLiteral("rendszam_b.txt"))), QByteArray("XYZ-987\n"));
        // The filler was not activated again in between. The third entry arrives through the
        // connection made when the forms were created.
        QCOMPARE(combo("ComboBox1")->count(), 3);
        QCOMPARE(FormControls::find<QLineEdit>(Form4, "LabeledEdit1")->text(), QString());

        FormControls::find<QLineEdit>(Form4, "LabeledEdit3")->setText(QStringLiteral("Hauptstraße 5, Passau"));
        FormControls::find<QPushButton>(Form4, "BitBtn2")->click();
        QCOMPARE(readFile(listFile(QStringLiteral("cimek.txt"))),
                 QByteArray("Fő u. 12/B\nPriemyselná 4, Nitra\nHauptstraße 5, Passau\n"));
        QCOMPARE(combo("ComboBox3")->count(), 3);

        // Edited in the memo and saved with the icon button; the typed recipient on the mail form stays.
        FormControls::find<QComboBox>(Form7, "ComboBox1")->setCurrentText(QStringLiteral("typed@buyer.example"));
        FormControls::find<QPlainTextEdit>(Form4, "Memo4")->setPlainText(QStringLiteral("a@x.example\nb@y.example"));
        FormControls::find<QPushButton>(Form4, "BitBtn6")->click();
        // The memo text has no final newline, but the file gets one, so a later append starts on a
        // line of its own.
        QCOMPARE(readFile(listFile(QStringLiteral("email.txt"))), QByteArray("a@x.example\nb@y.example\n"));
        // The new list has two entries and the typed address is neither of them, so refilling the
        // box must not touch its text.
        QCOMPARE(FormControls::find<QComboBox>(Form7, "ComboBox1")->count(), 2);
        QCOMPARE(FormControls::find<QComboBox>(Form7, "ComboBox1")->currentText(),
                 QStringLiteral("typed@buyer.example"));
        // Icon buttons show no caption, so the accessible name is what a screen reader has to
        // announce them.
        for (const char *name : {"BitBtn4", "BitBtn5", "BitBtn6"})
            QVERIFY(!FormControls::find<QPushButton>(Form4, name)->accessibleName().isEmpty());
        Screenshot::save(Form4, QStringLiteral("tform4"));
        Form4->close();
    }

    // "Email": subject and body with the filler's date, the captions, shown; the attachments untouched.
    void emailComposesTheMail()
    {
        // Set explicitly, because init() leaves the date as it was and this test may also be run
        // alone.
        FormControls::find<QDateEdit>(Form3, "DateTimePicker1")->setDate(kDay);
        // What is attached by now depends on the earlier tests, so the list is compared with
        // itself before the click and not with a fixed one.
        const QStringList attachments = Form7->attachments();
        FormControls::find<QPushButton>(Form3, "BitBtn4")->click();
        const QString date = TextValues::shortDate(kDay);
        QCOMPARE(FormControls::find<QLineEdit>(Form7, "LabeledEdit3")->text(),
                 QStringLiteral("Veltamar Kft. átvételi nyilatkozatok ") + date);
        // Compared line by line because the separating lines are not empty: each holds one blank.
        // The blanks around the sender's name count as well.
        QCOMPARE(
            FormControls::find<QPlainTextEdit>(Form7, "Memo1")->toPlainText().split(QLatin1Char('\n')),
            (QStringList{QStringLiteral("Kedves Zuzana!"), QStringLiteral(" "), QStringLiteral(" "),
                         QStringLiteral("Mellékelten küldöm a ") + date + QStringLiteral("-i átvételi nyilatkozatot!"),
                         QStringLiteral(" "), QStringLiteral("Üdvözlettel, "), QStringLiteral(" "),
                         QStringLiteral("   Kati "), QStringLiteral("Veltamar Kft.")}));
        QCOMPARE(Form7->windowTitle(), QStringLiteral("Email"));
        QCOMPARE(Form7->titlePanel()->text(), QStringLiteral(" -= Email küldés =- "));
        QVERIFY(Form7->isVisible());
        QCOMPARE(Form7->attachments(), attachments);
        Screenshot::save(Form7, QStringLiteral("tform7"));
        Form7->close();
        Screenshot::save(Form3, QStringLiteral("tform3"));
    }
};

// The forms are widgets, so this needs the full QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestDataSheetFiller)
#include "tst_data_sheet_filler.moc"
