// "Beállítások": the data-sheet filler's lists of plates, delivery addresses and mail recipients.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TForm4 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    void BitBtn1Click(); // the typed truck and trailer plates
    void BitBtn2Click(); // the typed address
    void BitBtn3Click(); // the typed mail address
    void BitBtn4Click(); // the addresses as edited
    void BitBtn5Click(); // the plates as edited
    void BitBtn6Click(); // the mail addresses as edited

signals:
    // A list was written: the forms that offer it read it again (connected by the subsystem's factories).
    void platesSaved();
    void addressesSaved();
    void recipientsSaved();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormActivate();

    void savePlates();
    void saveAddresses();
    void saveRecipients();

    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit4;
    QPlainTextEdit *Memo1;
    QPlainTextEdit *Memo2;
    QPlainTextEdit *Memo3;
    QPlainTextEdit *Memo4;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QPushButton *BitBtn4;
    QPushButton *BitBtn5;
    QPushButton *BitBtn6;
};

inline QPointer<TForm4> Form4;
