// The login form: pick a user, type the password, and the control panel opens with that user's rights.
#pragma once

#include "app/form_base.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm21 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm21(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();

    QLabel *Label2;
    QLabel *Label3;
    QComboBox *DBLookupComboBox1;
    QLabel *Label4;
    QLineEdit *Edit2;
    QPushButton *BitBtn7;
    QLabel *Image2;
};

inline QPointer<TForm21> Form21;
