// The login form: pick a user, type the password, and the control panel opens with that user's rights.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Http {
class Download;
}

class TForm21 : public FormBase
{
    Q_OBJECT
public:
    // panelConnected: the control panel opened the database (else it has said why, and the names are asked
    // for again quietly until the database is back).
    TForm21(bool panelConnected, QWidget *parent);

    // The login check of "Belépés" and of Enter in the password box.
    void BitBtn7Click();

signals:
    // The name and password matched a known level: the control panel opens for it.
    void loggedIn(const QString &level, const QString &user);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void fillUsers();
    void DBLookupComboBox1Change();
    void showPhoto(const QString &user);
    void photoArrived(const QByteArray &data);

    QLabel *Image1;
    QLabel *Label2;
    QLabel *Label3;
    QComboBox *DBLookupComboBox1;
    QLabel *Label4;
    QLineEdit *Edit2;
    QPushButton *BitBtn7;
    QFrame *Panel1;
    QLabel *Image2;
    Http::Download *m_photo;

    // The picked user's row, emptied whenever another name is picked.
    QString m_user;
    QString m_password;
    QString m_level;
    QTimer *m_usersAgain; // asks for the names again while the database is away
    bool m_panelConnected;
};

inline QPointer<TForm21> Form21;
