/*
 * Builds the main window, runs the program's start-up and decides which clicks may open a form.
 * Construction creates the widgets, connects them, then opens the database, judges its schema and
 * collations and starts the background update check. The window stays disabled until logIn
 * receives a level that has rights and fills the session, which the later permission questions
 * read. Ribbon clicks, the tray item and the closed notice ask mayOpen before FormTable opens
 * anything. Login and update check may end in either order, so both call offerUpdate.
 */
#include "app/control_panel_form.h"

#include "app/analog_clock.h"
#include "app/background_picture.h"
#include "app/form_table.h"
#include "app/icons.h"
#include "app/installer_start.h"
#include "app/popup_notifier.h"
#include "app/ribbon.h"
#include "app/ribbon_layout.h"
#include "app/update_check.h"
#include "core/database.h"
#include "core/schema_migrator.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/user_rights.h"
#include "core/version.h"
#include "forms/guarded.h"
#include "forms/message_box.h"
#include "messaging/new_message_poll.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltamar Kft. - Vezérlőpult"));
    setWindowIcon(Icons::application());
    // The order is fixed: connectHandlers dereferences the menu items, the tray icon and BitBtn2
    // that buildControls makes, and FormCreate starts a timer and fills labels that must already
    // exist.
    buildControls();
    connectHandlers();
    FormCreate();
}

