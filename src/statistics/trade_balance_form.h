// The query behind the monthly "1099" trade balance: the plant's own purchases of a period (no contract
// slaughter, no integrator) by county, saved as XLS. Modeless; every window has its own list.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm36 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);

    void Button1Click(); // "Lekérdez", and Enter in "Év és hónap: "
    void BitBtn2Click(); // "XLS mentés": the list to "<chosen name>.xls"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormActivate();
    void closeEvent(QCloseEvent *event) override;

    QLineEdit *Edit1;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Button1;
    QPushButton *BitBtn2;
    DataGrid *DBGrid1;
    QFileDialog *SaveDialog1;
};

inline QPointer<TForm36> Form36;
