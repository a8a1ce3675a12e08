// The delivery-tag form's "Rögzít": the stored row column by column, the printed tag read back from its
// PDF, the foreign notice, what stays for the next truck, the numbers checked first, and a tag that did
// not print never storing the delivery twice.
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/labeled_edit.h"
#include "production/delivery_tag_form.h"
#include "production/delivery_tag_layout_form.h"
#include "production/foreign_notice_mail_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/host_program.h"
#include "support/message_boxes.h"
#include "support/pdf_printer.h"
#include "support/pdf_reader.h"
#include "support/preview_capture.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// Drives the delivery form through its controls and compares what comes out: rows read back from
// beszallitasok, text extracted from the PDF the tag was printed to, and the notice held by
// Form41. Before a test function or data row runs, init() resets the database, sets a PDF printer
// with a fresh file name and opens a new form, which cleanup() destroys again. Form11 and Form41
// are created once and shared by the tests, so a notice left open has to be closed in between. A
// test picks a supplier in a grid, fills the fields, presses the button and then checks.
const QStringList kColumns{"datum",    "ora",     "tenyeszet",   "cim",     "rendszam",   "pot",      "db",
                           "bervagas", "kod",     "sorsz_intra", "szallas", "integrator", "levagott", "orszag",
                           "ht",       "kg",      "megye",       "fert",    "tkod",       "bizt",     "okod",
                           "kitkod",   "kidatum", "impszall",    "nemjel",  "intrakabo"};

// Every stored delivery, each as column=value in the order of kColumns (NULL shown as "NULL").
QList<QStringList> storedRows()
{
    QStringList exprs;
    // IFNULL keeps a missing value apart from an empty one: a delivery without contract slaughter
    // reads "bervagas=", a delivery without weight reads "kg=NULL".
    for (const QString &c : kColumns)
        exprs << QStringLiteral("IFNULL(%1, 'NULL')").arg(c);
    // Ordering by ID makes the position in the result dependable, so a test with several trucks
    // can address them by index.
    Sql q(QStringLiteral("SELECT %1 FROM beszallitasok ORDER BY ID").arg(exprs.join(QStringLiteral(", "))));
    q.exec();
    QList<QStringList> out;
    while (q.next()) {
        QStringList row;
        // The select list was built from kColumns, so result column i belongs to kColumns.at(i).
        // Tests address values by that index, for example 6 for db, 9 for sorsz_intra and 25 for
        // intrakabo; inserting a column in the middle of the list shifts those numbers.
        for (int i = 0; i < kColumns.size(); ++i)
            row << kColumns.at(i) + QLatin1Char('=') + q.text(i);
        out << row;
    }
    return out;
}

} // namespace

