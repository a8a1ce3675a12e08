// The messenger form against the real database, with another workstation's rows written through a connection
// of its own: registering and deleting this workstation's name, connecting, sending, and the lists.
#include "core/app_paths.h"
#include "core/database.h"
#include "core/sql.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "messaging/messenger_form.h"
#include "support/form_controls.h"
#include "support/form_test.h"
#include "support/grid_clicks.h"
#include "support/message_boxes.h"
#include "support/program_folder.h"
#include "support/screenshot.h"
#include "support/test_database.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

using Form = FormUnderTest<TForm34>;

// Comments, other sections and CR LF line ends, as a plant's config.ini has them.
QByteArray configBytes(const ConnectionParams &p, const QByteArray &chatLine)
{
    // Tests compare the whole file against this result, so the comment, the blanks around "host ="
    // and the CR LF ends must survive a rewrite byte for byte. The chat line goes in as raw UTF-8,
    // its key included.
    return "; Vez\xc3\xa9rl\xc5\x91pult\r\n[db]\r\nsql_host=" + p.host.toUtf8() + "\r\nsql_port=" + p.port.toUtf8() +
           "\r\nsql_db=" + p.database.toUtf8() + "\r\nsql_lib=\r\nsql_user=" + p.user.toUtf8() +
           "\r\nsql_password=" + p.password.toUtf8() + "\r\n\r\n[CHAT]\r\n" + chatLine +
           "\r\n\r\n[update]\r\nhost = http://frissites.local/  ; kommentar\r\n";
}

