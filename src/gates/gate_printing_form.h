// Gate entry printing: one of the four gate logs for a period, listed, printed through its template or
// saved as an XLS file.
#pragma once

#include "forms/form_base.h"
#include "gates/gate_data.h"

#include <QPointer>

#include <array>

class DataGrid;
class LabeledEdit;
class QFileDialog;
class QGroupBox;
class QPushButton;

class TForm29 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm29(QWidget *parent = nullptr);

    // "Keres" of each group: the group's log for the period typed.
    void Button1Click();
    void Button3Click();
    void Button5Click();
    void Button7Click();
    // "Nyomtat" of each group: the last search's rows through the group's template.
    void Button2Click();
    void Button4Click();
    void Button6Click();
    void Button8Click();
    void BitBtn2Click(); // "XLS mentés": the last search's rows

    // The report title the prints answer "idoszak" with: kept for the program run, empty until the first
    // print that sets one.
    static QString reportTitle();

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;

    void search(int group);
    void print(int group);

    struct Group
    {
        QGroupBox *box;
        LabeledEdit *period;
        QPushButton *search;
        QPushButton *print;
    };
    std::array<Group, 4> m_groups;
    DataGrid *DBGrid1;
    QPushButton *BitBtn2;
    QFileDialog *SaveDialog1;
};

inline QPointer<TForm29> Form29;
