/*
 * Lets the workstation register or delete its chat name, connect, pick a receiver and send
 * messages. The name lives in three places that the handlers keep in step: config.ini, the
 * chatuser table and m_ownName, which is the sender of what goes out. Connecting fills the
 * receiver list and the message grid and starts Timer1, whose ticks reload both until the user
 * disconnects or the form closes. Database work goes through MessagesData, and the grid loads its
 * rows in the background.
 */
#include "messaging/messenger_form.h"

#include "core/app_paths.h"
#include "core/ini_file.h"
#include "core/text_values.h"
#include "forms/data_grid.h"
#include "forms/form_widgets.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "messaging/messages_data.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("CHAT");
const QString kKey = QStringLiteral("username");

// A name goes into config.ini as one line and into other workstations' lists and notices: a line break or any
// other control character has no place in it.
bool hasControlCharacter(const QString &name)
{
    // Unicode puts the line and paragraph separators in categories of their own, so the control
    // category alone would let them through.
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

// The workstation's short date and long time, without a time zone.
QString messageTime(const QDateTime &now)
{
    return TextValues::shortDate(now.date()) + QLatin1Char(' ') + TextValues::longTime(now.time());
}

} // namespace

TForm34::TForm34(QWidget *parent)
    : FormBase({.name = "Form34", .size = {900, 640}, .options = OnTop | CloseOnly}, parent)
{
    build();
}

// Takes the name from config.ini without asking the database. A stored name locks the registration
// edit through showRegistered(); an empty one leaves it open for typing, with nothing to delete.
void TForm34::FormCreate()
{
    const QString name = IniFile(AppPaths::configFile()).value(kSection, kKey);
    LabeledEdit1->setText(name);
    showOwnName(name);
    if (!name.isEmpty())
        showRegistered(name);
    Button2->setEnabled(!name.isEmpty());
    LabeledEdit3->clear();
}

