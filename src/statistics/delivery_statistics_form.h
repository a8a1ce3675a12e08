// Delivery statistics: the deliveries searched by date, breeder, plate, serial number, integrator,
// locality or contract slaughter as the user types, with a summary and the totals, printed and saved.
#pragma once

#include "forms/form_base.h"

#include <QPointer>

class DataGrid;
class DeliverySearch;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

class TForm15 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);

    void ComboBox1Change(); // the direction: its hints and its search text, then its search
    void Edit1Change();     // the search, at every change of the text
    void BitBtn1Click();    // "Nyomtat": the direction's template over the newest search
    void BitBtn2Click();    // "XLS mentés": the matching deliveries

    // The report's variables: "datum" (the year the rows were searched with), "idoszak", "integrator".
    std::optional<QString> frReport1GetValue(const QString &name) const;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void showTotals(const QString &deliveries, const QString &animals);

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QComboBox *ComboBox1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QLabel *Label3;
    QLabel *Label4;
    QComboBox *ComboBox2;
    QLabel *Label5;
    RadioGroup *RadioGroup1;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox2;
    QGroupBox *GroupBox3;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label9;
    QPushButton *BitBtn2;
    DataGrid *DBGrid1;
    DataGrid *DBGrid2;
    QFileDialog *SaveDialog1;

    DeliverySearch *m_search = nullptr;
    QString m_yearPattern; // of the last search
};

inline QPointer<TForm15> Form15;
