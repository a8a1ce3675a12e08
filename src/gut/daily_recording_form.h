// The daily gut recording form: records the slaughter days whose by-products went into an open container.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;

class TForm43 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);

    // A batch picked in the list (the one shown included).
    void DBLookupComboBox1Change();
    // "Rögzít"
    void BitBtn1Click();
    void DBGrid2CellClick();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    void reloadBatchList();
    void chooseShownBatch();
    void showBatch(const QString &sorszam);

    QComboBox *DBLookupComboBox1;
    QLabel *Label6, *Label7, *Label8, *Label9;
    QDateEdit *DateTimePicker1;
    QPushButton *BitBtn1;
    DataGrid *DBGrid2;
    DbNavigator *DBNavigator1;
    DataGrid *DBGrid1;
};

inline QPointer<TForm43> Form43;
