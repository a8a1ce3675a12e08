// The gut workers form: adds and removes the workers the batch-number form offers as responsible.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DbNavigator;
class LabeledEdit;
class QPushButton;

class TForm54 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm54(QWidget *parent = nullptr);

    void BitBtn1Click();

signals:
    // A worker added or removed: the batch-number form that opened this one reads its lookup again.
    void workersChanged();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void reload();

    LabeledEdit *LabeledEdit1;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    DbNavigator *DBNavigator1;
};

inline QPointer<TForm54> Form54;