void TForm34::buildControls()
{
    buildRegistrationControls();
    buildMessageControls();
    // Created here but not started: the ticks begin in Button3Click().
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void TForm34::buildRegistrationControls()
{
    GroupBox1 = namedGroup(QStringLiteral("GroupBox1"), QStringLiteral("Regisztráció: "), this);
    LabeledEdit1 = new LabeledEdit(QStringLiteral("LabeledEdit1"), QStringLiteral("Chatnév: "), GroupBox1);
    Button1 = namedButton(QStringLiteral("Button1"), QStringLiteral("Regisztrál"), GroupBox1);
    Button2 = namedButton(QStringLiteral("Button2"), QStringLiteral("Töröl"), GroupBox1);

    GroupBox2 = namedGroup(QStringLiteral("GroupBox2"), QStringLiteral("Felhasználók: "), this);
    LabeledEdit2 = new LabeledEdit(QStringLiteral("LabeledEdit2"), QStringLiteral("Chatnév:"), GroupBox2);
    LabeledEdit2->setReadOnly(true);
    Button3 = namedButton(QStringLiteral("Button3"), QStringLiteral("Kapcsolódás"), GroupBox2);
    Button4 = namedButton(QStringLiteral("Button4"), QStringLiteral("Kijelentkezés"), GroupBox2);
}

void TForm34::buildMessageControls()
{
    GroupBox3 = namedGroup(QStringLiteral("GroupBox3"), QStringLiteral("Üzenet:"), this);
    DBLookupComboBox1 = namedComboBox(QStringLiteral("DBLookupComboBox1"), GroupBox3);
    Label1 = captionLabel(QStringLiteral("Label1"), QStringLiteral("Regisztrált felhasználók:"), DBLookupComboBox1,
                          GroupBox3);
    LabeledEdit3 = new LabeledEdit(QStringLiteral("LabeledEdit3"), QStringLiteral("Címzett:"), GroupBox3);
    LabeledEdit3->setReadOnly(true);
    Edit1 = plainEdit(QStringLiteral("Edit1"), GroupBox3);
    Edit1->setAccessibleName(QStringLiteral("Üzenet:"));
    // The prefix is three characters long, so the longest message is 1997 + 3 = 2000 characters.
    Edit1->setMaxLength(1997); // with the "@  " before it, as long as the message column
    Image1 = namedLabel(QStringLiteral("Image1"), QStringLiteral("✉"), GroupBox3);
    QFont big = Image1->font();
    big.setPointSizeF(big.pointSizeF() * 3.5);
    Image1->setFont(big);
    Image1->setStyleSheet(QStringLiteral("color: #3a7d44;"));

    GroupBox4 = namedGroup(QStringLiteral("GroupBox4"), QStringLiteral("Összes üzenet: "), this);
    DBGrid1 = namedGrid(QStringLiteral("DBGrid1"), QStringLiteral("Összes üzenet"), GroupBox4);
    DBGrid1->horizontalHeader()->hide();
}

void TForm34::buildLayout()
{
    auto *registration = new QGridLayout(GroupBox1);
    registration->addWidget(LabeledEdit1->block(), 0, 0, 1, 2);
    registration->addWidget(Button1, 1, 0);
    registration->addWidget(Button2, 1, 1);
    auto *users = new QGridLayout(GroupBox2);
    users->addWidget(LabeledEdit2->block(), 0, 0, 1, 2);
    users->addWidget(Button3, 1, 0);
    users->addWidget(Button4, 1, 1);
    auto *message = new QGridLayout(GroupBox3);
    message->addWidget(Label1, 0, 0);
    message->addWidget(DBLookupComboBox1, 1, 0);
    message->addWidget(LabeledEdit3->block(), 2, 0);
    // The picture spans the three rows beside the receiver's controls; the message edit then runs
    // below across both columns.
    message->addWidget(Image1, 0, 1, 3, 1, Qt::AlignCenter);
    message->addWidget(Edit1, 3, 0, 1, 2);
    message->setColumnStretch(0, 1);
    (new QVBoxLayout(GroupBox4))->addWidget(DBGrid1);

    auto *top = new QHBoxLayout;
    top->addWidget(GroupBox1);
    top->addWidget(GroupBox2);
    top->addWidget(GroupBox3, 1);
    stackRows({{top}, {GroupBox4, 1}});
}

void TForm34::connectHandlers()
{
    connectClicks(this, {{Button1, &TForm34::Button1Click},
                         {Button2, &TForm34::Button2Click},
                         {Button3, &TForm34::Button3Click},
                         {Button4, &TForm34::Button4Click}});
    // activated comes only from a choice by the user, so the clearing and refilling in loadLists()
    // does not touch the receiver in LabeledEdit3.
    guardedConnect(DBLookupComboBox1, &QComboBox::activated, this, &TForm34::DBLookupComboBox1Select);
    guardedConnect(Edit1, &QLineEdit::returnPressed, this, &TForm34::Edit1KeyDown);
    guardedConnect(Timer1, &QTimer::timeout, this, &TForm34::Timer1Timer);
    // Qt lets the accessibility bus write into a read-only edit: the own name shown goes back at once.
    guardedConnect(LabeledEdit2, &QLineEdit::textChanged, this, [this] {
        // setText() emits textChanged again; the comparison is what ends that second call.
        if (LabeledEdit2->text() != m_ownName)
            LabeledEdit2->setText(m_ownName);
    });
}

void TForm34::showOwnName(const QString &name)
{
    // m_ownName must change before the edit does: the textChanged handler compares the two and
    // would otherwise put the old name back.
    m_ownName = name;
    LabeledEdit2->setText(name);
}

// The state of a registered workstation: the name is locked in its edit, registering is off and
// deleting is on. Button2Click() undoes each of these steps.
void TForm34::showRegistered(const QString &name)
{
    LabeledEdit1->setText(name);
    LabeledEdit1->setReadOnly(true);
    LabeledEdit1->setEnabled(false);
    showOwnName(name);
    Button1->setEnabled(false);
    Button2->setEnabled(true);
}

bool TForm34::storeName(const QString &name)
{
    if (IniFile(AppPaths::configFile()).setValue(kSection, kKey, name))
        return true;
    MessageBox::error(this, QStringLiteral("A config.ini nem írható: %1\nA chatnév nem került mentésre.")
                                .arg(QDir::toNativeSeparators(AppPaths::configFile())));
    return false;
}

// The name is kept in config.ini first: a file that cannot be written leaves nothing registered. A name the
// database takes as one registered already (the receiver lists would hide one from the other) is refused.
void TForm34::Button1Click()
{
    // Blanks around the name are dropped before it is checked and stored, so " Kovács " becomes
    // "Kovács" and a text of blanks alone counts as empty.
    const QString name = LabeledEdit1->text().trimmed();
    if (name.isEmpty() || hasControlCharacter(name)) {
        MessageBox::show(this, name.isEmpty()
                                   ? QStringLiteral("Adjon meg egy chatnevet!")
                                   : QStringLiteral("A chatnév nem tartalmazhat sortörést vagy más vezérlőkaraktert."));
        return;
    }
    if (!storeName(name))
        return;
    bool registered = false;
    // When the database call throws, the entry just written is emptied again, so the next start
    // does not take an unregistered name for its own. The exception then goes on to the caller.
    try {
        registered = MessagesData::registerName(name);
    } catch (...) {
        IniFile(AppPaths::configFile()).setValue(kSection, kKey, QString());
        throw;
    }
    // The name belongs to a row that was there before, so config.ini gives it up too. The message
    // quotes the stored spelling, which may differ from the typed one: "kovács" typed, "Kovács"
    // shown.
    if (!registered) {
        IniFile(AppPaths::configFile()).setValue(kSection, kKey, QString());
        MessageBox::show(this, QStringLiteral("Ez a chatnév már regisztrálva van („%1”). Válasszon másik nevet!")
                                   .arg(MessagesData::registeredAs(name)));
        return;
    }
    showRegistered(name);
    MessageBox::show(this, name + QStringLiteral(" felhasználó regisztrálva..."));
}

// Only this workstation's own name, exactly as registered.
void TForm34::Button2Click()
{
    // Works on m_ownName, not on the text of an edit. Without a name, or when config.ini cannot be
    // written, the database is left alone.
    const QString name = m_ownName;
    if (name.isEmpty() || !storeName(QString()))
        return;
    // config.ini is already empty here. If the delete throws, the name is written back, so that
    // the file and the table still agree.
    try {
        MessagesData::deleteName(name);
    } catch (...) {
        IniFile(AppPaths::configFile()).setValue(kSection, kKey, name);
        throw;
    }
    LabeledEdit1->setReadOnly(false);
    LabeledEdit1->setEnabled(true);
    MessageBox::show(this, name + QStringLiteral(" felhasználó törölve..."));
    LabeledEdit1->clear();
    showOwnName(QString());
    Button1->setEnabled(true);
    Button2->setEnabled(false);
}

// The lists are read before the name is marked active. If either step throws, the rest is skipped:
// Button3 stays enabled for another try and the timer is not started.
void TForm34::Button3Click()
{
    loadLists();
    MessagesData::setActive(m_ownName, QStringLiteral("Y"));
    Edit1->setFocus();
    Button3->setEnabled(false);
    Button4->setEnabled(true);
    m_countdown = 5;
    Timer1->start(1000);
}

// The database comes first: if the update throws, the lists, the buttons and the timer stay as
// they were while connected.
void TForm34::Button4Click()
{
    MessagesData::setActive(m_ownName, QStringLiteral("N"));
    DBLookupComboBox1->clear();
    Button3->setEnabled(true);
    Button4->setEnabled(false);
    DBGrid1->clear();
    Timer1->stop();
    LabeledEdit3->clear();
}

// Copies the choice into LabeledEdit3, which is where Edit1KeyDown() takes the receiver from. The
// receiver therefore stays set even if a later reload no longer lists that name.
void TForm34::DBLookupComboBox1Select()
{
    LabeledEdit3->setText(DBLookupComboBox1->currentText());
    Edit1->setFocus();
}

void TForm34::Edit1KeyDown()
{
    // "szia" is stored as "@  szia"; trimming the whole text removes blanks at its end. The edit
    // is cleared only after the send, so an exception leaves the typed message in place.
    MessagesData::send(messageTime(QDateTime::currentDateTime()), m_ownName.trimmed(), LabeledEdit3->text().trimmed(),
                       (QStringLiteral("@  ") + Edit1->text()).trimmed());
    loadMessages();
    Edit1->clear();
    Edit1->setFocus();
}

void TForm34::Timer1Timer()
{
    // From 5, five ticks bring the countdown to 0 and return; the sixth makes it -1 and reloads.
    if (--m_countdown >= 0)
        return;
    // Set before the reload, so a read that throws is tried again six ticks later and not on the
    // very next tick.
    m_countdown = 5;
    loadLists();
}

// The receivers keep the one chosen where it is still there.
void TForm34::loadLists()
{
    // Must be read before the list is cleared below, which also empties the current text.
    const QString chosen = DBLookupComboBox1->currentText();
    Sql users = MessagesData::otherUsers(m_ownName);
    QStringList names;
    // The names are collected before the combo box is touched, so a query that throws leaves the
    // old list standing.
    while (users.next())
        names << users.text(0);
    DBLookupComboBox1->clear();
    DBLookupComboBox1->addItems(names);
    // indexOf() gives -1 when the chosen name is gone or none was chosen, and index -1 leaves the
    // combo box without a selection.
    DBLookupComboBox1->setCurrentIndex(int(names.indexOf(chosen)));
    loadMessages();
}

// Years of messages: read in the background, the window takes keys meanwhile.
void TForm34::loadMessages()
{
    // The statement has to run on the connection passed in: Qt allows a database connection to be
    // used only in the thread that created it.
    DBGrid1->loadInBackground([](QSqlDatabase db) { return MessagesData::messages(db); });
}

// Stops the timer before the base class closes the form, so that no further reload starts from it.
// The receiver is emptied and both connection buttons are enabled for the next use.
void TForm34::done(int result)
{
    Timer1->stop();
    Button3->setEnabled(true);
    Button4->setEnabled(true);
    LabeledEdit3->clear();
    FormBase::done(result);
}
