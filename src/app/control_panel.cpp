/*
 * Builds the main window: first the status bar, then the start-up that reads the settings and
 * connects to the database. The status labels therefore exist even when connecting fails. The
 * window stays disabled after a successful connection too, as nothing here enables it again.
 */
#include "app/control_panel.h"

#include "app/database.h"
#include "app/guarded.h"
#include "app/settings.h"
#include "app/version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltamar Kft. - Vezérlőpult"));
    buildStatusBar();
    FormCreate();
}

void TForm1::buildStatusBar()
{
    struct Panel
    {
        int width;
        bool raised;
        const char *text;
    };
    // The order here fixes the indexes statusPanel takes: 2 is the version number, 5 the place
    // after "Felhasználó:".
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
        label->setTextFormat(Qt::PlainText);
        // Only a minimum, so a longer text can widen its panel.
        label->setMinimumWidth(p.width);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(p.raised ? QFrame::Raised : QFrame::Sunken);
        bar->addWidget(label);
        m_statusPanels << label;
    }
}

// An index out of range gives a null pointer, which the caller has to check for.
QLabel *TForm1::statusPanel(int index) const { return m_statusPanels.value(index); }

// Start-up of the control panel. The window is disabled before anything can fail, so it is never usable
// before a login; a step that fails shows its error and the steps after it do not run.
void TForm1::FormCreate()
{
    m_lastAnnouncedMessageId = 1;
    setEnabled(false);
    Guard::run(this, [this] {
        // The settings are reloaded first because the connection is made from them; m_connected
        // turns true only once open has returned without throwing.
        Settings::reload();
        Database::open(Database::fromSettings());
        m_connected = true;
    });
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Ends the whole application, even if other windows are still open.
    QApplication::quit();
}
