// "OMNIR statisztika": the shipments to rendering summed by category for a period, and the full list to
// correct by hand.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class QDateEdit;
class QGroupBox;
class QPushButton;

class TForm47 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm47(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Keresés"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void loadFullList();

    QDateEdit *DateTimePicker1;
    QDateEdit *DateTimePicker2;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    QGroupBox *GroupBox1;
    DataGrid *DBGrid2;
    DbNavigator *DBNavigator1;
};

inline QPointer<TForm47> Form47;
