// The update dialog "Frissítés...": the installed and the offered version, the news, and the installer's start.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm52 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm52(QWidget *parent = nullptr);

    // "Telepítés indítása": the downloaded installer, once its signature verifies; then the program ends.
    void BitBtn1Click();
    // After the login and the start-up check: filled from the files the check left in Update and shown when
    // the local version file offers a newer version than the program.
    void showWhenOffered();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void fill();

    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label5;
    QLabel *Label2;
    QLabel *Label4;
    QGroupBox *GroupBox1;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;

    QString m_installer; // the local installer's path, as config.ini named it when the form was made
};

inline QPointer<TForm52> Form52;

// The start-up factory: made after the control panel, parented to it, and told when the login and the
// start-up update check have both happened.
void createForm52();