void TForm1::buildControls()
{
    // The picture is the parent of the ribbon and the side panels, and no layout arranges them on
    // it: placePanels sets their positions, so a new visible child here needs a place there too.
    Image1 = new BackgroundPicture(this);
    setCentralWidget(Image1);
    SpkToolbar1 = new Ribbon(Image1);
    RibbonLayout::build(SpkToolbar1);
    SpkToolbar1->hide();
    DTAnalogClock1 = new AnalogClock;
    DTAnalogClock1->setObjectName(QStringLiteral("DTAnalogClock1"));
    Panel2 = rightPanel("Panel2", DTAnalogClock1);
    Calendar1 = new QCalendarWidget;
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGridVisible(true);
    Panel3 = rightPanel("Panel3", Calendar1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    MenuItem6 = PopupMenu2->addAction(QStringLiteral("Háttér módosítás"));
    MenuItem6->setObjectName(QStringLiteral("MenuItem6"));
    PopupMenu2->addSeparator()->setObjectName(QStringLiteral("MenuItem9"));
    PopupNotifier1 = new PopupNotifier(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    buildStatusBar();
    buildTray();
    buildHiddenControls();
}

// A raised panel at the right edge, below the ribbon, hidden until the login.
QFrame *TForm1::rightPanel(const char *name, QWidget *content)
{
    auto *panel = new QFrame(Image1);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    content->setParent(panel);
    (new QVBoxLayout(panel))->addWidget(content);
    panel->hide();
    return panel;
}

void TForm1::connectHandlers()
{
    connect(SpkToolbar1, &Ribbon::buttonClicked, this, [this](const QString &b) { openForm(b); });
    guardedConnect(MenuItem6, &QAction::triggered, this, &TForm1::MenuItem6Click);
    guardedConnect(MenuItem4, &QAction::triggered, this, &TForm1::MenuItem4Click);
    guardedConnect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
    guardedConnect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(MenuItem2, &QAction::triggered, qApp, &QApplication::quit);
    guardedConnect(TrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            MenuItem1Click();
    });
    // Installed only now because a resize makes the filter call placePanels, which dereferences
    // Panel2 and Panel3.
    Image1->installEventFilter(this);
    guardedConnect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    guardedConnect(PopupNotifier1, &PopupNotifier::closed, this, &TForm1::PopupNotifier1Close);
}

void TForm1::buildStatusBar()
{
    struct Panel
    {
        int width;
        bool raised;
        const char *text;
    };
    // A row's position is the index statusPanel takes, so a row put in the middle shifts those
    // after it. logIn writes the user's name to index 5, the last row, which shows dots until
    // then.
    static const Panel panels[] = {{230, false, "Veltamar Kft. Vezérlőpult"},
                                   {80, false, "Verzió: "},
                                   {50, true, Version::number},
                                   {130, true, Version::build},
                                   {100, false, "Felhasználó:"},
                                   {100, false, "..."}};
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (const Panel &p : panels) {
        auto *label = new QLabel(QString::fromUtf8(p.text), bar);
        // A user name that looks like markup is shown as typed.
        label->setTextFormat(Qt::PlainText);
        label->setMinimumWidth(p.width);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(p.raised ? QFrame::Raised : QFrame::Sunken);
        bar->addWidget(label);
        m_statusPanels << label;
    }
}

void TForm1::buildTray()
{
    TrayIcon1 = new QSystemTrayIcon(Icons::application(), this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setToolTip(QStringLiteral("Veltamar Kft. Vezérlőpult"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *name, const char *caption) {
        QAction *action = caption ? PopupMenu1->addAction(QString::fromUtf8(caption)) : PopupMenu1->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    item("MenuItem7", nullptr);
    MenuItem4 = item("MenuItem4", "Mosási igazolás");
    item("MenuItem5", nullptr);
    MenuItem1 = item("MenuItem1", "Teljes képernyő");
    item("MenuItem3", nullptr);
    MenuItem2 = item("MenuItem2", "Program bezárása");
    TrayIcon1->setContextMenu(PopupMenu1);
}

// Controls the window has always carried but never shows: hidden, disabled, without shortcuts.
void TForm1::buildHiddenControls()
{
    const auto label = [](QWidget *parent, const char *name, const char *text) {
        auto *l = new QLabel(QString::fromUtf8(text), parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    // An explicitly hidden widget stays hidden when its parent is shown, and disabling a container
    // disables its children, BitBtn2 included. The setEnabled(true) in logIn therefore does not
    // reach these controls.
    const auto hideForGood = [](QWidget *w) {
        w->hide();
        w->setEnabled(false);
    };

    auto *panel4 = new QFrame(Image1);
    panel4->setObjectName(QStringLiteral("Panel4"));
    auto *l4 = new QVBoxLayout(panel4);
    l4->addWidget(label(panel4, "Label1", "Programverzió: "));
    Label2 = label(panel4, "Label2", "");
    l4->addWidget(Label2);
    l4->addWidget(label(panel4, "Label3", "verzió..."));
    l4->addWidget(label(panel4, "Label4", "Frissítés verziószáma:"));
    Label5 = label(panel4, "Label5", "");
    l4->addWidget(Label5);
    BitBtn2 = new QPushButton(QStringLiteral("Telepítő indítása"), panel4);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    l4->addWidget(BitBtn2);
    hideForGood(panel4);

    auto *panel5 = new QFrame(Image1);
    panel5->setObjectName(QStringLiteral("Panel5"));
    auto *l5 = new QVBoxLayout(panel5);
    l5->addWidget(label(panel5, "Label9", "Belépve"));
    l5->addWidget(label(panel5, "Label10", ""));
    l5->addWidget(label(panel5, "Image2", ""));
    hideForGood(panel5);

    auto *group = new QGroupBox(QStringLiteral("Legutóbbi rendelés "), Image1);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *panel1 = new QFrame(group);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *l1 = new QVBoxLayout(panel1);
    l1->addWidget(label(panel1, "Label6", "Dátum:"));
    l1->addWidget(label(panel1, "Label7", "Bolt megnevezése:"));
    l1->addWidget(label(panel1, "Label8", "Rendelés tételei:"));
    (new QVBoxLayout(group))->addWidget(panel1);
    hideForGood(group);

    auto *bitBtn1 = new QPushButton(QStringLiteral("Rendelések"), Image1);
    bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    hideForGood(bitBtn1);
    auto *button1 = new QPushButton(QStringLiteral("Omnir"), Image1);
    button1->setObjectName(QStringLiteral("Button1"));
    hideForGood(button1);
}

QLabel *TForm1::statusPanel(int index) const { return m_statusPanels.value(index); }

// Start-up of the control panel. The window is disabled before anything can fail, so it is never usable
// before a login; a step that fails shows its error and the steps after it do not run.
void TForm1::FormCreate()
{
    setEnabled(false);
    Session::current().clear();
    Settings::reload();
    // Made before the database is tried, so m_poll exists even after a failed start-up;
    // lastAnnouncedMessageId dereferences it without a test.
    m_poll = new NewMessagePoll(Settings::startup().chatUser, this);
    connect(m_poll, &NewMessagePoll::announce, PopupNotifier1, &PopupNotifier::showNotice);
    connect(m_poll, &NewMessagePoll::failed, this, [this](const QString &error) { MessageBox::error(this, error); });
    Timer1->start();
    Image1->loadRandom();
    Label2->setText(QString::fromLatin1(Version::number));
    Calendar1->setSelectedDate(QDate::currentDate());
    // If open throws, m_connected keeps its initial false and no update check starts. A refused
    // schema is different: schemaIsUsable returns false without throwing, and the check still
    // starts.
    Guard::run(this, [this] {
        Database::open(Database::fromSettings());
        m_connected = schemaIsUsable();
        checkForUpdate();
    });
}

// Starts once the connection opened, in the background: the update server's newest version into the hidden
// Label5, and the installer, its signature and the news into Update when that version is newer.
void TForm1::checkForUpdate()
{
    const UpdateCheck::Files files = UpdateCheck::Files::fromSettings(Settings::ini());
    // Stored from the same file names the check gets, so BitBtn2Click later starts the installer
    // at the path computed here, even if the settings have changed meanwhile.
    m_installer = UpdateCheck::Files::local(files.installer);
    m_updateCheck = new UpdateCheck::StartupCheck(files, this);
    // With nobody logged in yet, the offerUpdate in this handler emits nothing and the one at the
    // end of logIn takes over. As the context object, the window also ends the connection when it
    // is destroyed.
    connect(m_updateCheck, &UpdateCheck::StartupCheck::finished, this, [this](const QString &offered) {
        Label5->setText(offered);
        offerUpdate();
    });
}

// The QPointer is null before the check is created and again once it is deleted, and both cases
// count as not ended.
bool TForm1::updateCheckEnded() const { return m_updateCheck && m_updateCheck->isFinished(); }

// Each caller supplies one half: with the check ended at second 2 and the login at second 9, the
// first call finds loggedIn false and the second emits. Nothing records that the signal went out,
// so another logIn after that emits it again.
void TForm1::offerUpdate()
{
    if (loggedIn() && updateCheckEnded())
        emit updateCheckedAndLoggedIn();
}

// A database without the program's tables, or one a step behind the program, is not worked on: one message
// tells the administrator what to do, and the login stays closed. A database ahead of the program is
// worked on after a warning.
bool TForm1::schemaIsUsable()
{
    const QString migrate = QStringLiteral("vezerlopult --migrate DB_FOLDER --user ADMIN");
    const SchemaMigrator::Standing standing = SchemaMigrator::standing(Database::connection());
    // Ready and Newer go on to the collation test, whose answer is the result. Empty and Older
    // break out of the switch to the shared ending, which closes the connection and returns false.
    switch (standing.kind) {
    case SchemaMigrator::Standing::Kind::Ready:
        return collationsAreUsable();
    case SchemaMigrator::Standing::Kind::Newer:
        MessageBox::show(this, QStringLiteral("A program régebbi, mint az adatbázis: az adatbázist a program egy "
                                              "újabb változata frissítette. Kérje a rendszergazdától a program "
                                              "újabb változatának telepítését."));
        return collationsAreUsable();
    case SchemaMigrator::Standing::Kind::Empty:
        MessageBox::error(this, QStringLiteral("Az adatbázisban nincsenek meg a program táblái. A rendszergazda "
                                               "hozza létre őket: %1 (lásd a README-t). Addig nem lehet "
                                               "bejelentkezni.")
                                    .arg(migrate));
        break;
    case SchemaMigrator::Standing::Kind::Older:
        MessageBox::error(this, QStringLiteral("Az adatbázis régebbi, mint a program; hiányzó frissítés: %1. A "
                                               "rendszergazda frissítse: %2 (lásd a README-t). Addig nem lehet "
                                               "bejelentkezni.")
                                    .arg(standing.missing.join(QStringLiteral(", ")), migrate));
        break;
    }
    Database::close();
    return false;
}

// Tables converted to another collation compare texts otherwise than the program's statements expect (an
// open fault would vanish from its list under NO PAD): one message, and the login stays closed.
bool TForm1::collationsAreUsable()
{
    const QStringList foreign = SchemaMigrator::foreignCollations(Database::connection());
    if (foreign.isEmpty())
        return true;
    // One arg call with two values fills both %1 places with the collation and %2 with the table
    // names in a single pass, so a percent sign in a table name is not taken as a place to fill.
    MessageBox::error(this,
                      QStringLiteral("Az adatbázis táblái közül ezek szövegeit másként rendezi és hasonlítja "
                                     "össze a kiszolgáló, mint ahogy a program dolgozik (%1): %2. A "
                                     "rendszergazda állítsa vissza őket, táblánként: ALTER TABLE tábla "
                                     "CONVERT TO CHARACTER SET utf8mb4 COLLATE %1. Addig nem lehet "
                                     "bejelentkezni.")
                          .arg(QString::fromLatin1(SchemaMigrator::kCollation), foreign.join(QStringLiteral(", "))));
    // This path returns through schemaIsUsable without reaching its own Database::close, so the
    // connection has to be closed here.
    Database::close();
    return false;
}

void TForm1::logIn(const QString &level, const QString &user)
{
    // A level without rights ends the call before anything has changed: the window stays disabled,
    // the ribbon hidden and the session as it was.
    const auto change = UserRights::forLevel(level);
    if (!change)
        return;
    RibbonLayout::applyRights(SpkToolbar1, *change);
    setEnabled(true);
    SpkToolbar1->show();
    Panel2->show();
    Panel3->show();
    placePanels();
    m_statusPanels.at(5)->setText(user);
    // Must come before offerUpdate, which asks the session whether somebody is logged in; in the
    // other order a login after the check has ended would emit nothing.
    Session::current().logIn(user, level);
    offerUpdate();
}

bool TForm1::loggedIn() const { return Session::current().loggedIn(); }

bool TForm1::mayOpen(const QString &button) const { return Session::current().mayOpen(button); }

void TForm1::openForm(const QString &button)
{
    if (!mayOpen(button))
        return;
    Guard::run(this, [&] { FormTable::open(button, this); });
}

void TForm1::MenuItem1Click()
{
    showMaximized();
    activateWindow();
    raise();
    TrayIcon1->hide();
}

void TForm1::MenuItem4Click()
{
    // Asked first, so that a refused click does not bring the window out of the tray. The form
    // opens after the window is back, with it as the control panel argument.
    if (!mayOpen(QStringLiteral("SpkLargeButton13")))
        return;
    MenuItem1Click();
    FormTable::open(QStringLiteral("SpkLargeButton13"), this);
}

void TForm1::MenuItem6Click() { Image1->loadRandom(); }

void TForm1::BitBtn2Click() { InstallerStart::run(this, m_installer); }

qint64 TForm1::lastAnnouncedMessageId() const { return m_poll->lastAnnounced(); }

// Before a login nothing is read.
void TForm1::Timer1Timer()
{
    if (loggedIn())
        m_poll->tick();
}

void TForm1::PopupNotifier1Close() { openForm(QStringLiteral("SpkLargeButton29")); }

// The ribbon across the top; the clock and calendar at the right edge below it.
void TForm1::placePanels()
{
    const int ribbonHeight = SpkToolbar1->sizeHint().height();
    SpkToolbar1->setGeometry(0, 0, Image1->width(), ribbonHeight);
    // As wide as the calendar needs for every day name, as tall as it needs for six weeks.
    const QSize calendar = Panel3->sizeHint();
    // The panels keep 8 pixels from the right edge and from each other. With a picture 1200 wide,
    // a ribbon 100 high and a calendar hint 250 wide, w is 250 and both start at x 942; the clock
    // runs from y 108 to 318 and the calendar starts at 326. A hint below 230 would give 230.
    const int w = std::max(230, calendar.width());
    Panel2->setGeometry(Image1->width() - w - 8, ribbonHeight + 8, w, 210);
    Panel3->setGeometry(Image1->width() - w - 8, ribbonHeight + 226, w, calendar.height());
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Image1) {
        if (event->type() == QEvent::Resize)
            placePanels();
        else if (event->type() == QEvent::ContextMenu && isEnabled()) {
            // Before a login the window is disabled and the request is passed on instead. The menu
            // opens without waiting for a choice, and returning true stops the event here, so the
            // picture does not handle the same click.
            PopupMenu2->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Minimised, the window goes to the tray (where the desktop has one).
void TForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event also comes when the window is maximised or restored, hence the second test.
    // Without a tray the window just stays minimised, since hiding it would leave the user no icon
    // to bring it back with.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        TrayIcon1->show();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Closing this window ends the program even while other windows are open; InstallerStart
    // relies on that when it closes Form1.
    QApplication::quit();
}
