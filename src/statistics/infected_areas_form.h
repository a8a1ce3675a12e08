// Deliveries that came with a certificate from infected areas: all of them with their total head count
// when the form opens, those of a range of delivery days on "Keres"; the list saved as XLS.
#pragma once

#include "forms/form_base.h"
#include "statistics/authority_exports_data.h"

#include <QPointer>

#include <optional>

class DataGrid;
class QDateEdit;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class TotalReader;

class TForm58 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm58(QWidget *parent = nullptr);

    void Button1Click(); // "Keres": the range
    void BitBtn1Click(); // "XLS mentés": the list to "<chosen name>.xls"

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    // The rows in the background, then their total.
    void search(const std::optional<AuthorityExportsData::DayRange> &range);

    QDateEdit *DateTimePicker1;
    QLabel *Label1;
    QDateEdit *DateTimePicker2;
    QLabel *Label2;
    QPushButton *Button1;
    QGroupBox *GroupBox1;
    QLabel *Label3;
    QPushButton *BitBtn1;
    DataGrid *DBGrid1;
    QFileDialog *SaveDialog1;
    TotalReader *m_total;
};

inline QPointer<TForm58> Form58;
