// A form's "XLS mentés" from the save dialog to the message: file names per call site, a cancelled
// dialog, a failed export, and the progress window of a long export.
#include "core/sql.h"
#include "export/spreadsheet_save.h"
#include "forms/guarded.h"
#include "forms/text_table_model.h"
#include "support/form_controls.h"
#include "support/message_boxes.h"
#include "support/spreadsheet_reader.h"
#include "support/test_database.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace SpreadsheetExport;

// Runs saveAs against a real file dialog and checks what it leaves behind: the returned path, the
// entries of a temporary folder and the texts of the message boxes. Since saveAs returns only
// after the dialog has closed, each test first creates a DialogUser, whose timer fires in the
// dialog's event loop and gives the answer there. The rows come from one table model filled in
// initTestCase; the long export loads its own. Format is declared as a metatype so that it can be
// a column of test data.
Q_DECLARE_METATYPE(SpreadsheetExport::Format)

namespace {

const QString kDone = QStringLiteral("XLS mentése sikerült!");

// Plays the user at the save dialog: once it is open, types answer into its file name box and presses
// Enter, or closes it with Escape when answer is empty.
class DialogUser : public QObject
{
public:
    // Must exist before saveAs is called and live until it returns, because the test itself is
    // blocked in that call while the dialog is open.
    DialogUser(QWidget *form, QString answer) : m_form(form), m_answer(std::move(answer))
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogUser::poll);
        m_timer.start(20);
    }

private:
    void poll()
    {
        // newSaveDialog has already created the dialog under the form, so finding it does not mean
        // it is open; only the visibility check tells that.
        auto *dialog = m_form->findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the first key goes out, so that a later tick cannot give a second answer
        // while the dialog is still on screen.
        m_timer.stop();
        if (m_answer.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto *edit = FormControls::find<QLineEdit>(dialog, "fileNameEdit");
        edit->setFocus();
        // Typing adds to whatever the box already holds, so it is emptied to make m_answer the
        // whole name.
        edit->clear();
        QTest::keyClicks(edit, m_answer);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Not owned. The tests declare the form before the DialogUser, so the form is destroyed after
    // it.
    QWidget *m_form;
    QString m_answer;
    QTimer m_timer;
};

} // namespace

class TestSpreadsheetSave : public QObject
{
    Q_OBJECT

    TextTableModel deliveries;

    // Lists folders and hidden files too, so a leftover temporary file under any name makes the
    // comparison fail. Sorting by name keeps the result independent of the file system's order.
    static QStringList files(const QString &folder)
    {
        return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        TestDatabase::create(QStringLiteral("spreadsheet_save"));
        // The long export's recursive query counts up to 300000, and a lower limit on recursion
        // would end it early. The setting belongs to the session, so it holds only for the
        // connection that ran it.
        TestDatabase::exec(QStringLiteral("SET SESSION max_recursive_iterations = 1000000"));
        TestDatabase::exec(QStringLiteral("INSERT INTO beszallitasok (datum, ora, tenyeszet, cim, db, megye) VALUES "
                                          "('2024-05-02', 7, 'Kovács Ödön', 'Győr', 12, 'Győr-Moson-Sopron'), "
                                          "('2024-05-03', 14, 'Szűcs Éva', 'Baja', 30, 'Bács-Kiskun')"));
        // The expected sheet is compared row by row, so the order has to be fixed by the
        // statement.
        Sql q(QStringLiteral("SELECT datum, megye, db FROM beszallitasok ORDER BY datum"));
        q.exec();
        deliveries.load(q);
    }

    void namesAndMessagesPerSite_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("defaultSuffix");
        QTest::addColumn<bool>("appendXls");
        QTest::addColumn<bool>("messageWithFileName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");