// Qt Test runs the private slots on one object, so the members outlive a single test: the counter
// keeps rising, while the form is built anew by init(). Functions ending in _data supply the rows
// for the slot of the same name without that ending.
class TestDeliveryTagRecording : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // Serves as the current directory, holds the printed tags and goes away with the test object.
    QTemporaryDir workDir;
    std::unique_ptr<ProgramFolder> folder;
    // Empty between tests. edit() and the control lookups dereference it, so they need openForm()
    // to have run first.
    std::optional<FormUnderTest<TForm10>> f;
    // Owned here while Form11 gets the bare pointer; after replacing the printer, Form11 must be
    // given the new one before anything prints, as printTo() does.
    std::unique_ptr<QPrinter> printer;
    // Path of the latest printer set by printTo(). The file appears when a tag is really printed,
    // so its absence shows that nothing was printed.
    QString pdf;
    int printed = 0;

    // The returned control belongs to the open form and must not be kept past cleanup().
    LabeledEdit *edit(const char *name) const { return f->control<LabeledEdit>(name); }

    // The tags go to a PDF file, one file per print.
    void printTo(const QString &path)
    {
        // The path is not checked here. Tests use that by naming a folder that does not exist,
        // which makes the print job fail.
        printer = PdfPrinter::to(path);
        printer->setCopyCount(3); // the form asks for one copy whatever the printer held
        Form11->setPrinter(printer.get());
        pdf = path;
    }
    // The number goes up before it is used, giving tag1.pdf, tag2.pdf and so on across the whole
    // run. A test that expects no file would be misled by a name an earlier test had already
    // printed to.
    void printToNextFile() { printTo(workDir.filePath(QStringLiteral("tag%1.pdf").arg(++printed))); }

    QStringList tagLines() const { return PdfReader::lines(PdfReader::text(pdf)); }

    void openForm() { f.emplace(); }

    // Callers select the supplier in a grid first. The fixed values are recognisable texts to look
    // for in the row and on the tag; the two pens clicked give "szallas=1 3" in the stored row.
    void typeDelivery(const QString &number, const QString &count, const QString &weight)
    {
        edit("LabeledEdit4")->setFocus();
        // Key clicks insert at the cursor rather than replace the text, so the field has to be
        // empty when this is called. The other fields are set in one go.
        QTest::keyClicks(edit("LabeledEdit4"), number);
        edit("LabeledEdit6")->setText(count);
        edit("LabeledEdit9")->setText(weight);
        edit("LabeledEdit5")->setText(QStringLiteral("VET-77"));
        edit("LabeledEdit12")->setText(QStringLiteral("7712345"));
        edit("LabeledEdit14")->setText(QStringLiteral("IMP-9"));
        for (const char *pen : {"SpeedButton1", "SpeedButton3"})
            f->control<QPushButton>(pen)->click();
    }

    // The click is handled before this returns, including message boxes and previews. Objects that
    // answer those must therefore exist before the call.
    void record() { f->control<QPushButton>("BitBtn1")->click(); }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        params = TestDatabase::create(QStringLiteral("delivery_tag_recording"));
        // The settings come back in the results: the holding code as tkod in the row and in
        // LabeledEdit11, the postal address on the last line of the tag.
        folder = std::make_unique<ProgramFolder>(
            params, QStringLiteral("[plant]\nholding_code=4410273\npostal_address=6500 Baja, Szegedi út 120.\n"
                                   "traces_recipient=traces@hatosag.example\n[mail]\nsender=iroda@veltamar.example\n"));
        // The three list files below are written into this directory and must be there before a
        // form opens. Their first lines are what an untouched form stores: integrator "-", plate
        // ABC-123 and trailer XYZ-987.
        QDir::setCurrent(workDir.path());
        FormControls::writeFile(workDir.filePath(QStringLiteral("integrator.txt")), "-\nBábolna Integráció Zrt.\n");
        FormControls::writeFile(workDir.filePath(QStringLiteral("b_rendszam.txt")), "ABC-123\nKLM-456\n");
        FormControls::writeFile(workDir.filePath(QStringLiteral("b_pot.txt")), "XYZ-987\n");
        // Has to exist before the first init(), because printTo() hands the printer to Form11 and
        // init() closes Form41.
        Form11 = new TForm11;
        Form41 = new TForm41;
    }

    void init()
    {
        // The order matters: the tables are reset, then filled, and the form is opened last so
        // that its grids find the suppliers. Row 0 of DBGrid3 is then 100 and row 1 is 101; in
        // DBGrid2 they are 501 and 502.
        TestDatabase::reset();
        TestDatabase::exec(QStringLiteral(
            "INSERT INTO bervagas (kod, beszallito, helyseg, megye) VALUES "
            "('100', 'Kovács Farm', 'Bácsalmás', 'Bács-Kiskun'), ('101', 'Nagy János', 'Kiskőrös', 'Bács-Kiskun')"));
        TestDatabase::exec(
            QStringLiteral("INSERT INTO sajatvagas (kod, beszallito, helyseg, megye) VALUES "
                           "('501', 'Agro Slovakia s.r.o.', 'Komárno', 'SK'), ('502', 'Ferma Arad', 'Arad', 'RO')"));
        // The notice window is shared, so one left open by the previous test would make a later
        // visibility check meaningless.
        Form41->close();
        printToNextFile();
        openForm();
    }

    // Qt Test calls this after a failed test too, and after each data row, so no row starts with
    // the fields of the one before.
    void cleanup() { f.reset(); }

    void cleanupTestCase()
    {
        delete Form41;
        delete Form11;
    }

    // A foreign own-slaughter delivery: "INTRA.EU." before the number everywhere it is stored, beside it on
    // the tag without the veterinary certificate, and the twelve-line notice ready to send.
    void foreignOwnSlaughterDelivery()
    {
        // The row and the notice carry the date in the database form, while the tag prints the
        // short form computed further down.
        const QString today = TextValues::dbDate(QDate::currentDate());
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        typeDelivery(QStringLiteral("12345"), QStringLiteral("25"), QStringLiteral("2450.5"));
        record();

        QCOMPARE(storedRows().size(), 1);
        // Much of this row was never entered by the test. Hour 7, BEJELENTES, HU, both dates and
        // nemjel 0 are the form's starting values. The weight typed as 2450.5 comes back with two
        // decimals as 2450.50.
        QCOMPARE(storedRows().constFirst(), (QStringList{"datum=" + today,
                                                         "ora=7",
                                                         "tenyeszet=Agro Slovakia s.r.o.",
                                                         "cim=Komárno",
                                                         "rendszam=ABC-123",
                                                         "pot=XYZ-987",
                                                         "db=25",
                                                         "bervagas=",
                                                         "kod=501",
                                                         "sorsz_intra=INTRA.EU.12345",
                                                         "szallas=1 3",
                                                         "integrator=-",
                                                         "levagott=N",
                                                         "orszag=K",
                                                         "ht=N",
                                                         "kg=2450.50",
                                                         "megye=SK",
                                                         "fert=N",
                                                         "tkod=4410273",
                                                         "bizt=BEJELENTES",
                                                         "okod=HU",
                                                         "kitkod=7712345",
                                                         "kidatum=" + today,
                                                         "impszall=IMP-9",
                                                         "nemjel=0",
                                                         "intrakabo=INTRA.EU.12345"}));

        QCOMPARE(PdfReader::pageCount(pdf), 1);
        const QStringList tag = tagLines();
        const QString shortToday = TextValues::shortDate(QDate::currentDate());
        QCOMPARE(tag.constFirst(), QStringLiteral("Élőállat átvételi BÁRCA"));
        // On a list of lines, contains() needs a whole line to be equal, so these checks also fix
        // what stands next to each other on the printed line.
        QVERIFY(tag.contains(QStringLiteral("Állat faja: SERTÉS Állatok leírása: fehér hús, vegyes ivar")));
        QVERIFY(tag.contains(QStringLiteral("Beszállító kódja: 501 Beszállító neve: Agro Slovakia s.r.o.")));
        QVERIFY(tag.contains(QStringLiteral("Beszállító címe: Komárno Integrátor: -")));
        // On paper a space separates the prefix from the number; in the row and in the notice the
        // two are joined without one.
        QVERIFY2(tag.contains(QStringLiteral("INTRA.EU. 12345")), qPrintable(tag.join('\n')));
        QVERIFY(tag.contains(QStringLiteral("Érkezés ideje: %1 nap 7 óra").arg(shortToday)));
        // (the layout reading of pdftotext folds " 1 3" into "13"; the words show the pens apart)
        QStringList words;
        for (const PdfReader::Word &word : PdfReader::words(pdf))
            words << word.text;
        QVERIFY2(words.join(QLatin1Char(' ')).contains(QStringLiteral("Darabszám: 25 Box-szám: 1 3 Rendszám:")),
                 qPrintable(words.join(QLatin1Char(' '))));
        QVERIFY(tag.contains(QStringLiteral("Rendszám: ABC-123 / XYZ-987 Átlagos testf. hőfok: ........... °C")));
        QCOMPARE(tag.constLast(), QStringLiteral("Veltamar Kft. 6500 Baja, Szegedi út 120."));
        // The lines are joined because the next checks must find a fragment anywhere. Asking the
        // list would miss a word that is merely part of a longer line.
        const QString text = tag.join(QLatin1Char('\n'));
        QVERIFY(!text.contains(QStringLiteral("Orvosi igazolás")));
        QVERIFY(!text.contains(QStringLiteral("VET-77")));
        QVERIFY(!text.contains(QStringLiteral("BÉRVÁGÁS")));

        QVERIFY(Form41->isVisible());
        QCOMPARE(Form41->parentWidget(), f->form.get());
        // The spacer lines hold one space and are not empty. The count stands at index 6, which
        // noticeCount() relies on.
        QCOMPARE(FormControls::find<QPlainTextEdit>(Form41, "Memo1")->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"Beérkezett külföldi", " ", "Beérkezés dátuma: " + today, " ", "Feladás helye: SK SAJÁT",
                              " ", "Mennyiség: 25 db", " ", "INTRAKÓD: INTRA.EU.12345", " ", " ",
                              "Küldte: Veltamar Kft. Vezérlőpult alkalmazás"}));
        Screenshot::save(Form41, QStringLiteral("tform41_notice"));
        // Turns the tag into a PNG for people to look at; the picture is not compared with
        // anything. Without VP_SCREENSHOT_DIR it lands in the temporary directory and disappears
        // with it.
        HostProgram::execute(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
             qEnvironmentVariable("VP_SCREENSHOT_DIR", workDir.path()) + QStringLiteral("/tag_foreign")});
    }

    void domesticDeliveries_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("stored"); // sorsz_intra, bervagas, ht, orszag, megye
        QTest::addColumn<QString>("serialLine");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("contract");
        QTest::newRow("contract 100, serial with blanks")
            << "DBGrid3" << 0 << QStringList{"AB123", "Bérvágás", "N", "B", "Bács-Kiskun"}
            << "Sorszám: AB123 Orvosi igazolás: VET-77"
            << "fehér hús, vegyes ivar" << true;
        // Same grid and same typing as the row above; what must differ is ht, which becomes I, and
        // the shorter description of the animals.
        QTest::newRow("household 101") << "DBGrid3" << 1 << QStringList{"AB123", "Bérvágás", "I", "B", "Bács-Kiskun"}
                                       << "Sorszám: AB123 Orvosi igazolás: VET-77"
                                       << "fehér hús" << true;
        // RO is stored as megye just as SK is for 501, yet orszag is B rather than K, the number
        // gets no prefix and no notice appears.
        QTest::newRow("own RO: domestic")
            << "DBGrid2" << 1 << QStringList{"AB123", "", "N", "B", "RO"} << "Sorszám: AB123 Orvosi igazolás: VET-77"
            << "fehér hús, vegyes ivar" << false;
    }
    void domesticDeliveries()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(QStringList, stored);
        QFETCH(QString, serialLine);
        QFETCH(QString, description);
        QFETCH(bool, contract);
        GridClicks::click(f->control<DataGrid>(qPrintable(grid)), row);
        // The blanks and small letters are deliberate: " ab123 " must be stored and printed as
        // AB123. The empty weight must be stored as NULL, not as zero.
        typeDelivery(QStringLiteral(" ab123 "), QStringLiteral("40"), QString());
        record();

        QCOMPARE(storedRows().size(), 1);
        const QStringList r = storedRows().constFirst();
        // The order follows the expected list, not the table: 9 is sorsz_intra, 7 bervagas, 14 ht,
        // 13 orszag, 16 megye, 25 intrakabo and 15 kg. The serial is expected twice, since a
        // domestic delivery fills intrakabo with it as well.
        QCOMPARE(
            (QStringList{r.at(9), r.at(7), r.at(14), r.at(13), r.at(16), r.at(25), r.at(15)}),
            (QStringList{"sorsz_intra=" + stored.at(0), "bervagas=" + stored.at(1), "ht=" + stored.at(2),
                         "orszag=" + stored.at(3), "megye=" + stored.at(4), "intrakabo=" + stored.at(0), "kg=NULL"}));
        const QStringList tag = tagLines();
        QVERIFY2(tag.contains(serialLine), qPrintable(tag.join('\n')));
        QVERIFY(tag.contains(QStringLiteral("Állat faja: SERTÉS Állatok leírása: ") + description));
        QCOMPARE(tag.constFirst(), contract ? QStringLiteral("Élőállat átvételi BÁRCA BÉRVÁGÁS")
                                            : QStringLiteral("Élőállat átvételi BÁRCA"));
        QVERIFY(!Form41->isVisible());
        if (row == 0 && contract)
            HostProgram::execute(
                QStringLiteral("pdftoppm"),
                {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                 qEnvironmentVariable("VP_SCREENSHOT_DIR", workDir.path()) + QStringLiteral("/tag_contract")});
    }

    // Dates, hour, integrator, plates, movement-report choices and the infected-area box stay for the next
    // truck; supplier, number, counts and pens go, and the code search has the focus.
    void whatStaysForTheNextDelivery()
    {
        // The two dates differ from each other so that a mix-up between arrival and dispatch
        // shows. The hour, MODOSITAS and SK also differ from the starting values, so a field that
        // was reset cannot pass for one that was kept.
        const QDate arrival(2026, 3, 2);
        const QDate dispatch(2026, 3, 1);
        f->control<QDateEdit>("DateTimePicker1")->setDate(arrival);
        f->control<QDateEdit>("DateTimePicker2")->setDate(dispatch);
        f->control<QSpinBox>("SpinEdit1")->setValue(14);
        f->control<QComboBox>("ComboBox1")->setCurrentIndex(1);
        // This plate is not in b_rendszam.txt, so it also covers a plate typed freely instead of
        // picked from the list.
        f->control<QComboBox>("ComboBox2")->setEditText(QStringLiteral("KTR-214"));
        f->control<QComboBox>("ComboBox4")->setCurrentIndex(1);
        f->control<QComboBox>("ComboBox5")->setEditText(QStringLiteral("SK"));
        // click() toggles, so the later isChecked() checks rely on both boxes being unchecked in a
        // newly opened form.
        f->control<QCheckBox>("CheckBox8")->click();
        f->control<QCheckBox>("CheckBox3")->click();
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        typeDelivery(QStringLiteral("555"), QStringLiteral("30"), QStringLiteral("3100"));
        // Filled in so that finding it empty after recording means it was cleared.
        f->control<QLineEdit>("Edit1")->setText(QStringLiteral("501"));
        record();

        const QStringList r = storedRows().constFirst();
        // The kept choices are checked in the row first, because a value could stay on the screen
        // without having been stored.
        QCOMPARE((QStringList{r.at(0), r.at(1), r.at(4), r.at(11), r.at(17), r.at(19), r.at(20), r.at(22)}),
                 (QStringList{"datum=2026-03-02", "ora=14", "rendszam=KTR-214", "integrator=Bábolna Integráció Zrt.",
                              "fert=I", "bizt=MODOSITAS", "okod=SK", "kidatum=2026-03-01"}));

        QCOMPARE(f->control<QDateEdit>("DateTimePicker1")->date(), arrival);
        QCOMPARE(f->control<QDateEdit>("DateTimePicker2")->date(), dispatch);
        QCOMPARE(f->control<QSpinBox>("SpinEdit1")->value(), 14);
        QCOMPARE(f->control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Bábolna Integráció Zrt."));
        QCOMPARE(f->control<QComboBox>("ComboBox2")->currentText(), QStringLiteral("KTR-214"));
        QCOMPARE(f->control<QComboBox>("ComboBox3")->currentText(), QStringLiteral("XYZ-987"));
        QCOMPARE(f->control<QComboBox>("ComboBox4")->currentText(), QStringLiteral("MODOSITAS"));
        QCOMPARE(f->control<QComboBox>("ComboBox5")->currentText(), QStringLiteral("SK"));
        QCOMPARE(edit("LabeledEdit11")->text(), QStringLiteral("4410273"));
        QVERIFY(f->control<QCheckBox>("CheckBox8")->isChecked());
        QVERIFY(f->control<QCheckBox>("CheckBox3")->isChecked());

        for (const char *name :
             {"LabeledEdit1", "LabeledEdit2", "LabeledEdit3", "LabeledEdit10", "LabeledEdit4", "LabeledEdit8",
              "LabeledEdit6", "LabeledEdit5", "LabeledEdit9", "LabeledEdit12", "LabeledEdit14", "LabeledEdit7"})
            QVERIFY2(edit(name)->text().isEmpty(), name);
        QCOMPARE(f->control<QLineEdit>("Edit1")->text(), QString());
        // Goes back to 0 instead of empty, because an empty count of unreported animals is refused
        // and would block the next truck.
        QCOMPARE(edit("LabeledEdit13")->text(), QStringLiteral("0"));
        QCOMPARE(edit("LabeledEdit4")->caption(), QStringLiteral("Sorszám:"));
        for (const char *name : {"CheckBox1", "CheckBox2", "CheckBox6", "CheckBox7"})
            QVERIFY2(!f->control<QCheckBox>(name)->isChecked(), name);
        // CheckBox7 must be hidden again as well as unchecked, which the loop above does not
        // cover.
        QVERIFY(!f->control<QCheckBox>("CheckBox7")->isVisible());
        // QCOMPARE wants both sides to have the same type, hence the cast to QWidget.
        QCOMPARE(f->form->focusWidget(), static_cast<QWidget *>(f->control("Edit1")));
        Screenshot::save(f->form.get(), QStringLiteral("tform10_after_recording"));
    }

    // The new delivery heads the year's list once it is read again (when it arrived this year).
    void newDeliveryHeadsTheList()
    {
        GridClicks::click(f->control<DataGrid>("DBGrid3"), 0);
        typeDelivery(QStringLiteral("XY9"), QStringLiteral("12"), QString());
        f->control<QSpinBox>("SpinEdit1")->setValue(23);
        record();
        // The list is loaded again after recording, so reading row 0 before the load has finished
        // could still show the old content.
        QVERIFY(f->control<DataGrid>("DBGrid1")->waitUntilLoaded());
        QCOMPARE(f->control<DataGrid>("DBGrid1")->rows()->value(0, QStringLiteral("sorsz_intra")),
                 QStringLiteral("XY9"));
    }

    void numbersAreCheckedBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty count") << "LabeledEdit6"
                                     << ""
                                     << "„Mennyiség:”";
        // The second character is the letter O, not a zero: text that starts with a digit must
        // still be refused as a whole.
        QTest::newRow("count with letters") << "LabeledEdit6"
                                            << "2O"
                                            << "„Mennyiség:”";
        // The decimal sign is a point: 2450.5 is accepted and 2450,5 is not. An empty weight is
        // missing from these rows because it is allowed and stored as NULL.
        QTest::newRow("weight with a comma") << "LabeledEdit9"
                                             << "2450,5"
                                             << "„Súly:”";
        QTest::newRow("weight in words") << "LabeledEdit9"
                                         << "sok"
                                         << "„Súly:”";
        QTest::newRow("empty unreported") << "LabeledEdit13"
                                          << ""
                                          << "„Nem jelentett egyedek:”";
    }
    void numbersAreCheckedBeforeAnythingIsWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        typeDelivery(QStringLiteral("12345"), QStringLiteral("25"), QStringLiteral("2450.5"));
        // The form was filled with acceptable values first and one field is spoiled now, so the
        // single message has to come from that field.
        edit(qPrintable(field))->setText(text);
        MessageBoxes boxes;
        record();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(caption), qPrintable(boxes.last()));
        QCOMPARE(storedRows().size(), 0);
        // Holds because init() chose a file name not used before in this run.
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!Form41->isVisible());
        QCOMPARE(edit("LabeledEdit4")->text(), QStringLiteral("12345"));
        // The refused text stays as typed, and the focus goes to it, so the user can correct it in
        // place.
        QCOMPARE(edit(qPrintable(field))->text(), text);
        QCOMPARE(f->form->focusWidget(), static_cast<QWidget *>(edit(qPrintable(field))));
    }

    // section() counts from zero, so 6 is the seventh line of the notice, for example "Mennyiség:
    // 40 db".
    static QString noticeCount()
    {
        return FormControls::find<QPlainTextEdit>(Form41, "Memo1")->toPlainText().section('\n', 6, 6);
    }
    // Gives the IDs as one text, such as "7" or "7,8". Comparing it before and after a recording
    // shows both that the row kept its ID and that no second row was added.
    static QString rowIds()
    {
        return Sql::scalar(QStringLiteral("SELECT GROUP_CONCAT(ID ORDER BY ID) FROM beszallitasok"));
    }

    // A tag that did not print: the row is kept, the user told so, and the foreign notice offered all the same.
    // "Rögzít" again with the same identifier stores corrections into that row and prints; nothing changed
    // prints only; a notice goes out again only when a correction changed it. Another identifier, or the next
    // truck after a printed tag, is a delivery of its own.
    void failedTagNeverStoresTheDeliveryTwice()
    {
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        typeDelivery(QStringLiteral("12345"), QStringLiteral("40"), QStringLiteral("2450.5"));
        // The folder does not exist, so the printer cannot open its file and the job fails as with
        // a refusing printer.
        printTo(workDir.filePath(QStringLiteral("nincs/ilyen/mappa/tag.pdf")));
        MessageBoxes boxes(QMessageBox::No); // the preview offered is declined
        record();
        QCOMPARE(boxes.texts().size(), 1);
        // The beginning and the end of the message are compared separately; the reason in between
        // is left open.
        QVERIFY2(boxes.last().startsWith(QStringLiteral(
                     "A beszállítás rögzítve, de a bárca nyomtatása nem sikerült. Ha ugyanezzel az azonosítóval "
                     "(INTRA.EU.12345) nyomja meg újra a „Rögzít” gombot, a javításai ebbe a beszállításba kerülnek, "
                     "és a bárca kinyomtatódik: a beszállítás nem kerül rögzítésre még egyszer. Más azonosítóval a "
                     "„Rögzít” új beszállítást rögzít.\n\nA nyomtató nem fogadta el a nyomtatást: ")),
                 qPrintable(boxes.last()));
        QVERIFY2(boxes.last().endsWith(QStringLiteral("\n\nMegnyitja az előnézetet? Onnan másik nyomtatón "
                                                      "kinyomtathatja, vagy PDF-fájlba mentheti.")),
                 qPrintable(boxes.last()));
        // Remembered to recognise the same row after the corrections below.
        const QString id = rowIds();
        QCOMPARE(storedRows().size(), 1);
        QVERIFY(Form41->isVisible());
        QCOMPARE(noticeCount(), QStringLiteral("Mennyiség: 40 db"));
        QCOMPARE(edit("LabeledEdit4")->text(), QStringLiteral("12345"));
        // Closed by hand so that finding it visible after the next recording means it was offered
        // anew.
        Form41->close();

        edit("LabeledEdit6")->setText(QStringLiteral("41")); // corrected, still no printer
        record();
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(rowIds(), id);
        QCOMPARE(storedRows().constFirst().at(6), QStringLiteral("db=41"));
        QVERIFY(Form41->isVisible());
        QCOMPARE(noticeCount(), QStringLiteral("Mennyiség: 41 db"));
        Form41->close();

        // From here the printer works. Nothing was edited since the last attempt, so this press
        // has to print without adding a row or raising a third message.
        printToNextFile();
        record();
        QCOMPARE(boxes.texts().size(), 2);
        QCOMPARE(rowIds(), id);
        QVERIFY(tagLines().contains(QStringLiteral("INTRA.EU. 12345")));
        QVERIFY(!Form41->isVisible()); // the corrected notice was offered already
        // The form is cleared once the tag is printed; after the failed attempts the number had to
        // stay, because it ties the next press to the stored row.
        QCOMPARE(edit("LabeledEdit4")->text(), QString());

        // The next truck with the very same values is a delivery of its own.
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        // The count is 41 to match the corrected first delivery exactly, so equal values alone
        // must not lead back to the old row.
        typeDelivery(QStringLiteral("12345"), QStringLiteral("41"), QStringLiteral("2450.5"));
        printTo(workDir.filePath(QStringLiteral("nincs/ilyen/mappa/tag.pdf")));
        record();
        QCOMPARE(storedRows().size(), 2);
        QVERIFY(Form41->isVisible());
        Form41->close();
        // After a failed tag, another identifier is another truck; the first stays as stored.
        edit("LabeledEdit4")->setText(QStringLiteral("12346"));
        edit("LabeledEdit6")->setText(QStringLiteral("26"));
        printToNextFile();
        record();
        const QList<QStringList> rows = storedRows();
        QCOMPARE(rows.size(), 3);
        // mid(6, 4) takes db, bervagas, kod and sorsz_intra. Row 1 is the second truck and must
        // still show 41 and 12345, although the form was changed to 26 and 12346 before the next
        // press.
        QCOMPARE(rows.at(1).mid(6, 4), (QStringList{"db=41", "bervagas=", "kod=501", "sorsz_intra=INTRA.EU.12345"}));
        QCOMPARE(rows.at(2).mid(6, 4), (QStringList{"db=26", "bervagas=", "kod=501", "sorsz_intra=INTRA.EU.12346"}));
        QVERIFY(Form41->isVisible());
    }

    // No printer reachable (none set, or it refuses the tag): the preview is offered. A tag saved as PDF from
    // it is the truck's paper, and the form goes on as after a print; a preview only looked at leaves the
    // delivery waiting for its tag, and "Rögzít" again prints it without storing it twice.
    void unreachablePrinterOffersThePreview_data()
    {
        QTest::addColumn<bool>("noPrinter"); // no default printer, else a printer that refuses the job
        QTest::addColumn<bool>("savePdf");   // saved as PDF from the preview, else only looked at
        QTest::newRow("none set, saved as PDF") << true << true;
        QTest::newRow("refused, saved as PDF") << false << true;
        QTest::newRow("refused, looked at") << false << false;
    }
    void unreachablePrinterOffersThePreview()
    {
        QFETCH(bool, noPrinter);
        QFETCH(bool, savePdf);
        // With a default printer present the expected message would not come and the tag could go
        // to real paper, so the case is skipped there.
        if (noPrinter && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this workstation has a default printer");
        GridClicks::click(f->control<DataGrid>("DBGrid2"), 0);
        typeDelivery(QStringLiteral("12345"), QStringLiteral("25"), QStringLiteral("2450.5"));
        if (noPrinter)
            Form11->setPrinter(nullptr);
        else
            printTo(workDir.filePath(QStringLiteral("nincs/ilyen/mappa/tag.pdf")));
        // Yes accepts the offered preview, and the capture then answers the preview itself. Both
        // are set up before the click, because everything happens inside record().
        MessageBoxes boxes(QMessageBox::Yes);
        PreviewCapture capture(savePdf ? PreviewCapture::Answer::SavePdf : PreviewCapture::Answer::Look);
        record();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().contains(noPrinter ? QStringLiteral("Nincs alapértelmezett nyomtató")
                                                 : QStringLiteral("A nyomtató nem fogadta el a nyomtatást")),
                 qPrintable(boxes.last()));
        QCOMPARE(capture.reports().size(), 1);
        QCOMPARE(capture.last().templateName, QStringLiteral("delivery_tag.lrf"));
        // The text comes from the captured preview's own PDF, since the printer set for this test
        // never produced a file.
        const QStringList tag = PdfReader::lines(PdfReader::text(capture.last().pdf));
        QCOMPARE(tag.constFirst(), QStringLiteral("Élőállat átvételi BÁRCA"));
        QVERIFY2(tag.contains(QStringLiteral("INTRA.EU. 12345")), qPrintable(tag.join('\n')));
        QCOMPARE(storedRows().size(), 1);
        QVERIFY(Form41->isVisible()); // the foreign notice, whatever became of the tag
        Form41->close();
        // The number field shows which way the form went: empty when the saved PDF counted as the
        // tag, still 12345 while the delivery waits for one.
        QCOMPARE(edit("LabeledEdit4")->text(), savePdf ? QString() : QStringLiteral("12345"));
        if (savePdf)
            return;

        printToNextFile();
        record();
        // Still the one message from the first press, so the second press printed without
        // complaint.
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(storedRows().size(), 1);
        QVERIFY(tagLines().contains(QStringLiteral("INTRA.EU. 12345")));
        QCOMPARE(edit("LabeledEdit4")->text(), QString());
    }

    // A row the database refuses: nothing printed, everything kept; once corrected it is stored once.
    void refusedRowKeepsEverything()
    {
        GridClicks::click(f->control<DataGrid>("DBGrid3"), 0);
        // The database turns down a number of 130 characters. The message checked below is the
        // database one, so the form's own number checks let it pass.
        typeDelivery(QString(130, QLatin1Char('A')), QStringLiteral("25"), QString());
        MessageBoxes boxes;
        record();
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.last().startsWith(QStringLiteral("Az adatbázis nem fogadta el a módosítást")));
        QCOMPARE(storedRows().size(), 0);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(edit("LabeledEdit1")->text(), QStringLiteral("100"));

        // Just the number is replaced; the supplier and the count are the ones kept from the
        // refused attempt, and they are enough to store and print.
        edit("LabeledEdit4")->setText(QStringLiteral("AB1"));
        record();
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(storedRows().size(), 1);
        // The same path had no file after the refusal, so this tag comes from the second press.
        QVERIFY(QFile::exists(pdf));
    }
};

// Supplies main() with an application object. The class is declared in a .cpp file, so the moc
// output has to be included after it or its slots would not link.
QTEST_MAIN(TestDeliveryTagRecording)
#include "tst_delivery_tag_recording.moc"
