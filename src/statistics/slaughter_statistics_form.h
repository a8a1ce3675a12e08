// Slaughter statistics: the slaughter batches of one kind of delivery (own, contract, foreign, domestic,
// household, large contract) for a period or a range of days, their total head count, and the list saved
// as XLS. Modeless; every window has its own lists and state.
#pragma once

#include "forms/form_base.h"
#include "statistics/slaughter_statistics_data.h"

#include <QPointer>

class DataGrid;
class LabeledEdit;
class QComboBox;
class QDateEdit;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class TotalReader;

class TForm37 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);

    void Button1Click(); // "Keres" by period, and Enter in "Időszak:"
    void Button2Click(); // "Keres" by range
    void BitBtn1Click(); // "XLS mentés": the list to "<chosen name>.xls"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void FormActivate();
    void closeEvent(QCloseEvent *event) override;
    // The rows in the background, then their total; the focus goes back to "Időszak:".
    void search(const SlaughterStatisticsData::Days &days);

    QComboBox *ComboBox1;
    LabeledEdit *LabeledEdit1;
    QLabel *Label1;
    QPushButton *Button1;
    QLabel *Label3;
    QDateEdit *DateTimePicker1;
    QLabel *Label4;
    QDateEdit *DateTimePicker2;
    QPushButton *Button2;
    QGroupBox *GroupBox1;
    QLabel *Label2;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    QFileDialog *SaveDialog1;
    TotalReader *m_total;
};

inline QPointer<TForm37> Form37;