        QTest::newRow("default extension") << Format::Xls << "xls" << false << false << "lista"
                                           << "lista.xls";
        // The dialog adds its default suffix only to a name without one, so "lista" and
        // "lista.xls" both end as "lista.xls".
        QTest::newRow("default extension, typed") << Format::Xls << "xls" << false << false << "lista.xls"
                                                  << "lista.xls";
        QTest::newRow("default extension, message with name") << Format::Xls << "xls" << false << true << "lista"
                                                              << "lista.xls";
        QTest::newRow("appended") << Format::Xls << "" << true << true << "stat"
                                  << "stat.xls";
        // With appendXls the ending is added without looking at the name: "lista.xls" becomes
        // "lista.xls.xls". The dialog has no default suffix here, so both endings are accounted
        // for.
        QTest::newRow("appended twice") << Format::Xls << "" << true << true << "lista.xls"
                                        << "lista.xls.xls";
        QTest::newRow("xlsx") << Format::Xlsx << "xlsx" << false << true << "nebih"
                              << "nebih.xlsx";
    }

    void namesAndMessagesPerSite()
    {
        QFETCH(Format, format);
        QFETCH(QString, defaultSuffix);
        QFETCH(bool, appendXls);
        QFETCH(bool, messageWithFileName);
        QFETCH(QString, typed);
        QFETCH(QString, written);

        QTemporaryDir folder;
        QWidget form;
        QFileDialog *dialog = newSaveDialog(&form, format, defaultSuffix);
        dialog->setDirectory(folder.path());
        MessageBoxes boxes;
        DialogUser user(&form, typed);
        const SaveSite site{.format = format, .appendXls = appendXls, .messageWithFileName = messageWithFileName};
        const QString result = saveAs(&form, dialog, deliveries, site);

        const QString expectedFile = folder.filePath(written);
        QCOMPARE(result, expectedFile);
        QCOMPARE(files(folder.path()), QStringList{written});
        // The returned path keeps Qt's forward slashes, while the message shows the platform's
        // separators after a space and a carriage return.
        QCOMPARE(boxes.texts(), QStringList{messageWithFileName
                                                ? kDone + QStringLiteral(" \r") + QDir::toNativeSeparators(expectedFile)
                                                : kDone});
        // Reads the written file back: the column names form the first row, the accented letters
        // survive, db comes back as a number (12) and the date as text.
        const ReadBack book = readSpreadsheet(expectedFile);
        QCOMPARE(book.sheets.value(0),
                 (QJsonArray{QJsonArray{"datum", "megye", "db"}, QJsonArray{"2024-05-02", "Győr-Moson-Sopron", 12},
                             QJsonArray{"2024-05-03", "Bács-Kiskun", 30}}));
    }

    void cancelledDialogDoesNothing()
    {
        QTemporaryDir folder;
        QWidget form;
        QFileDialog *dialog = newSaveDialog(&form, Format::Xls, QStringLiteral("xls"));
        dialog->setDirectory(folder.path());
        MessageBoxes boxes;
        DialogUser user(&form, QString());
        // An empty path is how saveAs reports that nothing was saved, and it comes without a
        // message.
        QCOMPARE(saveAs(&form, dialog, deliveries, {}), QString());
        QCOMPARE(files(folder.path()), QStringList());
        QCOMPARE(boxes.texts(), QStringList());
    }

    // As in a form's guarded handler: the error dialog alone, no success message, nothing left behind.
    void failedExportShowsOnlyTheError()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("stat.xls"))); // the name to write is taken
        QWidget form;
        QFileDialog *dialog = newSaveDialog(&form, Format::Xls, QString());
        dialog->setDirectory(folder.path());
        MessageBoxes boxes;
        // The dialog gets the free name "stat" and accepts it. The clash comes only when saveAs
        // appends ".xls" and meets the folder, so the failure arises in the export and not in the
        // dialog.
        DialogUser user(&form, QStringLiteral("stat"));
        Guard::run(&form, [&] { saveAs(&form, dialog, deliveries, {.appendXls = true, .messageWithFileName = true}); });
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A táblázat nem menthető ebbe a fájlba.")),
                 qPrintable(boxes.last()));
        // The folder that held the name is still the only entry: it was not replaced, and no
        // half-written file lies beside it.
        QCOMPARE(files(folder.path()), QStringList{QStringLiteral("stat.xls")});
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("stat.xls"))).isDir());
    }

    // An export that runs longer than half a second shows its progress; "Mégse" stops it and nothing
    // is written.
    void longExportShowsProgressAndCanBeStopped()
    {
        Sql q(
            QStringLiteral("WITH RECURSIVE seq (n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < 300000) "
                           "SELECT n, CONCAT('Kovács Ödön ', n) AS nev, '2024-05-02' AS datum, n * 2 AS db FROM seq"));
        q.exec();
        TextTableModel rows;
        rows.load(q);

        QTemporaryDir folder;
        QWidget form;
        QFileDialog *dialog = newSaveDialog(&form, Format::Xls, QStringLiteral("xls"));
        dialog->setDirectory(folder.path());
        MessageBoxes boxes;
        DialogUser user(&form, QStringLiteral("nagy"));
        QString label;
        // Stays -1 if no progress window is ever seen, so the comparison with 300000 fails instead
        // of passing by chance.
        int maximum = -1;
        QTimer watcher;
        // Ticks while saveAs is still running, whenever the export lets events through. The
        // progress window is looked for among all top-level widgets, as the test holds no pointer
        // to it.
        connect(&watcher, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->isVisible()) {
                    // Label and maximum are read before the click, because the window may be gone
                    // once "Mégse" has been pressed.
                    label = progress->labelText();
                    maximum = progress->maximum();
                    for (QPushButton *b : progress->findChildren<QPushButton *>())
                        if (b->text() == QStringLiteral("Mégse"))
                            b->click();
                }
        });
        watcher.start(10);
        // Stopping the export gives the same empty result as cancelling the dialog, again without
        // a message.
        QCOMPARE(saveAs(&form, dialog, rows, {}), QString());
        QCOMPARE(label, QStringLiteral("A táblázat mentése folyamatban..."));
        // Progress is counted in rows, so the maximum equals the number of rows the query made.
        QCOMPARE(maximum, 300000);
        QCOMPARE(files(folder.path()), QStringList());
        QCOMPARE(boxes.texts(), QStringList());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestSpreadsheetSave)
#include "tst_spreadsheet_save.moc"
