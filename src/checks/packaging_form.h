// Packaging material traceability: records each purchased lot of packaging material, lists the lots, and
// prints one material's lots in a purchase-day range with their totals, or the full list.
#pragma once

#include "checks/packaging_lots_data.h"
#include "forms/form_base.h"

#include <QPointer>

#include <optional>

class DataGrid;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The material names come from csomagoloanyag.txt in the current directory, read each time the form is made.
class TForm57 : public FormBase
{
    Q_OBJECT
public:
    explicit TForm57(QWidget *parent = nullptr);

    void BitBtn1Click(); // "Mentés"
    void Button1Click(); // "Nyomtat": one material in the range ("csomagolomegnev.lrf")
    void Button2Click(); // "Nyomtat": the full list ("csomagoloteljes.lrf")
    std::optional<QString> frReport1GetValue(const QString &name) const;

private:
    void buildControls() override;
    void buildLayout() override;
    void connectHandlers() override;
    void FormCreate() override;
    void loadMaterials();
    void loadList();
    // Every value of the lot as the table keeps it; else the wrong field is named (FieldCheck) and false returned.
    bool checkLot();

    QGroupBox *GroupBox1;
    QLabel *Label1;
    QDateEdit *DateTimePicker1;
    QLabel *Label2;
    QLineEdit *Edit1;
    QLabel *Label3;
    QComboBox *ComboBox1;
    QLabel *Label4;
    QLineEdit *Edit2;
    QLabel *Label5;
    QLineEdit *Edit3;
    QLabel *Label6;
    QLineEdit *Edit4;
    QLabel *Label9;
    QPushButton *BitBtn1;
    QGroupBox *GroupBox2;
    QDateEdit *DateTimePicker2;
    QLabel *Label10;
    QDateEdit *DateTimePicker3;
    QLabel *Label7;
    QComboBox *ComboBox2;
    QPushButton *Button1;
    QLabel *Label8;
    QPushButton *Button2;
    QGroupBox *GroupBox3;
    DataGrid *DBGrid1;

    PackagingLotsData::Totals m_totals; // of the last print of one material
};

inline QPointer<TForm57> Form57;
