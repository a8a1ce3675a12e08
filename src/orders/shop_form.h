// Shops: the meat shops that order from the plant, added, changed and deleted.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class LabeledEdit;
class QPushButton;

// Opened from the order form, whose shop list follows every change made here.
class TForm40 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Mentés"

signals:
    void shopsChanged(); // a shop added, changed or deleted: the order form offers the shops as they now are

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;

    LabeledEdit *LabeledEdit1;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;
};

inline QPointer<TForm40> Form40;
