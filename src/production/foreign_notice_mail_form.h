// The foreign-delivery notice: the mail the office sends when animals for own slaughter arrive from abroad.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class LabeledEdit;
class QFrame;
class QPlainTextEdit;
class QPushButton;

class TForm41 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm41(QWidget *parent = nullptr);

    // The text the delivery-tag form composed, one line each.
    void setMessage(const QStringList &lines);

    // "Elküld": sends the memo to the recipients; a sent notice disables the button until the user comes
    // back to the window from another one, so it is not sent twice.
    void BitBtn1Click();
    // "Bezár".
    void BitBtn2Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormActivate();

    LabeledEdit *LabeledEdit1;
    LabeledEdit *LabeledEdit2;
    LabeledEdit *LabeledEdit3;
    LabeledEdit *LabeledEdit4;
    QFrame *Panel1;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};

inline QPointer<TForm41> Form41;
