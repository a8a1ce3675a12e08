// The control panel: the program's main window, owner of the database connection and the ribbon.
#pragma once

#include <QMainWindow>
#include <QPointer>

class AnalogClock;
class BackgroundPicture;
class QAction;
class QCalendarWidget;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class NewMessagePoll;
class PopupNotifier;
class QTimer;
class Ribbon;
namespace UpdateCheck {
class StartupCheck;
}

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // False when start-up could not reach the database, or found it without the program's tables or a
    // step behind the program (the error was shown; the rest of start-up did not run).
    bool connected() const { return m_connected; }
    qint64 lastAnnouncedMessageId() const;
    // Whether the start-up update check has run to its end (false while it runs, and when it never started).
    bool updateCheckEnded() const;

    Ribbon *ribbon() const { return SpkToolbar1; }
    PopupNotifier *notifier() const { return PopupNotifier1; }
    QLabel *statusPanel(int index) const; // status bar panels 0 to 5

    // The login's outcome: the ribbon with the level's rights, the window enabled, the user in the
    // status bar. Unknown levels never get here.
    void logIn(const QString &level, const QString &user);
    bool loggedIn() const;

    // Every door asks this (the session's rights): the ribbon buttons, the tray menu, the new-message notice.
    bool mayOpen(const QString &button) const;
    // Opens the button's form when the user's rights allow it.
    void openForm(const QString &button);

    // The window from the tray: maximised, shown, focused; the tray icon hidden.
    void MenuItem1Click();
    // "Mosási igazolás" from the tray.
    void MenuItem4Click();
    // "Háttér módosítás".
    void MenuItem6Click();
    // "Telepítő indítása" (never shown): the installer the start-up check downloaded, once it verifies.
    void BitBtn2Click();
    // The messenger's notice: a tick of the poll (after a login only), and the notice closed, which opens the
    // messenger where the user's rights allow it.
    void Timer1Timer();
    void PopupNotifier1Close();

signals:
    // The moment to offer an update: after the login, once the start-up update check has ended, whichever
    // comes last (the check runs in the background, so a slow update server holds up neither).
    void updateCheckedAndLoggedIn();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QFrame *rightPanel(const char *name, QWidget *content);
    void connectHandlers();
    void FormCreate();
    bool schemaIsUsable();
    bool collationsAreUsable();
    void buildStatusBar();
    void buildTray();
    void buildHiddenControls();
    void placePanels();
    void checkForUpdate();
    void offerUpdate();

    BackgroundPicture *Image1;
    Ribbon *SpkToolbar1;
    QFrame *Panel2;
    AnalogClock *DTAnalogClock1;
    QFrame *Panel3;
    QCalendarWidget *Calendar1;
    QSystemTrayIcon *TrayIcon1;
    QMenu *PopupMenu1;
    QMenu *PopupMenu2;
    QAction *MenuItem1, *MenuItem2, *MenuItem4, *MenuItem6;
    PopupNotifier *PopupNotifier1;
    QTimer *Timer1;
    NewMessagePoll *m_poll = nullptr;
    QPointer<UpdateCheck::StartupCheck> m_updateCheck;
    QLabel *Label2 = nullptr; // version, on the never-shown Panel4
    QLabel *Label5 = nullptr; // the version the update server offers, on Panel4
    QPushButton *BitBtn2 = nullptr;
    QString m_installer; // the local installer's path, as start-up computed it
    QList<QLabel *> m_statusPanels;

    bool m_connected = false;
};

inline QPointer<TForm1> Form1;