// A file that cannot be opened gives an empty array, which differs from any configBytes() result,
// so a lost config.ini fails the comparison.
QByteArray readConfig()
{
    QFile f(AppPaths::configFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each row comes as "name|active flag". Ordering by ID gives the order of registration, so the
// expected lists do not depend on how the database sorts accents.
QStringList chatUsers() { return TestDatabase::rows(QStringLiteral("SELECT user, active FROM chatuser ORDER BY ID")); }

// Reads the grid's model, not what is painted, and keeps the model's order. One row becomes one
// string, cells joined by a bar, such as "t|Nagy|=>|Kovács|@  hello".
QStringList gridRows(const DataGrid *grid)
{
    QStringList out;
    const TextTableModel *m = grid->rows();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->value(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

// Every test starts with no registered name. A test that needs one writes it to config.ini before
// it builds its form, because the form takes the name from there. Rows that should look foreign go
// in through elsewhere(), never through the form's own connection.
class TestMessenger : public QObject
{
    Q_OBJECT

    ConnectionParams params;
    // Made once for the whole run; only the config.ini in use is rewritten between tests.
    std::unique_ptr<ProgramFolder> folder;

    // Takes the whole line, as in "username=Nagy", encoded in UTF-8. Call it before the form is
    // constructed; a form already open is not told of the change.
    void writeConfig(const QByteArray &chatLine)
    {
        FormControls::writeFile(AppPaths::configFile(), configBytes(params, chatLine));
    }

    // Rows of another workstation, through a connection of its own.
    void elsewhere(const QString &statement)
    {
        {
            // The inner block ends the life of this handle before removeDatabase() below. Qt warns
            // and leaves queries unusable when a connection is removed while a handle to it still
            // exists.
            QSqlDatabase second = Database::openNamed(params, QStringLiteral("second-workstation"));
            Sql(statement, second).exec();
            second.close();
        }
        // Frees the connection name, so the next call can open it again.
        QSqlDatabase::removeDatabase(QStringLiteral("second-workstation"));
    }

private slots:
    void initTestCase()
    {
        TextValues::useProgramLocale();
        // The parameters must be filled before the folder is made from them, and before init()
        // writes them into config.ini.
        params = TestDatabase::create(QStringLiteral("messenger"));
        folder = std::make_unique<ProgramFolder>(params);
    }
    void init()
    {
        // QtTest calls init() before each data row as well, so rows of one test do not see each
        // other's names or messages.
        TestDatabase::reset();
        writeConfig("username=");
    }

    // The name is stored trimmed with "N"; config.ini changes in that one line only.
    void registersTheTrimmedName()
    {
        Form f;
        // Button1 registers and Button2 deletes. Which of the two is enabled tells whether this
        // workstation has a name.
        QVERIFY(f.button("Button1")->isEnabled());
        QVERIFY(!f.button("Button2")->isEnabled());
        // Declared before the press, so that it is in place when the message comes up.
        MessageBoxes boxes;
        // Two blanks in front and one behind must go, while the blank between the two names stays.
        f.edit("LabeledEdit1")->setText(QStringLiteral("  Kovács Éva "));
        f.press("Button1");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Kovács Éva felhasználó regisztrálva...")});
        QCOMPARE(chatUsers(), QStringList{QStringLiteral("Kovács Éva|N")});
        // The literal is split after \xa1 because a hex escape takes every hex digit that follows:
        // the "c" of "cs" would become part of the escape. The other UTF-8 names here are split
        // for the same reason.
        QCOMPARE(readConfig(), configBytes(params, "username=Kov\xc3\xa1"
                                                   "cs \xc3\x89va"));
        // LabeledEdit2 holds the sender's name. It is filled at once, while the edit for choosing
        // a name is locked until the name is deleted.
        QCOMPARE(f.text("LabeledEdit2"), QStringLiteral("Kovács Éva"));
        QVERIFY(!f.edit("LabeledEdit1")->isEnabled());
        QVERIFY(!f.button("Button1")->isEnabled());
        QVERIFY(f.button("Button2")->isEnabled());

        // A fresh form reads the name from config.ini.
        Form again;
        QCOMPARE(again.text("LabeledEdit1"), QStringLiteral("Kovács Éva"));
        QCOMPARE(again.text("LabeledEdit2"), QStringLiteral("Kovács Éva"));
        QVERIFY(!again.edit("LabeledEdit1")->isEnabled());
        QVERIFY(!again.button("Button1")->isEnabled());
    }

    void refusedNamesAreStoredNowhere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // A line break inside the name would end the username line in config.ini: "Kovács" would
        // be stored and "Éva" would stand as a line of its own.
        QTest::newRow("line break") << "Kovács\nÉva"
                                    << "A chatnév nem tartalmazhat sortörést vagy más vezérlőkaraktert.";
        QTest::newRow("carriage return") << "Kovács\rÉva"
                                         << "A chatnév nem tartalmazhat sortörést vagy más vezérlőkaraktert.";
        QTest::newRow("tab") << "Kovács\tÉva"
                             << "A chatnév nem tartalmazhat sortörést vagy más vezérlőkaraktert.";
        // Trimming leaves nothing of this name, so it gets the message for a missing name instead
        // of the one for control characters.
        QTest::newRow("blanks only") << "   "
                                     << "Adjon meg egy chatnevet!";
    }
    void refusedNamesAreStoredNowhere()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Form f;
        MessageBoxes boxes;
        f.edit("LabeledEdit1")->setText(name);
        f.press("Button1");
        QCOMPARE(boxes.texts(), QStringList{message});
        QVERIFY(chatUsers().isEmpty());
        // Neither place may be touched: no row in chatuser above, and here the same bytes that
        // init() wrote.
        QCOMPARE(readConfig(), configBytes(params, "username="));
        QVERIFY(f.button("Button1")->isEnabled());
    }

    // A name registered already at another workstation, compared as the database and the receiver lists compare
    // names (letter case and accents aside), is refused: nothing stored, config.ini as it was, the name still
    // to be chosen. A name of its own is registered.
    void existingNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the same") << "Kovács Éva" << true;
        // Differs from the stored name in the case of most letters and in both accents, yet counts
        // as the same name.
        QTest::newRow("other letter case and accents") << "KOVACS eva" << true;
        // Shares the first word with the stored name, so a comparison by prefix would wrongly
        // refuse it.
        QTest::newRow("a name of its own") << "Kovács Ödön" << false;
    }
    void existingNameIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        elsewhere(QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('Kovács Éva', 'Y')"));
        Form f;
        MessageBoxes boxes;
        f.edit("LabeledEdit1")->setText(name);
        f.press("Button1");
        // The accepted name is a second row with "N", after the other workstation's row, whose "Y"
        // stays.
        if (!refused) {
            QCOMPARE(chatUsers(), (QStringList{"Kovács Éva|Y", name + "|N"}));
            QCOMPARE(f.text("LabeledEdit2"), name);
            return;
        }
        // The message quotes the name as it is stored, not as typed: "KOVACS eva" is also answered
        // with „Kovács Éva”.
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral(
                                    "Ez a chatnév már regisztrálva van („Kovács Éva”). Válasszon másik nevet!")});
        QCOMPARE(chatUsers(), QStringList{QStringLiteral("Kovács Éva|Y")});
        QCOMPARE(readConfig(), configBytes(params, "username="));
        // The typed text stays in the open edit so the user can alter it, and the sender stays
        // empty because nothing was registered.
        QCOMPARE(f.text("LabeledEdit1"), name);
        QVERIFY(f.edit("LabeledEdit1")->isEnabled());
        QVERIFY(f.button("Button1")->isEnabled());
        QCOMPARE(f.text("LabeledEdit2"), QString());
    }

    // A config.ini that cannot be written is said, and no name is registered.
    void unwritableConfigIsReported()
    {
        // A second program folder for this test alone. The optional lets it end by reset() before
        // the form does.
        std::optional<ProgramFolder> dir(std::in_place);
        // A folder cannot be opened as a file for writing, whatever rights the user has, so the
        // failure does not depend on the account running the test.
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("config.ini"))); // a folder where the file should be
        Form f;
        MessageBoxes boxes;
        f.edit("LabeledEdit1")->setText(QStringLiteral("Kovács"));
        f.press("Button1");
        dir.reset();
        // Checked before last() is used: a failing QCOMPARE leaves the function, so last() is
        // never called on an empty list.
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY2(boxes.last().startsWith(QStringLiteral("A config.ini nem írható")), qPrintable(boxes.last()));
        // A name in the table without its line in config.ini would belong to no workstation, so
        // the failed write must leave the table empty.
        QVERIFY(chatUsers().isEmpty());
        QVERIFY(f.button("Button1")->isEnabled());
    }

    // Only this workstation's own name goes: not another workstation's "kovács" nor "Kovács " the collation
    // takes as equal.
    void deletesOnlyTheOwnName()
    {
        // Three of the four names are equal when case and accents are ignored. A delete that
        // relied on such a comparison would take "kovács" and "Kovacs" along with "Kovács".
        elsewhere(QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('kovács', 'Y'), ('Kovacs', 'N'), "
                                 "('Kovács', 'N'), ('Nagy', 'N')"));
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        Form f;
        QVERIFY(!f.button("Button1")->isEnabled());
        MessageBoxes boxes;
        f.press("Button2");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Kovács felhasználó törölve...")});
        QCOMPARE(chatUsers(), (QStringList{"kovács|Y", "Kovacs|N", "Nagy|N"}));
        // The key stays with an empty value; the line itself is not removed.
        QCOMPARE(readConfig(), configBytes(params, "username="));
        QCOMPARE(f.text("LabeledEdit1"), QString());
        QCOMPARE(f.text("LabeledEdit2"), QString());
        QVERIFY(f.edit("LabeledEdit1")->isEnabled());
        QVERIFY(f.button("Button1")->isEnabled());
        QVERIFY(!f.button("Button2")->isEnabled());
    }

    // "Kapcsolódás": the others by name, the messages newest first, "Y"; "Kijelentkezés": "N", lists closed.
    void connectsAndDisconnects()
    {
        // Inserted in an order that is not alphabetical: without sorting, the receiver list would
        // read Szabó, Ádám. The workstation's own name must be missing from it.
        elsewhere(QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('Szabó', 'N'), ('Kovács', 'N'), "
                                 "('Ádám', 'N')"));
        // The older message goes in first, so the newest-first order cannot come from the order of
        // insertion. The tags in the second one must reach the grid as plain characters.
        elsewhere(QStringLiteral("INSERT INTO chatdb (time, sender, delim, receiver, message) VALUES "
                                 "('2024.03.01. 8:00:00', 'Szabó', '=>', 'Kovács', '@  első'), "
                                 "('2024.03.01. 8:01:00', 'Ádám', '=>', 'Kovács', '@  <b>második</b>')"));
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        Form f;
        f.press("Button3");
        QCOMPARE(FormControls::items(f.control<QComboBox>("DBLookupComboBox1")), (QStringList{"Ádám", "Szabó"}));
        // Only the own row turns to "Y"; the other two keep their "N".
        QCOMPARE(chatUsers(), (QStringList{"Szabó|N", "Kovács|Y", "Ádám|N"}));
        QVERIFY(!f.button("Button3")->isEnabled());
        QVERIFY(f.form->timer()->isActive());
        // Polled, since the rows need not be in the grid yet when the press returns.
        QTRY_COMPARE(gridRows(f.grid()), (QStringList{"2024.03.01. 8:01:00|Ádám|=>|Kovács|@  <b>második</b>",
                                                      "2024.03.01. 8:00:00|Szabó|=>|Kovács|@  első"}));
        QVERIFY(f.grid()->horizontalHeader()->isHidden());
        QVERIFY(f.grid()->alternatingRowColors());
        Screenshot::save(f.form.get(), QStringLiteral("tform34_connected"));

        f.press("Button4");
        // Back to "N" for the own row, with the row itself kept: disconnecting does not undo the
        // registration.
        QCOMPARE(chatUsers(), (QStringList{"Szabó|N", "Kovács|N", "Ádám|N"}));
        QCOMPARE(f.control<QComboBox>("DBLookupComboBox1")->count(), 0);
        QCOMPARE(f.grid()->rows()->rowCount(), 0);
        QVERIFY(!f.form->timer()->isActive());
        QVERIFY(f.button("Button3")->isEnabled());
        QVERIFY(!f.button("Button4")->isEnabled());
    }

    // Enter in the text sends: the prefix with leading blanks kept and trailing ones gone, names trimmed,
    // the short date and the long time without a time zone; the text emptied and focused.
    void sendsWithTheTrimmingRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "Jöhet a szállítmány"
                               << "@  Jöhet a szállítmány";
        // The stored text is "@", two blanks and the typed text, cut at the end only. Three typed
        // blanks in front make five after the "@", and the three behind vanish.
        QTest::newRow("blanks both sides") << "   szia   "
                                           << "@     szia";
        // With nothing typed, the prefix's own two blanks are the trailing ones, so only "@" is
        // left. An empty message is still sent.
        QTest::newRow("empty") << ""
                               << "@";
    }
    void sendsWithTheTrimmingRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        elsewhere(QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('Nagy Béla', 'Y')"));
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        // Shown as the active window, because keyboard focus is checked below.
        Form f(Form::Shown::Active);
        f.press("Button3");
        auto *receivers = f.control<QComboBox>("DBLookupComboBox1");
        QCOMPARE(receivers->currentIndex(), -1);
        receivers->setCurrentIndex(0);
        // Setting the index from code does not emit activated(), which Qt sends only for a choice
        // by the user, so the test emits it itself.
        emit receivers->activated(0);
        QCOMPARE(f.text("LabeledEdit3"), QStringLiteral("Nagy Béla"));
        QTRY_VERIFY(f.edit("Edit1")->hasFocus());
        FormControls::type(f.edit("Edit1"), typed);
        // Key_Enter is the key on the numeric pad; the main Return key has a test of its own
        // below.
        QTest::keyClick(f.edit("Edit1"), Qt::Key_Enter);
        // The time is left out here because it changes with every run; its form is checked
        // separately.
        const QStringList rows =
            TestDatabase::rows(QStringLiteral("SELECT sender, delim, receiver, message FROM chatdb ORDER BY id"));
        QCOMPARE(rows, QStringList{QStringLiteral("Kovács|=>|Nagy Béla|") + stored});
        const QString time = TestDatabase::rows(QStringLiteral("SELECT time FROM chatdb")).value(0);
        QVERIFY2(time.startsWith(TextValues::shortDate(QDate::currentDate()) + QLatin1Char(' ')), qPrintable(time));
        // The pattern is tied to the end of the text, so anything after the seconds, such as a
        // time zone, fails. The hour may have one digit, as in 8:01:00.
        QVERIFY2(QRegularExpression(QStringLiteral("\\d{1,2}:\\d{2}:\\d{2}$")).match(time).hasMatch(),
                 qPrintable(time));
        QCOMPARE(f.text("Edit1"), QString());
        QVERIFY(f.edit("Edit1")->hasFocus());
        QTRY_COMPARE(f.grid()->rows()->rowCount(), 1);
    }

    // The return key sends as well; no receiver chosen stores an empty one.
    void returnSendsWithoutAReceiver()
    {
        // Button3 is never pressed here: sending needs the registered name but no connection
        // first.
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        Form f;
        f.edit("Edit1")->setText(QStringLiteral("mindenkinek "));
        QTest::keyClick(f.edit("Edit1"), Qt::Key_Return);
        // The empty receiver shows as nothing between the two bars, and the blank typed at the end
        // is gone.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sender, receiver, message FROM chatdb")),
                 QStringList{QStringLiteral("Kovács||@  mindenkinek")});
    }

    // The sender's "Chatnév:" is read-only for every way in, keys and the accessibility bus alike (Qt lets the
    // bus write into a read-only edit): a message always goes under the registered name.
    void senderCannotBeChanged()
    {
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        Form f(Form::Shown::Active);
        f.press("Button3");
        QLineEdit *sender = f.edit("LabeledEdit2");
        QVERIFY(sender->isReadOnly());
        sender->setFocus();
        FormControls::type(sender, QStringLiteral("Főnök"));
        // Stands in for a screen reader or another accessibility client, which reaches the edit
        // without going through key events.
        QAccessibleInterface *bus = QAccessible::queryAccessibleInterface(sender);
        QVERIFY(bus);
        bus->setText(QAccessible::Value, QStringLiteral("Főnök"));
        // The interface may be absent, in which case there is no second way in to try.
        if (QAccessibleEditableTextInterface *text = bus->editableTextInterface())
            text->insertText(0, QStringLiteral("Főnök"));
        QCOMPARE(sender->text(), QStringLiteral("Kovács"));
        QCOMPARE(bus->text(QAccessible::Value), QStringLiteral("Kovács"));
        FormControls::type(f.edit("Edit1"), QStringLiteral("szia"));
        QTest::keyClick(f.edit("Edit1"), Qt::Key_Return);
        // The stored row is what counts: the sender is still the registered name after all three
        // attempts.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT sender, message FROM chatdb")),
                 QStringList{QStringLiteral("Kovács|@  szia")});
    }

    // Every sixth tick reads both lists again, with another workstation's new name and message.
    void timerRefreshesEverySixthTick()
    {
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        Form f;
        f.press("Button3");
        // With the timer stopped, ticks come only from the calls below and can be counted exactly.
        f.form->timer()->stop();
        QTRY_COMPARE(f.grid()->rows()->rowCount(), 0);
        elsewhere(QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('Nagy', 'Y')"));
        elsewhere(QStringLiteral("INSERT INTO chatdb (time, sender, delim, receiver, message) VALUES "
                                 "('t', 'Nagy', '=>', 'Kovács', '@  hello')"));
        // Five ticks must leave the receiver list empty although the new name is already in the
        // table; the sixth brings it.
        for (int tick = 0; tick < 5; ++tick)
            f.form->Timer1Timer();
        QCOMPARE(f.control<QComboBox>("DBLookupComboBox1")->count(), 0);
        f.form->Timer1Timer();
        QCOMPARE(FormControls::items(f.control<QComboBox>("DBLookupComboBox1")), QStringList{"Nagy"});
        QTRY_COMPARE(f.grid()->rows()->rowCount(), 1);
    }

    // Closing stops the timer and leaves the active flag as it was.
    void closingStopsTheTimer()
    {
        elsewhere(QStringLiteral("INSERT INTO chatuser (user, active) VALUES ('Kovács', 'N')"));
        writeConfig("username=Kov\xc3\xa1"
                    "cs");
        Form f;
        f.press("Button3");
        f.form->close();
        QVERIFY(!f.form->timer()->isActive());
        // Both buttons are enabled after closing, unlike after Button4, which disables itself.
        QVERIFY(f.button("Button3")->isEnabled());
        QVERIFY(f.button("Button4")->isEnabled());
        // Connecting set "Y", and closing does not write "N" as disconnecting does.
        QCOMPARE(chatUsers(), QStringList{"Kovács|Y"});
    }
};

// Creates a QApplication, which the form's widgets need. The generated moc file is included
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestMessenger)
#include "tst_messenger.moc"
