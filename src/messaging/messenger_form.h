// Messenger: registers this workstation's chat name, and sends and lists one-line messages between the
// workstations through the shared database.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The sender is this workstation's registered name (config.ini CHAT/username), shown in the read-only
// "Chatnév:" of "Felhasználók: "; nothing typed there or written into it otherwise sends under another name.
// While connected, the receiver and message lists are read again every sixth second.
class TForm34 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm34(QWidget *parent = nullptr);

    void Button1Click(); // "Regisztrál"
    void Button2Click(); // "Töröl": this workstation's name
    void Button3Click(); // "Kapcsolódás"
    void Button4Click(); // "Kijelentkezés"
    void DBLookupComboBox1Select();
    void Edit1KeyDown(); // Enter: sends the message
    void Timer1Timer();

    QTimer *timer() const { return Timer1; }

protected:
    void done(int result) override;

private:
    void buildControls() override;
    void buildRegistrationControls();
    void buildMessageControls();
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void showRegistered(const QString &name);
    void showOwnName(const QString &name);
    // Writes the name to config.ini; false (after saying so) when the file cannot be written.
    bool storeName(const QString &name);
    void loadLists();
    void loadMessages();

    QGroupBox *GroupBox1;
    LabeledEdit *LabeledEdit1;
    QPushButton *Button1;
    QPushButton *Button2;
    QGroupBox *GroupBox2;
    LabeledEdit *LabeledEdit2;
    QPushButton *Button3;
    QPushButton *Button4;
    QGroupBox *GroupBox3;
    QLabel *Label1;
    QComboBox *DBLookupComboBox1;
    LabeledEdit *LabeledEdit3;
    QLineEdit *Edit1;
    QLabel *Image1;
    QGroupBox *GroupBox4;
    DataGrid *DBGrid1;
    QTimer *Timer1;
    int m_countdown = 5;
    QString m_ownName; // the registered name: the sender, and left out of the receivers
};

inline QPointer<TForm34> Form34;
