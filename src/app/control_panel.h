// The control panel: the program's main window, owner of the database connection and the ribbon.
#pragma once

#include <QMainWindow>
#include <QPointer>

class QLabel;

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // False when start-up could not reach the database (the error was shown; the rest of start-up did
    // not run).
    bool connected() const { return m_connected; }
    int lastAnnouncedMessageId() const { return m_lastAnnouncedMessageId; }

    // Status bar panels 0 to 5.
    QLabel *statusPanel(int index) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildStatusBar();

    bool m_connected = false;
    int m_lastAnnouncedMessageId = 0;
    QList<QLabel *> m_statusPanels;
};

inline QPointer<TForm1> Form1;
